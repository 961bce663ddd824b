// Edit, Language...: the languages in their own words, the choice kept for the next start.
#include "database/ChooseDB.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/HelpContext.h"
#include "platform/help/HelpTopics.h"
#include "shell/Language.h"
#include "shell/LanguageWindow.h"
#include "shell/MDIForm1.h"
#include "state/OwnHelpTopics.h"
#include "support/BracketTranslator.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <optional>

using namespace fixtures;

namespace {
// Filled by init() and emptied by cleanup(), so no test inherits another's frame. It stands
// outside the class because the free functions below need it too.
std::optional<GuiTestFrame> gui;

// Searches the application's top-level widgets rather than keeping a pointer, so the answer
// follows what is on screen now. A window that exists but is hidden does not count; null therefore
// also tells a test that OK or Cancel has taken the window away.
LanguageWindow *languageWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *l = qobject_cast<LanguageWindow *>(w); l && l->isVisible())
            return l;
    return nullptr;
}

// Goes the user's way, through the item on the frame's own menu bar. Null means the item is
// missing, is greyed, or was triggered without a window coming up. The lookup runs straight after
// trigger(), so the window has to be visible by the time the command returns.
LanguageWindow *openFromMainMenu()
{
    auto *item = gui->frame().frameMenuBar()->findChild<QAction *>(QStringLiteral("LangMnu"));
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    return languageWindow();
}
} // namespace

// Every test opens the window from a menu and reads its widgets directly. The installed language
// and the stored setting both outlast a single test, so cleanup() has to put both back.
class TestLanguageWindow : public QObject
{
    Q_OBJECT
private slots:
    void init() { gui.emplace(GuiTestFrame::Shown); }
    void cleanup()
    {
        // The tests install other languages for the whole program; without this the next test
        // would start in French or German and find other texts.
        language::install(QStringLiteral("en"));
        // The settings outlive the test folder within one run.
        QSettings().remove(QLatin1String(language::SettingKey));
        // A test may end, or fail, with the window still open, so it is closed while the frame
        // still stands.
        if (LanguageWindow *w = languageWindow())
            w->close();
        gui.reset();
    }

    // Named in their own words whatever the program speaks, the one in use chosen; the
    // window's own texts are the program's.
    void listsTheLanguagesInTheirOwnWords()
    {
        // Puts the program's own texts in brackets while it lives. The list entries are expected
        // without brackets, which shows that they do not pass through translation, while the title
        // and the OK button do.
        const BracketTranslator brackets;
        LanguageWindow *w = openFromMainMenu();
        QVERIFY(w);
        QCOMPARE(entries(w->LanguageList),
                 (QStringList {"English", "Deutsch", "Français", "Español"}));
        QCOMPARE(w->LanguageList->currentItem()->text(), QStringLiteral("English"));
        QCOMPARE(w->windowTitle(), QStringLiteral("[Language]"));
        QCOMPARE(w->OKButton->text(), QStringLiteral("[OK]"));
        QCOMPARE(help::contextId(w), help::LanguageTopic);
        // A help number alone is not enough: a topic must be written under it.
        QVERIFY(HelpTopics::builtIn().topic(help::LanguageTopic));
        // The first window has to go, or languageWindow() could find it again, with English still
        // chosen.
        w->close();

        // install() answers with the code it settled on, so this also proves that French was
        // accepted before the window is opened again.
        QCOMPARE(language::install(QStringLiteral("fr")), QStringLiteral("fr"));
        w = openFromMainMenu();
        QVERIFY(w);
        QCOMPARE(w->LanguageList->currentItem()->text(), QStringLiteral("Français"));
    }

    void choiceIsKeptForTheNextStart_data()
    {
        // Each row picks an entry, presses OK or Cancel, and names the box expected, the code
        // stored in the settings and the code the next start installs.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("nextStart");
        QTest::newRow("German") << "Deutsch" << true
                                << "Filemint speaks Deutsch from its next start."
                                << "de"
                                << "de";
        QTest::newRow("Spanish") << "Español" << true
                                 << "Filemint speaks Español from its next start."
                                 << "es"
                                 << "es";
        // English in use: nothing changes now, and a German desktop no longer counts.
        QTest::newRow("English kept") << "English" << true << ""
                                      << "en"
                                      << "en";
        // Cancel writes nothing: the setting reads back as an empty string, and the start that
        // follows comes out as English.
        QTest::newRow("cancelled") << "Deutsch" << false << ""
                                   << ""
                                   << "en";
    }
    void choiceIsKeptForTheNextStart()
    {
        QFETCH(QString, entry);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QString, setting);
        QFETCH(QString, nextStart);
        LanguageWindow *w = openFromMainMenu();
        QVERIFY(w);
        choose(w->LanguageList, entry);
        {
            // The box is announced before the click because the click itself brings it up. Rows
            // with an empty message announce none.
            ScriptedMsgBox boxes;
            if (!message.isEmpty())
                boxes.expect(message, QStringLiteral("Language"));
            (ok ? w->OKButton : w->CancelButton)->click();
        }
        QVERIFY(!languageWindow());
        // The key is spelled out here instead of taken from language::SettingKey. Were the
        // constant renamed, choices already stored would no longer be found, and this line would
        // fail.
        QCOMPARE(QSettings().value(QStringLiteral("Language")).toString(), setting);
        // What the program does at its start.
        QCOMPARE(language::install(language::chosen()), nextStart);
    }

    // The child windows' copy of the Edit menu has the item too.
    void childWindowsHaveTheItem()
    {
        // The chooser must be showing its own bar first; its copy of the item has a name of its
        // own, LangMnu1.
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.showForm();
        trigger(chooser, QStringLiteral("LangMnu1"));
        QVERIFY(languageWindow());
    }
};

QTEST_MAIN(TestLanguageWindow)
#include "tst_languagewindow.moc"
