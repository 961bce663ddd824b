/*
 * Swaps the translators that put the program's texts, and Qt's own, into another language.
 * install() has installed() drop the earlier pair and load the new one, then sets the layout
 * direction, the text fitting and the code that current() returns. choose() and chosen() touch
 * only the stored setting, so a choice has no effect until it is passed to install().
 */
#include "Language.h"

#include "platform/frame/TextFit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace language {
namespace {
const QString Folder = QStringLiteral(":/i18n");
const QString Pseudo = QStringLiteral("pseudo");
const QString PseudoRtl = QStringLiteral("pseudo-rtl");

std::unique_ptr<QTranslator> &ours()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString &inUse()
{
    static QString language = QStringLiteral("en");
    return language;
}

void removeInstalled()
{
    // Each translator is taken out of the application before it is destroyed; an empty slot is
    // skipped, so a first call does nothing.
    for (auto *slot : {&ours(), &qts()}) {
        if (*slot)
            QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
}

QString installed(const QString &language)
{
    removeInstalled();
    if (language == QLatin1String("en"))
        return QStringLiteral("en");
    auto translator = std::make_unique<QTranslator>();
    bool loaded = false;
    // Left as it is for an empty code, this is the default locale, normally the user's own.
    QLocale locale;
    if (language == Pseudo) {
        loaded = translator->load(QStringLiteral("filemint_pseudo"), Folder);
    } else {
        if (!language.isEmpty())
            locale = QLocale(language);
        // A locale whose language has no file here (or English) finds none, and stays English.
        loaded = translator->load(locale, QStringLiteral("filemint"), QStringLiteral("_"), Folder);
    }
    if (!loaded)
        return QStringLiteral("en");
    // The application does not take ownership, so ours() must hold the translator from here on.
    QCoreApplication::installTranslator(translator.get());
    ours() = std::move(translator);
    if (language == Pseudo)
        return Pseudo;
    // The standard dialogs (file, print, colour) speak the same language as the program.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qts() = std::move(qt);
    }
    // The answer comes from the loaded file, not from the request: "de" becomes the locale name
    // "de_DE" and is cut back to "de".
    return QLocale(ours()->language()).name().section(u'_', 0, 0);
}
} // namespace

QStringList available()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString chosen()
{
    return QSettings().value(QLatin1String(SettingKey)).toString().trimmed();
}

void choose(const QString &language)
{
    QSettings().setValue(QLatin1String(SettingKey), language);
}

QString current()
{
    return inUse();
}

QString install(const QString &language)
{
    // The pseudo texts laid out as an Arabic or Hebrew translation would be.
    const bool rightToLeft = language == PseudoRtl;
    // Remembers that this function turned the layout round, so a direction set elsewhere is left
    // alone.
    static bool setRightToLeft = false;
    QString now = installed(rightToLeft ? Pseudo : language);
    if (rightToLeft && now == Pseudo) {
        now = PseudoRtl;
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        setRightToLeft = true;
    } else if (setRightToLeft) {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        setRightToLeft = false;
    }
    textfit::setActive(now != QLatin1String("en"));
    inUse() = now;
    return now;
}

} // namespace language
