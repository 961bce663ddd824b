/*
 * Lists the languages and stores the one picked. The Languages table feeds both codes() and the
 * rows of the list, so a row number is also an index into codes(), and accept() relies on that. OK
 * and a double click both end in accept(); Cancel stores nothing.
 */
#include "LanguageWindow.h"

#include "Language.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/HelpContext.h"
#include "platform/frame/Twips.h"
#include "state/OwnHelpTopics.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// Each in its own language, whatever the program speaks now: a user lost in a language
// finds theirs. Not for translation.
const std::pair<const char *, const char *> Languages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
};

QString ownName(const QString &code)
{
    for (const auto &[c, name] : Languages)
        if (code == QLatin1String(c))
            return QString::fromUtf8(name);
    return code;
}
} // namespace

QStringList LanguageWindow::codes()
{
    QStringList out;
    for (const auto &language : Languages)
        out << QString::fromLatin1(language.first);
    return out;
}

LanguageWindow::LanguageWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LanguageWindow"));
    setWindowTitle(tr("Language"));
    // The window deletes itself on closing, so it must be made with new and its pointer not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(parts::windowFont());
    // Room for a text half as long again as the English, as other languages take.
    setFixedSize(twips::toPixelsX(5700), twips::toPixelsY(2940));
    controlcolors::setBackColor(this, parts::LightYellow);
    help::setContextId(this, help::LanguageTopic);

    LanguageLabel
        = parts::label(this, "LanguageLabel", tr("The language of the windows:"), 120, 120, 5460);
    LanguageList = twips::make<QListWidget>(this, "LanguageList", 120, 480, 5460, 1740);
    const QString current = language::current();
    // A current language outside the table, such as "pseudo", selects no row in this loop.
    for (const QString &code : codes()) {
        auto *item = new QListWidgetItem(ownName(code), LanguageList);
        if (code == current)
            LanguageList->setCurrentItem(item);
    }
    OKButton = parts::button(this, "OKButton", tr("OK"), 2580, 2400, 1440);
    CancelButton = parts::button(this, "CancelButton", tr("Cancel"), 4140, 2400, 1440);
    OKButton->setDefault(true);

    connectCommand(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Goes through the button, so a double click takes the same connectCommand path as OK.
    connect(LanguageList, &QListWidget::itemDoubleClicked, this, [this] { OKButton->click(); });
    LanguageList->setFocus();
}

void LanguageWindow::accept()
{
    const int row = LanguageList->currentRow();
    // Without a valid row nothing is stored and the window stays open.
    if (row < 0 || row >= codes().size())
        return;
    const QString code = codes()[row];
    // The stored choice and the language in use are compared separately. In an English run with
    // "fr" already stored, picking "fr" again writes nothing but repeats the notice, while going
    // back to "en" is stored without one.
    if (code != language::chosen())
        language::choose(code);
    if (code != language::current())
        MsgBox(tr("Filemint speaks %1 from its next start.").arg(ownName(code)),
               MsgBoxStyle::Notice, windowTitle());
    QDialog::accept();
}
