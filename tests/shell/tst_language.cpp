// The program's language: its own texts and Qt's standard ones for the user's locale or
// the chosen language, and English untouched where no translation applies.
#include "platform/dialogs/MsgBox.h"
#include "platform/help/HelpTopics.h"
#include "platform/help/HelpViewer.h"
#include "platform/printing/PrintError.h"
#include "shell/Language.h"
#include "shell/Product.h"
#include "state/DataDirectoryFile.h"
#include "support/TestEnvironment.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>
#include <optional>

namespace {
// The buttons of a Yes/No/Cancel box, as the user reads them.
QStringList boxButtons()
{
    // The box is filled but never shown, so nothing waits for an answer. Each entry returned pairs
    // a button with something else; only the button's text is read, in the order returned.
    QMessageBox box;
    QStringList out;
    for (const auto &answer : setUpMessageBox(box, QStringLiteral("Text"), MsgBoxStyle::YesNoCancel,
                                              QStringLiteral("Title")))
        out << answer.first->text();
    return out;
}

// A text of Qt's own, as the standard dialogs show it.
QString qtCancel()
{
    // Built anew for each call, because the button takes its text from the translators installed
    // at that moment.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}
} // namespace

// The tests install a language and then read texts back from freshly built widgets and topics.
// Translators, application names and settings belong to the whole process, so each test must leave
// them as it found them; init(), cleanup() and the scope guards see to that.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init() { env.emplace(); }

    // The setting is read where the documentation says, beside the data directory's file.
    void settingsFileBesideDirDta()
    {
        const QString organization = QCoreApplication::organizationName();
        // A failed QCOMPARE returns from the test at once, so the names are put back by a guard
        // rather than by lines at the end.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::setOrganizationName(organization);
            QCoreApplication::setApplicationName(QStringLiteral("Filemint"));
        });
        // Must come before the paths are read: a default QSettings derives its file from the
        // organization and application names, here folder "Filemint" and file "Filemint.conf".
        Product::nameTheProgram();
        QCOMPARE(QSettings().fileName(), env->config() + QStringLiteral("/Filemint/Filemint.conf"));
        QCOMPARE(DataDirectoryFile::path(), env->config() + QStringLiteral("/Filemint/Dir.Dta"));
    }
    // Settings written where they lived before the organisation was named are kept; a
    // file already in the new place is never overwritten.
    void earlierSettingsAreTakenOver()
    {
        const QString organization = QCoreApplication::organizationName();
        const auto restore = qScopeGuard([&] {
            QCoreApplication::setOrganizationName(organization);
            QCoreApplication::setApplicationName(QStringLiteral("Filemint"));
        });
        // QSettings keeps the configuration folder it met first, so go by its file.
        Product::nameTheProgram();
        const QString now = QSettings().fileName();
        // The takeover applies only where no new file exists, so one left by an earlier test would
        // hide it.
        QFile::remove(now);
        // "Unknown Organization" is the folder Qt uses when no organization is set. Starting from
        // <config>/Filemint, the "/.." makes it a sibling: <config>/Unknown Organization.
        const QString before
            = QFileInfo(now).absolutePath() + QStringLiteral("/../Unknown Organization");
        QVERIFY(QDir().mkpath(before));
        // The temporary QSettings is destroyed at the end of this statement and so writes its
        // file, which has to be on disk when nameTheProgram() next runs.
        QSettings(before + QStringLiteral("/Filemint.conf"), QSettings::IniFormat)
            .setValue(QStringLiteral("Server/WaitSeconds"), 7);
        Product::nameTheProgram();
        QCOMPARE(QSettings().value(QStringLiteral("Server/WaitSeconds")).toInt(), 7);

        // A value other than the 7 taken over, so the last check can tell a kept file from an
        // overwritten one.
        QSettings().setValue(QStringLiteral("Server/WaitSeconds"), 3);
        // Writes the value out, so that the next call meets a real file in the new place.
        QSettings().sync();
        Product::nameTheProgram();
        QCOMPARE(QSettings().value(QStringLiteral("Server/WaitSeconds")).toInt(), 3);
    }
    void cleanup()
    {
        // Back to English for the next test, since installed translators outlive the environment.
        // The setting is removed before env goes, because language::choose() may have stored one
        // and it would override the next row's locale.
        language::install(QStringLiteral("en"));
        QSettings().remove(QLatin1String(language::SettingKey));
        env.reset();
    }

    void userLocaleOrSettingChoosesTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        // Empty means that no language has been chosen and the locale decides.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("qtCancel");
        const QStringList english {"&Yes", "&No", "Cancel"};
        QTest::newRow("German locale")
            << "de_DE"
            << ""
            << "de" << QStringList {"&Ja", "&Nein", "Abbrechen"} << "Abbrechen";
        // The country does not matter: de_AT loads "de", just as es_MX loads "es" below.
        QTest::newRow("Austrian locale")
            << "de_AT"
            << ""
            << "de" << QStringList {"&Ja", "&Nein", "Abbrechen"} << "Abbrechen";
        QTest::newRow("French locale")
            << "fr_FR"
            << ""
            << "fr" << QStringList {"&Oui", "&Non", "Annuler"} << "Annuler";
        QTest::newRow("Spanish locale")
            << "es_MX"
            << ""
            << "es" << QStringList {"&Sí", "&No", "Cancelar"} << "Cancelar";
        QTest::newRow("setting over locale")
            << "de_DE"
            << "fr"
            << "fr" << QStringList {"&Oui", "&Non", "Annuler"} << "Annuler";
        // A choice of English must count as a choice and not fall through to the German locale.
        QTest::newRow("English chosen") << "de_DE"
                                        << "en"
                                        << "en" << english << "Cancel";
        QTest::newRow("English locale") << "en_GB"
                                        << ""
                                        << "en" << english << "Cancel";
        QTest::newRow("C locale") << "C"
                                  << ""
                                  << "en" << english << "Cancel";
        // No texts of ours in Italian: all stays English, Qt's dialogs too.
        QTest::newRow("untranslated locale") << "it_IT"
                                             << ""
                                             << "en" << english << "Cancel";
        // install() reports the language in force, "en", and not the "xx" it was asked for.
        QTest::newRow("unknown setting") << "en_US"
                                         << "xx"
                                         << "en" << english << "Cancel";
    }
    void userLocaleOrSettingChoosesTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, setting);
        QFETCH(QString, loaded);
        QFETCH(QStringList, buttons);
        QFETCH(QString, qtCancel);
        // init() made an environment without a given locale. It is torn down before the one for
        // this row is built, so the two never overlap.
        env.reset();
        env.emplace(QLocale(locale));
        // Called only when the row has a setting, so that the other rows test the state in which
        // nothing was ever stored.
        if (!setting.isEmpty())
            language::choose(setting);
        QCOMPARE(language::chosen(), setting);
        // The return value is what was really loaded: with de_DE and no setting, the argument is
        // empty and the result is "de".
        QCOMPARE(language::install(language::chosen()), loaded);
        QCOMPARE(boxButtons(), buttons);
        // The fetched variable hides the function of the same name, hence the leading "::".
        QCOMPARE(::qtCancel(), qtCancel);
    }

    void anotherChoiceReplacesTheFirst()
    {
        language::install(QStringLiteral("de"));
        // Installed straight over German. Had the German translator stayed in place, its texts
        // could still show up here or after the switch to English.
        QCOMPARE(language::install(QStringLiteral("es")), QStringLiteral("es"));
        QCOMPARE(boxButtons(), (QStringList {"&Sí", "&No", "Cancelar"}));
        QCOMPARE(language::install(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(boxButtons(), (QStringList {"&Yes", "&No", "Cancel"}));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }

    void pluralsFollowTheLanguage()
    {
        language::install(QStringLiteral("de"));
        // Context and source text together are the key for the lookup, so this must match the
        // string in the program letter for letter; otherwise the German checks would get English
        // back.
        const char *text = "The database server has not answered for %n seconds.\nCancel gives "
                           "the work up; what you typed stays in the window.";
        // The last argument fills in %n and also picks the plural form: 1 gives "1 Sekunde", 5
        // gives "5 Sekunden".
        QVERIFY(QCoreApplication::translate("ServerWaitWindow", text, nullptr, 1)
                    .startsWith("Der Datenbankserver hat seit 1 Sekunde nicht"));
        QVERIFY(QCoreApplication::translate("ServerWaitWindow", text, nullptr, 5)
                    .startsWith("Der Datenbankserver hat seit 5 Sekunden nicht"));
        // The number must be filled in for English as well, rather than leaving "%n" in the text.
        language::install(QStringLiteral("en"));
        QVERIFY(QCoreApplication::translate("ServerWaitWindow", text, nullptr, 5)
                    .startsWith("The database server has not answered for 5 seconds.\n"));
    }

    // Messages made of a text and its arguments keep the English whole, and translate whole.
    void windowsAndMessagesOfThePlatform_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("viewerTitle");
        QTest::addColumn<QString>("printError");
        QTest::newRow("English") << "en"
                                 << "Filemint Help"
                                 << "The PDF file cannot be written: /tmp/a.pdf (the disk is full)";
        QTest::newRow("German")
            << "de"
            << "Filemint-Hilfe"
            << "Die PDF-Datei kann nicht geschrieben werden: /tmp/a.pdf (the disk is full)";
        QTest::newRow("French") << "fr"
                                << "Aide de Filemint"
                                << "Le fichier PDF ne peut pas être écrit : /tmp/a.pdf "
                                   "(the disk is full)";
    }
    void windowsAndMessagesOfThePlatform()
    {
        // This local does not hide the namespace in language::install(): a name before "::" is
        // looked up among namespaces and types only.
        QFETCH(QString, language);
        QFETCH(QString, viewerTitle);
        QFETCH(QString, printError);
        QCOMPARE(language::install(language), language);
        // Built after the language is installed, so that its title is made in that language. It is
        // a viewer of the test's own, separate from the shared instance.
        HelpViewer viewer(HelpTopics::builtIn());
        QCOMPARE(viewer.windowTitle(), viewerTitle);
        // The reason is the caller's text, passed in as it is.
        const PrintError error(PrintError::PdfNotWritten, QStringLiteral("/tmp/a.pdf"),
                               QStringLiteral("the disk is full"));
        QCOMPARE(error.text(), printError);
    }

    // Title, keywords and each paragraph translate whole; search reads what the user reads.
    void helpTopicsFollowTheLanguage()
    {
        // This pointer is used only until the language changes. After each install the topics are
        // fetched again, both for the pseudo language and for the return to English.
        const HelpTopic *english = HelpTopics::builtIn().topic(HelpTopics::ContentsId);
        QVERIFY(english);
        QCOMPARE(english->title, QStringLiteral("Filemint Help Contents"));
        // The pseudo language puts accents on the letters and brackets around each text, so a text
        // that missed translation shows at once by having no brackets.
        QCOMPARE(language::install(QStringLiteral("pseudo")), QStringLiteral("pseudo"));
        const HelpTopics &topics = HelpTopics::builtIn();
        const HelpTopic *t = topics.topic(HelpTopics::ContentsId);
        QVERIFY(t);
        QCOMPARE(t->title, QStringLiteral("[Fílémíñt Hélp Çóñtéñtš lórém íp]"));
        QVERIFY(t->keywords.contains(QStringLiteral("íñdéx")));
        QVERIFY2(t->text.startsWith(QStringLiteral("[Fílémíñt kéépš ýóúr íñfórmátíóñ")),
                 qPrintable(t->text.left(60)));
        // A closing bracket, a blank line and an opening one show that the two paragraphs were
        // translated separately, not as one block.
        QVERIFY(t->text.contains(QStringLiteral("]\n\n[Á týpíçál šéššíóñ: ")));
        // Every piece parse cuts is a text lupdate was given.
        for (const HelpTopic &topic : topics.topics()) {
            QVERIFY2(topic.title.startsWith('['), qPrintable(topic.title));
            // Topics are split at blank lines, the same places where the paragraphs join. A piece
            // lacking either bracket, even an empty one, fails and is printed.
            for (const QString &p : topic.text.split(QStringLiteral("\n\n")))
                QVERIFY2(p.startsWith('[') && p.endsWith(']'), qPrintable(p));
        }
        // The keyword is "íñdéx" and the query is in capitals, so case must not matter, accented
        // letters included. value(0) gives a default value on an empty result, which makes the
        // comparison fail instead of reading past the end.
        QCOMPARE(topics.search(QStringLiteral("ÍÑDÉX")).value(0), HelpTopics::ContentsId);
        QVERIFY(topics.search(QStringLiteral("šéššíóñ")).contains(HelpTopics::ContentsId));
        // The plain spelling finds nothing: search goes by the translated text and neither strips
        // accents nor falls back to English.
        QVERIFY(!topics.search(QStringLiteral("session")).contains(HelpTopics::ContentsId));
        language::install(QStringLiteral("en"));
        QCOMPARE(HelpTopics::builtIn().topic(HelpTopics::ContentsId)->title,
                 QStringLiteral("Filemint Help Contents"));
    }

private:
    // Optional so that a test can replace the environment, as the locale rows do, and cleanup()
    // can destroy it at a chosen point.
    std::optional<TestEnvironment> env;
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
