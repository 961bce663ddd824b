// Accessible names and the program's icon, for one window of each kind.
#include "database/ChooseDB.h"
#include "platform/controls/FileList.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/AccessibleNames.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "platform/help/HelpViewer.h"
#include "platform/sysinfo/FakeSystemInfo.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"
#include "shell/FAB.h"
#include "shell/Form4.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace {
// Goes through Qt's accessibility layer rather than QWidget::accessibleName(), so the test sees
// what a screen reader would be given. A widget for which Qt has no interface yields an empty
// string, which the callers treat like a missing name.
QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every control on show in the window, by object name, with the name a screen reader reads.
QMap<QString, QString> names(QWidget *window)
{
    // The window must be on screen first, since isVisible() is false for the children of a hidden
    // one. Names starting with "qt_" belong to widgets Qt builds inside its own controls. Controls
    // with the same object name share one entry, holding the last one found.
    QMap<QString, QString> out;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (accessiblenames::isControl(w) && w->isVisible() && !w->objectName().startsWith("qt_"))
            out.insert(w->objectName(), accessibleName(w));
    return out;
}

// A failed QVERIFY here returns from this helper only: the failure is recorded, but the calling
// test goes on to its next line.
void expectAllNamed(QWidget *window)
{
    const QMap<QString, QString> all = names(window);
    // Without this check, a window that is hidden or has no controls would pass with nothing
    // tested.
    QVERIFY(!all.isEmpty());
    for (auto it = all.begin(); it != all.end(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(window->objectName() + ": " + it.key()));
}
} // namespace

// Each test brings up one kind of window, runs expectAllNamed over it and then checks particular
// names and the icon.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void init() { gui.emplace(GuiTestFrame::Shown); }
    void cleanup()
    {
        // modalWindow installs a hook that captures its locals and a SystemInfo on its stack. Both
        // are dead by now, so they are unhooked before the frame is torn down. Doing it here also
        // covers a test that left early on a failed check.
        Form::setModalHook({});
        SystemInfo::setCurrent(nullptr);
        gui.reset();
    }

    void mainWindow()
    {
        expectAllNamed(&gui->frame());
        QCOMPARE(accessibleName(gui->frame().Command3D[3]),
                 QStringLiteral("Create a new DataBase"));
        QVERIFY(!gui->frame().windowIcon().isNull());
    }

    void childWindow()
    {
        commands::run(CommandId::ChooseTable);
        auto &chooser = Forms::get<ChooseDB>();
        expectAllNamed(&chooser);
        QCOMPARE(accessibleName(chooser.File1), QStringLiteral("DataBases"));
        QCOMPARE(accessibleName(chooser.List1), QStringLiteral("Tables"));
        // The chooser sits in an MDI subwindow, which carries the icon; windows outside the MDI
        // area are asked directly.
        QVERIFY(!chooser.subWindow()->windowIcon().isNull());
    }

    void recordWindowNamesEachBoxByItsField()
    {
        fixtures::createDatabase("BOOKS.MDB",
                                 {fixtures::table("Titles", {fixtures::text("Title")}),
                                  fixtures::table("Authors", {fixtures::text("Name")})});
        fixtures::chooseTable("BOOKS.MDB", "Titles");
        AppState &s = appState();
        // s is a reference to the program's state, so the second call below reads the values left
        // by choosing Authors.
        ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
        auto &record = Forms::get<Form5>();
        expectAllNamed(&record);
        QCOMPARE(accessibleName(record.Text1[1]), QStringLiteral("Title"));
        // Laid out again for another table, the same box takes the new caption.
        fixtures::chooseTable("BOOKS.MDB", "Authors");
        ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
        QCOMPARE(accessibleName(record.Text1[1]), QStringLiteral("Name"));
    }

    void separateWindow()
    {
        Form4::open();
        auto &setup = Forms::get<Form4>();
        expectAllNamed(&setup);
        // Its caption stands above the box, with a colon the name leaves out.
        QCOMPARE(accessibleName(setup.Text1), QStringLiteral("Current Data Directory"));
        QCOMPARE(accessibleName(setup.Command2), QStringLiteral("Change"));
        QVERIFY(!setup.windowIcon().isNull());
    }

    void modalWindow()
    {
        FakeSystemInfo system;
        SystemInfo::setCurrent(&system);
        // Set from inside the hook. If no modal window came up, the checks in the lambda would
        // never run, and only this flag would show it.
        bool seen = false;
        Form::setModalHook([&](Form &form) {
            seen = true;
            expectAllNamed(&form);
            // The cast relies on the About command opening a FAB and no other form.
            QCOMPARE(accessibleName(static_cast<FAB &>(form).CommandOK), QStringLiteral("OK"));
            // Equal cache keys mean the dialog shares the frame's icon, not merely that it has
            // some icon.
            QCOMPARE(form.windowIcon().cacheKey(), gui->frame().windowIcon().cacheKey());
        });
        commands::run(CommandId::About);
        QVERIFY(seen);
    }

    void helpViewer()
    {
        HelpViewer &viewer = HelpViewer::instance();
        viewer.show();
        expectAllNamed(&viewer);
        QVERIFY(!viewer.windowIcon().isNull());
        viewer.hide();
    }

    void nameFollowsItsCaption()
    {
        // A plain widget covers the three sources of a name: a caption beside the box, a name
        // already set, and a tool tip. Caption and Box both have top 120, and the caption ends at
        // 120 + 1200 = 1320, just before the box at 1440. "&Name :" must lose its ampersand, space
        // and colon.
        QWidget window;
        auto *caption = twips::make<QLabel>(&window, "Caption", 120, 120, 1200, 255);
        caption->setText("&Name :");
        auto *box = twips::make<QLineEdit>(&window, "Box", 1440, 120, 2000, 255);
        auto *own = twips::make<QLineEdit>(&window, "Own", 1440, 600, 2000, 255);
        own->setAccessibleName("Set by the window");
        auto *picture = twips::make<QPushButton>(&window, "Picture", 120, 1200, 500, 500);
        picture->setToolTip("Printer Setup");
        window.show();
        QCOMPARE(accessibleName(box), QStringLiteral("Name"));
        QCOMPARE(accessibleName(own), QStringLiteral("Set by the window"));
        QCOMPARE(accessibleName(picture), QStringLiteral("Printer Setup"));

        // A caption changed since: the next showing names the box by the new one.
        caption->setText("Title:");
        window.hide();
        window.show();
        QCOMPARE(accessibleName(box), QStringLiteral("Title"));
    }

private:
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
