// The live system information: how it reads this machine's account, memory and processor.
#include "platform/sysinfo/LiveSystemInfo.h"

#include <QtTest>

// addColumn and QFETCH handle a column by its meta-type, so the optional types used as columns are
// declared to Qt here.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<quint64>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestLiveSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    // The name is what stands before the first comma; if that is blank the login is used. In " ,,"
    // that part is a single space, which counts as blank, so "ann" is expected.
    void userName_data()
    {
        QTest::addColumn<QString>("gecos");
        QTest::addColumn<QString>("login");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("full name with room and phone")
            << "Ann Smith,Room 4,555-1234,"
            << "ann" << std::optional<QString>("Ann Smith");
        QTest::newRow("no full name: the login") << ""
                                                 << "ann" << std::optional<QString>("ann");
        QTest::newRow("blank full name: the login") << " ,,"
                                                    << "ann" << std::optional<QString>("ann");
        // An empty optional is not equal to one holding an empty string, so returning "" here
        // would fail.
        QTest::newRow("nothing") << ""
                                 << "" << std::optional<QString>();
    }
    void userName()
    {
        QFETCH(QString, gecos);
        QFETCH(QString, login);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(LiveSystemInfo::userName(gecos, login), expected);
    }

    void availableMemory_data()
    {
        QTest::addColumn<QByteArray>("meminfo");
        QTest::addColumn<std::optional<quint64>>("expected");
        // MemFree differs from MemAvailable so that reading the wrong line shows. The kB figure
        // becomes bytes: 8000000 * 1024 = 8192000000, which is beyond 32 bits, hence the ull.
        QTest::newRow("available, not free")
            << QByteArray("MemTotal:       16000000 kB\nMemFree:          100000 kB\n"
                          "MemAvailable:    8000000 kB\nBuffers:           1000 kB\n")
            << std::optional<quint64>(8000000ull * 1024);
        // There is no falling back to MemFree: without a MemAvailable line the answer is no value,
        // not 10240.
        QTest::newRow("old kernel without it")
            << QByteArray("MemTotal: 1000 kB\nMemFree: 10 kB\n") << std::optional<quint64>();
        QTest::newRow("unreadable") << QByteArray() << std::optional<quint64>();
    }
    void availableMemory()
    {
        QFETCH(QByteArray, meminfo);
        QFETCH(std::optional<quint64>, expected);
        QCOMPARE(LiveSystemInfo::availableMemory(meminfo), expected);
    }

    // The answer has three states: true, false, and no value when the text has no line listing the
    // processor's features.
    void floatingPoint_data()
    {
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("x86 with fpu")
            << QByteArray("processor\t: 0\nflags\t\t: fpu vme de pse tsc msr\n")
            << std::optional(true);
        // False needs a flags line that is present but lacks fpu.
        QTest::newRow("x86 without")
            << QByteArray("processor\t: 0\nflags\t\t: vme de pse\n") << std::optional(false);
        QTest::newRow("arm64") << QByteArray("Features\t: fp asimd evtstrm aes\n")
                               << std::optional(true);
        // Neither "fp" nor "fpu" is a word of its own here; vfpv3 has to count as floating point.
        QTest::newRow("arm32 vfp")
            << QByteArray("Features\t: half thumb vfpv3 neon\n") << std::optional(true);
        QTest::newRow("says nothing") << QByteArray("processor : 0\n") << std::optional<bool>();
    }
    void floatingPoint()
    {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(LiveSystemInfo::floatingPoint(cpuinfo), expected);
    }

    // Runs against the real machine, so it checks presence, absence and bounds rather than fixed
    // values.
    void answersOnlyWhatThisSystemHas()
    {
        const LiveSystemInfo live;
        QVERIFY(!live.versionWord());
        QVERIFY(!live.modeFlags());
        QVERIFY(!live.freeSystemResources());
        QVERIFY(!live.userModuleString(SystemInfo::CompanyNameString, 31));
        const std::optional<QString> version = live.systemVersion();
        // QVERIFY leaves the test on failure, so the dereference below is reached only with a
        // value.
        QVERIFY(version && !version->contains("Windows"));
        QCOMPARE(*version, QSysInfo::prettyProductName());
        // Every machine this runs on has memory free and a login name.
        QVERIFY(live.freeMemory().value_or(0) > 0);
        QVERIFY(
            !live.userModuleString(SystemInfo::UserNameString, 31).value_or(QString()).isEmpty());
        // A limit of 4 leaves at most 3 characters, like a C buffer that keeps one place for the
        // terminator. A missing name would count as size 0 and pass here; the check with 31 is the
        // one that demands a name.
        QVERIFY(live.userModuleString(SystemInfo::UserNameString, 4).value_or(QString()).size()
                <= 3);
    }
};

QTEST_MAIN(TestLiveSystemInfo)
#include "tst_livesysteminfo.moc"
