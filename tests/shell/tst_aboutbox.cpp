// The About box: its rows by hide mask and system, the gaps it closes, its window.
#include "database/ChooseDB.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "platform/sysinfo/FakeSystemInfo.h"
#include "shell/AboutRows.h"
#include "shell/FAB.h"
#include "shell/MDIForm1.h"
#include "shell/Product.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <optional>

// Lets the struct travel through addColumn and QFETCH. The macro must stand at global scope, so it
// comes before the unnamed namespace.
Q_DECLARE_METATYPE(FakeSystemInfo)

namespace {
// The labels a box shows, as "index=text" (separators as "index=-").
QString shown(const AboutRows &rows)
{
    // Hidden rows are skipped but the rest keep their own index, so a missing number in the result
    // names the hidden row. A visible row with empty text also prints as "-".
    QStringList out;
    for (int i = 0; i < AboutRows::Count; ++i)
        if (!rows.hidden[size_t(i)])
            out << QString::number(i) + '='
                    + (rows.texts[size_t(i)].isEmpty() ? "-" : rows.texts[size_t(i)]);
    return out.join(QStringLiteral("; "));
}

// A fake with DOS 6.20 behind the given Windows version; minor 10 reads as "3.10" and minor 0 as
// "3.00". The fields not set here keep the fake's defaults, from which the expected rows take Ann
// Smith, Smith Books, 8,192 KB and 63%.
FakeSystemInfo windows(int major, int minor, quint32 flags)
{
    FakeSystemInfo f;
    f.version = FakeSystemInfo::makeVersionWord(major, minor, 6, 20);
    f.flags = flags;
    return f;
}

// Includes the coprocessor flag, so cases built on it expect "12=Present"; those with
// ProtectedMode alone or no flags expect "Absent".
constexpr quint32 Enhanced
    = SystemInfo::ProtectedMode | SystemInfo::EnhancedMode | SystemInfo::Coprocessor;
const QString Common = QStringLiteral("9=Memory:; 10=8,192 KB Free; 11=Math Co-processor:");
} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and every data row, also when a check has failed and returned
    // early. The fake system and the hook's captures are locals of the test, so neither may stay
    // registered for the next one.
    void cleanup()
    {
        SystemInfo::setCurrent(nullptr);
        Form::setModalHook({});
        gui.reset();
    }

    // Mask bits hide rows. By these cases 1 takes the user (3), 2 the company (4) with its
    // separator (2), 8 the DOS line (7) and 32 the memory pair (9, 10), while 4, 16, 64 and 128
    // together take 6, 8 and 11 to 14. Separator 5 stays in every case.
    void rowsFollowMaskAndSystem_data()
    {
        QTest::addColumn<FakeSystemInfo>("system");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("expected");

        const QString enhancedRows = "2=-; 3=Ann Smith; 4=Smith Books; 5=-; 6=Windows 3.10; "
                                     "8=386 Enhanced Mode; "
            + Common + "; 12=Present; 13=System Resources:; 14=63% Free";
        QTest::newRow("mask 8 on 3.10 enhanced") << windows(3, 10, Enhanced) << 8 << enhancedRows;
        // replace() changes the string in place, so it works on a copy of the const text. Mask 0
        // differs from mask 8 only by row 7.
        QTest::newRow("nothing hidden shows DOS")
            << windows(3, 10, Enhanced) << 0
            << QString(enhancedRows).replace("3.10; ", "3.10; 7=DOS 6.20; ");
        // The mask hides DOS only; the other rows go because of version 3.0. Separator 2 goes
        // along with the company, and protected mode without the enhanced flag reads as Standard
        // Mode.
        QTest::newRow("3.0 loses user, company and resources")
            << windows(3, 0, SystemInfo::ProtectedMode) << 8
            << "5=-; 6=Windows 3.00; 8=Standard Mode; " + Common + "; 12=Absent";
        // No flag set at all means Real Mode and no coprocessor. The mask removes the user and
        // company here, not the version.
        QTest::newRow("real mode") << windows(3, 10, 0) << (8 | 1 | 2 | 128)
                                   << "5=-; 6=Windows 3.10; 8=Real Mode; " + Common + "; 12=Absent";
        QTest::newRow("every bit") << windows(3, 10, Enhanced) << 255 << "5=-";
        // Row 2 belongs to the company, not to the user: Ann Smith stays on show without it.
        QTest::newRow("company alone hidden takes the separator")
            << windows(3, 10, Enhanced) << (8 | 2)
            << "3=Ann Smith; 5=-; 6=Windows 3.10; 8=386 Enhanced Mode; " + Common
                + "; 12=Present; 13=System Resources:; 14=63% Free";

        FakeSystemInfo memory = windows(3, 10, Enhanced);
        // The fake counts bytes: 65536 * 1024 is shown as 65,536 KB, one more than a 16-bit count
        // can hold.
        memory.memory = 65536ull * 1024;
        QTest::newRow("65536 KB") << memory << (8 | 1 | 2 | 4 | 16 | 64 | 128)
                                  << "5=-; 9=Memory:; 10=65,536 KB Free";
        // 1023 bytes divide down to 0 KB, and the row still shows: zero is a value, unlike the
        // unknown memory of the last case. The case above keeps its own copy, so the same object
        // can be reused.
        memory.memory = 1023;
        QTest::newRow("under 1 KB")
            << memory << (8 | 1 | 2 | 4 | 16 | 64 | 128) << "5=-; 9=Memory:; 10=0 KB Free";

        // The company keeps its single "&", as the rows hold plain text, and a name of 40
        // characters comes out as its first 30.
        FakeSystemInfo names = windows(3, 10, Enhanced);
        names.strings[SystemInfo::CompanyNameString] = "Smith & Sons";
        names.strings[SystemInfo::UserNameString] = QString(40, 'x');
        QTest::newRow("ampersand as is, name cut at 30")
            << names << (8 | 4 | 16 | 32 | 64 | 128)
            << "2=-; 3=" + QString(30, 'x') + "; 4=Smith & Sons; 5=-";

        // Taking the entry out of the map stands for a string that cannot be read. Row 4 then goes
        // although mask bit 2 is clear, and separator 2 with it.
        FakeSystemInfo noCompany = windows(3, 10, Enhanced);
        noCompany.strings.remove(SystemInfo::CompanyNameString);
        QTest::newRow("a string that cannot be read is removed, not left as default")
            << noCompany << (8 | 4 | 16 | 32 | 64 | 128) << "3=Ann Smith; 5=-";

        // Without a version word the system's own name fills row 6 as it stands. Without flags
        // there is no mode row, and the coprocessor answer comes from its own field instead.
        // Unknown resources take both their caption and their value away.
        FakeSystemInfo modern;
        modern.version.reset();
        modern.flags.reset();
        modern.resources.reset();
        modern.strings.remove(SystemInfo::CompanyNameString);
        modern.ownVersion = "Debian GNU/Linux 12 (bookworm)";
        modern.coprocessor = true;
        QTest::newRow("system without version word or flags")
            << modern << 8
            << "3=Ann Smith; 5=-; 6=Debian GNU/Linux 12 (bookworm); " + Common + "; 12=Present";
        // Mask 0 hides nothing, so here each row goes for want of a value. The captions 9, 11 and
        // 13 go with their values, and only separator 5 is left.
        modern.ownVersion.reset();
        modern.coprocessor.reset();
        modern.memory.reset();
        modern.strings.clear();
        QTest::newRow("a system that knows nothing") << modern << 0 << "5=-";
    }
    void rowsFollowMaskAndSystem()
    {
        QFETCH(FakeSystemInfo, system);
        QFETCH(int, mask);
        QFETCH(QString, expected);
        // The extra lines are set after the rows are made; empty ones hide rows 0 and 1, which is
        // why no expected text begins with those numbers.
        AboutRows rows = AboutRows::fromSystem(qint16(mask), system);
        rows.setExtraLines(QString(), QString()); // as every caller passes them
        QCOMPARE(shown(rows), expected);
    }

    // No fake is set, so this reads the machine the test runs on and can check only what does not
    // depend on its memory or user name.
    void whatThisSystemShows()
    {
        // The live system, with the mask every caller passes.
        AboutRows rows = AboutRows::fromSystem(8, SystemInfo::current());
        rows.setExtraLines(QString(), QString());
        QCOMPARE(rows.texts[6], QSysInfo::prettyProductName());
        for (int gone : {2, 4, 7, 8, 13, 14})
            QVERIFY2(rows.hidden[size_t(gone)], qPrintable(QString::number(gone)));
        QVERIFY(rows.texts[10].endsWith(" KB Free"));
        QVERIFY(rows.texts[12] == "Present" || rows.texts[12] == "Absent" || rows.hidden[12]);
        // No row left showing its default text as if it were a value.
        for (int i = 0; i < AboutRows::Count; ++i)
            if (!rows.hidden[size_t(i)]
                && !QList<int> {2, 5, 9, 11, 13}.contains(i)) // lines, captions
                QVERIFY2(rows.texts[size_t(i)] != AboutRows::DefaultTexts[size_t(i)],
                         qPrintable(rows.texts[size_t(i)]));
        // Looks at every visible row, row 6 included, so it holds where QSysInfo's product name
        // does not contain that word itself.
        QVERIFY(!shown(rows).contains("Windows"));
    }

    // Qt takes a single "&" in a label with a buddy, a button or a menu as the mark of an access
    // key and draws "&&" as one "&". Every "&" is doubled on its own, so text already escaped is
    // doubled again: "&&" becomes four.
    void escapeAmpersands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "Smith Books"
                              << "Smith Books";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one") << "Smith & Sons"
                             << "Smith && Sons";
        QTest::newRow("at both ends") << "&x&"
                                      << "&&x&&";
        QTest::newRow("two together") << "&&"
                                      << "&&&&";
    }
    void escapeAmpersands()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(EscapeAmpersands(text), expected);
    }

    // A removed separator gives back SeparatorHeight and a removed text row LineHeight, and only
    // what lies below moves up. Label 8 stands below rows 2 and 7 and rises by both; label 6
    // stands above row 7 and rises by the separator alone.
    void removingARowClosesItsOwnHeight()
    {
        AboutLayout layout;
        const int designed = layout.height();
        // Taken before any removal, since removeRow() changes this layout in place.
        const int row8 = layout.label(8).top();
        QCOMPARE(layout.label(10).top(), layout.label(9).top()); // value beside its caption
        layout.removeRow(2);
        QCOMPARE(layout.height(), designed - AboutLayout::SeparatorHeight);
        layout.removeRow(7);
        layout.removeRow(7); // once only
        QCOMPARE(layout.height(),
                 designed - AboutLayout::SeparatorHeight - AboutLayout::LineHeight);
        QCOMPARE(layout.label(8).top(),
                 row8 - AboutLayout::SeparatorHeight - AboutLayout::LineHeight);
        QCOMPARE(layout.label(6).top(),
                 AboutLayout().label(6).top() - AboutLayout::SeparatorHeight);
        QCOMPARE(layout.shape().bottom(),
                 AboutLayout().shape().bottom() - AboutLayout::SeparatorHeight
                     - AboutLayout::LineHeight);
    }

    // The box is 400 by 300 on a screen of 1000 by 800 starting at (100, 50). Centred, half the
    // spare room is (300, 250). Near the owner it stands 20 further right and down. From (900,
    // 700) the right side would reach 1320, past the screen's 1100, so it is pulled back to 1100 -
    // 2 - 400 = 698, and likewise to 548 downwards.
    void placement_data()
    {
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QPoint>("owner");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("centred") << true << QPoint(0, 0) << QPoint(100 + 300, 50 + 250);
        QTest::newRow("near the owner") << false << QPoint(200, 100) << QPoint(220, 120);
        QTest::newRow("kept inside the right and bottom edges")
            << false << QPoint(900, 700) << QPoint(100 + 1000 - 2 - 400, 50 + 800 - 2 - 300);
    }
    void placement()
    {
        QFETCH(bool, centre);
        QFETCH(QPoint, owner);
        QFETCH(QPoint, expected);
        QCOMPARE(AboutLayout::position(QSize(400, 300), centre, QRect(100, 50, 1000, 800), owner,
                                       QPoint(20, 20), 2),
                 expected);
    }

    void helpMenusShowTheBox_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("main window") << "AbHlp";
        QTest::newRow("child window") << "AHlpMnu1";
    }
    void helpMenusShowTheBox()
    {
        QFETCH(QString, from);
        gui.emplace(GuiTestFrame::Shown);
        FakeSystemInfo system; // Windows 3.10 in enhanced mode
        system.strings[SystemInfo::CompanyNameString] = "Smith & Sons";
        SystemInfo::setCurrent(&system);
        ScriptedMsgBox boxes;

        // Counted because the checks sit in the hook: were it not called, they would all be
        // skipped and the test would pass.
        int shownBoxes = 0;
        // Called from within trigger(), while the box is up. A failed check returns from the
        // lambda only; the test is marked as failed but its body goes on.
        Form::setModalHook([&](Form &form) {
            ++shownBoxes;
            auto *box = qobject_cast<FAB *>(&form);
            QVERIFY(box);
            QCOMPARE(box->caption(), QStringLiteral("About Filemint"));
            QCOMPARE(box->NameLabel->text(), QStringLiteral("Filemint, Version 1.60"));
            QVERIFY(box->CoprLabel->text().contains("1994"));
            QVERIFY(box->CoprLabel->text().contains("Pelorus Consulting"));
            QVERIFY(!box->IconPicture->pixmap().isNull());
            // Rows 0 and 1 are the empty extra lines and 7 is the DOS line. These are the three
            // lines the height below is short of.
            for (int hidden : {0, 1, 7})
                QVERIFY2(box->OptLabel[size_t(hidden)]->isHidden(),
                         qPrintable(QString::number(hidden)));
            QCOMPARE(box->OptLabel[6]->text(), QStringLiteral("Windows 3.10"));
            // No access keys on these labels: "&" is drawn as it is, not doubled.
            QCOMPARE(box->OptLabel[4]->text(), QStringLiteral("Smith & Sons"));
            QVERIFY(!box->OptLabel[4]->buddy());

            // Three lines shorter than designed, the gaps closed, and centred at that size.
            QCOMPARE(box->height(),
                     twips::toPixelsY(AboutLayout().height() - 3 * AboutLayout::LineHeight));
            // All three hidden rows stand above label 8, so it rises by three lines. Label 2 has
            // only rows 0 and 1 above it and lands where label 0 was designed.
            QCOMPARE(box->OptLabel[8]->y(),
                     twips::toPixelsY(AboutLayout().label(8).top() - 3 * AboutLayout::LineHeight));
            QCOMPARE(box->OptLabel[2]->y(), twips::toPixelsY(AboutLayout().label(0).top()));
            const QRect screen = box->screen()->availableGeometry();
            // The window frame's few pixels aside.
            QVERIFY(qAbs(box->frameGeometry().center().y() - screen.center().y()) <= 3);
            QVERIFY(qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 3);
            // Closes the box and so must be the last step: the form is unloaded by it.
            box->CommandOK->click();
        });

        if (from == "AbHlp") {
            gui->frame().findChild<QAction *>(from)->trigger();
        } else {
            // This action belongs to the child window's own menu, so the window is loaded and
            // shown before its item is triggered.
            Forms::get<ChooseDB>().showForm();
            Forms::get<ChooseDB>().menuAction(from)->trigger();
        }
        QCOMPARE(shownBoxes, 1);
        QVERIFY(!Forms::ifLoaded<FAB>()); // OK unloaded it
    }

    // Calls ShowAboutBox directly, so that the test can choose the colours and one extra line. Row
    // 0 then shows while the empty second line leaves row 1 hidden.
    void coloursAndKeys()
    {
        gui.emplace(GuiTestFrame::Shown);
        FakeSystemInfo system;
        SystemInfo::setCurrent(&system);
        bool checked = false;
        Form::setModalHook([&](Form &form) {
            auto &box = static_cast<FAB &>(form);
            QCOMPARE(box.NameLabel->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(box.OptLabel[3]->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::cyan));
            QCOMPARE(box.OptLabel[3]->text(), QStringLiteral("One"));
            QCOMPARE(box.OptLabel[0]->text(), QStringLiteral("First extra"));
            QVERIFY(box.OptLabel[1]->isHidden());
            // Escape must close the box as OK does; the check after the call finds it unloaded.
            QTest::keyClick(&box, Qt::Key_Escape);
            checked = true;
        });
        // Works after setCurrent() because that was given a pointer: the box reads the name when
        // it is shown.
        system.strings[SystemInfo::UserNameString] = "One";
        ShowAboutBox(&gui->frame(), Product::Name, 1.6, 1994, Product::Maker,
                     QStringLiteral("First extra"), QString(), 8, false, QColor(Qt::blue),
                     QColor(Qt::cyan));
        QVERIFY(checked);
        QVERIFY(!Forms::ifLoaded<FAB>());
    }

private:
    // Empty for the tests that need no window; those that show the box fill it, and cleanup()
    // empties it again.
    std::optional<GuiTestFrame> gui;
};

// Creates the QApplication that widgets need and runs the private slots. The .moc is included
// below because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
