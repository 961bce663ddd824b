// A database file on a network share is opened with a warning, once per file, remembered
// between runs. The file system's answer is faked: no real mount is needed.
#include "engine/FileSystemKind.h"
#include "shell/MDIForm1.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QDir>
#include <QtTest>
#include <optional>

using namespace fixtures;
using engine::FileSystemKind;

namespace {
// The title both expected warnings share.
const QString Title = QStringLiteral("Network Share");

// The full text is compared, so a change of wording in the program has to be made here too. Both
// values go in with one arg() call, which keeps a percent sign in a file name from being taken for
// a placeholder.
QString warningFor(const QString &file, const QString &kind)
{
    return QStringLiteral("%1 is on a network share (%2).\n\n"
                          "A database file used over a network can be damaged when the "
                          "connection drops during a change, or when two computers change it "
                          "at once, since the network does not always keep the file's locks.\n\n"
                          "To share a database safely, keep it on a database server: "
                          "Exchange, Copy DataBase to Server... copies this file to one.")
        .arg(file, kind);
}
} // namespace

// The probe replaces the system's answer about a path, and choosing a table is what sets off the
// check. The last test sets no probe and asks the real system.
class TestNetworkShare : public QObject
{
    Q_OBJECT
private slots:
    void init() { gui.emplace(GuiTestFrame::Hidden); }
    void cleanup()
    {
        // The probe refers to local variables of the test that set it, so it must not outlive that
        // test.
        FileSystemKind::setProbe({});
        gui.reset();
    }

    void warnedOncePerFileOnNetworkSharesOnly_data()
    {
        // The number is what the probe answers for the file; the kind is the name the warning then
        // shows.
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("kind"); // empty: no warning
        QTest::newRow("NFS") << FileSystemKind::Nfs << "NFS";
        QTest::newRow("CIFS") << FileSystemKind::Cifs << "SMB/CIFS";
        // Two different numbers share one name, so the user reads SMB/CIFS for both.
        QTest::newRow("SMB2") << FileSystemKind::Smb2 << "SMB/CIFS";
        QTest::newRow("9P") << qint64(0x01021997) << "9P";
        QTest::newRow("ext4") << qint64(0xEF53) << "";
        // Differs from the 9P number only in its last digit yet must stay silent, so the whole
        // number has to be compared.
        QTest::newRow("tmpfs") << qint64(0x01021994) << "";
        // A probe that answers zero counts as no network share, and no warning appears.
        QTest::newRow("unreadable") << qint64(0) << "";
    }
    void warnedOncePerFileOnNetworkSharesOnly()
    {
        QFETCH(qint64, type);
        QFETCH(QString, kind);
        createDatabase(QStringLiteral("SHOP.MDB"), {table(QStringLiteral("Fruit"))});
        // A second file tells once per file from once per run: it must still be warned of after
        // the first.
        createDatabase(QStringLiteral("BOOKS.MDB"), {table(QStringLiteral("Titles"))});
        QStringList probed;
        FileSystemKind::setProbe([&](const QString &path) {
            probed << path;
            return type;
        });
        {
            ScriptedMsgBox boxes;
            if (!kind.isEmpty()) {
                // One warning for each file, although SHOP.MDB is chosen three times below.
                boxes.expect(warningFor(QStringLiteral("SHOP.MDB"), kind), Title);
                boxes.expect(warningFor(QStringLiteral("BOOKS.MDB"), kind), Title);
            }
            chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
            settle();
            chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
            // Clears the current database, so that the next choice counts as a new one. The
            // warning must stay away because the file is remembered, not because nothing changed.
            CurrentPlace::setDatabase(QString());
            chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
            chooseTable(QStringLiteral("BOOKS.MDB"), QStringLiteral("Titles"));
            settle();
        }
        // The table was chosen with a bare file name, but the probe is asked about the absolute
        // path.
        QVERIFY(probed.contains(QDir::current().absoluteFilePath(QStringLiteral("SHOP.MDB"))));
        // The next run remembers the files it warned of.
        gui->destroyFrame();
        gui->recreateFrame();
        // Nothing is announced this time, although the probe still answers as before and the file
        // is chosen afresh in a new frame.
        ScriptedMsgBox again;
        CurrentPlace::setDatabase(QString());
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        settle();
    }

    // Runs without a probe, so the folder the tests work in has to be a local one. A file that
    // does not exist yet has no network name either.
    void theSystemsAnswerForALocalFolder()
    {
        createDatabase(QStringLiteral("SHOP.MDB"));
        QCOMPARE(FileSystemKind::networkName(QStringLiteral("SHOP.MDB")), QString());
        QCOMPARE(FileSystemKind::networkName(QStringLiteral("NOT-YET.MDB")), QString());
    }

private:
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestNetworkShare)
#include "tst_networkshare.moc"
