// The desktop files and the Debian package: what the desktop entry names is where it says.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString AppId = QStringLiteral("org.filemint.Filemint");
const QString Source = QStringLiteral(FILEMINT_SOURCE_DIR);
const QString Binary = QStringLiteral(FILEMINT_BINARY_DIR);
const QString OwnType = QStringLiteral("application/x-filemint-database");

struct Run
{
    // Stays -1 unless the program ran to a normal end, so a check for 0 also catches a failed
    // start, a timeout or a crash.
    int exitCode = -1;
    QString output; // standard output and error together
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // After a timeout the process may still be running; destroying the QProcess on return kills
    // it.
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs))
        return {-1, program + QStringLiteral(" did not run: ") + p.errorString()};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAll())};
}

// The [Desktop Entry] group's keys; plain parsing, as the format is line based.
QMap<QString, QString> desktopEntry(const QString &path)
{
    // A file that cannot be opened gives an empty map, so the checks on its values fail rather
    // than this function.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    // Set anew at each group header, so equal keys in other groups do not overwrite those of the
    // main one.
    bool inGroup = false;
    while (!file.atEnd()) {
        // For Exec=filemint %f the key is Exec and the value filemint %f. Only the first '='
        // divides, so a value may contain more of them.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && !line.startsWith('#') && line.contains('='))
            keys.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return keys;
}
} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before the tests; if it fails, Qt Test skips them all.
        QVERIFY(m_work.isValid());
        // From this build tree's own CPack set-up, into a folder of the test's.
        const Run cpack = run(
            QStringLiteral("cpack"),
            {"--config", Binary + "/CPackConfig.cmake", "-G", "DEB", "-B", m_work.filePath("out")});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        const QStringList debs
            = QDir(m_work.filePath("out")).entryList({"filemint_*.deb"}, QDir::Files);
        // Exactly one package must match, or the next line could pick the wrong one.
        QCOMPARE(debs.size(), 1);
        m_deb = m_work.filePath("out/" + debs.first());
        m_root = m_work.filePath("root");
        // Extracts the files only: nothing is installed and no package scripts run.
        const Run unpack = run(QStringLiteral("dpkg-deb"), {"-x", m_deb, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    void sourcesValidate()
    {
        const Run desktop = run(QStringLiteral("desktop-file-validate"),
                                {Source + "/desktop/" + AppId + ".desktop"});
        // The output must be empty as well, because the tool can print warnings and still exit
        // with 0.
        QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(),
                 qPrintable(desktop.output));
        // Without network access the result does not depend on whether linked pages can be
        // reached.
        const Run metainfo
            = run(QStringLiteral("appstreamcli"),
                  {"validate", "--no-net", Source + "/desktop/" + AppId + ".metainfo.xml"});
        QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.output));
    }

    void entryOpensFilesAsAnOfficeDatabaseProgram()
    {
        const QMap<QString, QString> entry
            = desktopEntry(m_root + "/usr/share/applications/" + AppId + ".desktop");
        QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
        QCOMPARE(entry.value("Name"), QStringLiteral("Filemint"));
        QVERIFY(!entry.value("Comment").isEmpty());
        QCOMPARE(entry.value("Exec"), QStringLiteral("filemint %f"));
        // The list ends in a semicolon by convention; skipping empty parts drops the blank entry
        // this leaves.
        const QStringList categories = entry.value("Categories").split(';', Qt::SkipEmptyParts);
        QVERIFY(categories.contains("Office") && categories.contains("Database"));
        QCOMPARE(entry.value("Icon"), AppId);
    }

    void filesAreWhereTheEntryNamesThem()
    {
        const QMap<QString, QString> entry
            = desktopEntry(m_root + "/usr/share/applications/" + AppId + ".desktop");
        // Takes the command without its argument: filemint %f gives filemint.
        const QFileInfo program(m_root + "/usr/bin/" + entry.value("Exec").section(' ', 0, 0));
        QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));

        const QString icons = m_root + "/usr/share/icons/hicolor/";
        QVERIFY(QFile::exists(icons + "scalable/apps/" + entry.value("Icon") + ".svg"));
        // Both placeholders take the same number, so 16 leads to 16x16/apps/. A missing or
        // unreadable image has size 0 by 0 and fails the same comparison.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString png
                = icons + QStringLiteral("%1x%1/apps/").arg(size) + entry.value("Icon") + ".png";
            QCOMPARE(QImage(png).size(), QSize(size, size));
        }

        QFile metainfo(m_root + "/usr/share/metainfo/" + AppId + ".metainfo.xml");
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        // Ties the metainfo to the desktop entry by id and, below, to the program by file name.
        QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + AppId + ".desktop</launchable>"));
        QVERIFY(xml.contains("<binary>" + program.fileName() + "</binary>"));

        // It runs from where it was put, without a display.
        const Run version = run(program.filePath(), {"--version"}, 30000);
        // Errors are merged into the output, so the exact match also rules out any warning printed
        // at the start.
        QCOMPARE(version.output, QStringLiteral("Filemint 1.60\n"));
        QCOMPARE(version.exitCode, 0);
    }

    // File managers offer Filemint for its own files and for SQLite files, and no longer
    // for files of the old Access format, which it cannot open.
    void claimsItsOwnFileTypeAndSqlite()
    {
        const QMap<QString, QString> entry
            = desktopEntry(m_root + "/usr/share/applications/" + AppId + ".desktop");
        const QStringList types = entry.value("MimeType").split(';', Qt::SkipEmptyParts);
        QCOMPARE(types, (QStringList {OwnType, "application/vnd.sqlite3"}));
        QFile metainfo(m_root + "/usr/share/metainfo/" + AppId + ".metainfo.xml");
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        for (const QString &type : types)
            QVERIFY2(xml.contains("<mediatype>" + type + "</mediatype>"), qPrintable(type));
        QVERIFY(!xml.contains("access", Qt::CaseInsensitive));
    }

    // The packaged type, put into a MIME database of its own beside the system's, types
    // files as a file manager does.
    void ownTypeIsTheMdbNameWithSqliteContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("type");
        const QByteArray sqlite("SQLite format 3\0", 16);
        const QByteArray jet("\0\1\0\0Standard Jet DB\0", 20);
        QTest::newRow("Filemint's file") << "SHOP.Mdb" << sqlite << OwnType;
        QTest::newRow("name in another case") << "shop.MDB" << sqlite << OwnType;
        QTest::newRow("SQLite file of another name")
            << "shop.sqlite3" << sqlite << "application/vnd.sqlite3";
        QTest::newRow("Access file") << "legacy.mdb" << jet << "application/vnd.ms-access";
    }
    void ownTypeIsTheMdbNameWithSqliteContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(QString, type);
        const QString mime = m_work.filePath("share/mime");
        if (!QFile::exists(mime + "/mime.cache")) {
            QVERIFY(QDir().mkpath(mime + "/packages"));
            QVERIFY(QFile::copy(m_root + "/usr/share/mime/packages/" + AppId + ".xml",
                                mime + "/packages/" + AppId + ".xml"));
            const Run update = run(QStringLiteral("update-mime-database"), {mime});
            // It says the folder is not searched (true of its own process): fine, but no
            // complaint about the file.
            QVERIFY2(update.exitCode == 0 && !update.output.contains("error", Qt::CaseInsensitive)
                         && !update.output.contains("warning", Qt::CaseInsensitive),
                     qPrintable(update.output));
        }
        const QString file = m_work.filePath(name);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(head + QByteArray(4096, '\0'));
        out.close();
        // As a file manager asks GLib, in a process that sees both databases.
        QProcess gio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_DIRS", m_work.filePath("share") + ":/usr/share");
        env.insert("XDG_DATA_HOME", m_work.filePath("nothing"));
        gio.setProcessEnvironment(env);
        gio.start("gio", {"info", "-a", "standard::content-type", file});
        QVERIFY(gio.waitForFinished(30000));
        const QString answer = QString::fromUtf8(gio.readAllStandardOutput());
        QVERIFY2(answer.contains("standard::content-type: " + type + "\n"), qPrintable(answer));
    }

    void declaresWhatItNeedsToStart()
    {
        const Run depends = run(QStringLiteral("dpkg-deb"), {"-f", m_deb, "Depends"});
        QCOMPARE(depends.exitCode, 0);
        // Found by the library scan, and the window-system plugins and fonts it is not.
        for (const char *package :
             {"libqt6widgets6", "libqt6printsupport6", "libsqlite3-0", "libzint2.11",
              "qt6-qpa-plugins", "fonts-dejavu-core", "libqt6keychain1"})
            QVERIFY2(depends.output.contains(
                         QRegularExpression(QStringLiteral("\\b%1\\b").arg(package))),
                     qPrintable(depends.output));
    }

private:
    // Removes the package and the unpacked tree when the test object is destroyed.
    QTemporaryDir m_work;
    QString m_deb, m_root;
};

// No GUI application is made, so the test needs no display; QImage can read the icons without one.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
