// Other users' changes in the record window without a refresh: told by the notify trigger
// the program makes, or, where the user may not make it, read again when the window gets
// the focus back; never over what is being typed.
#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"

#include "engine/Database.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/LiveRecords.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest>

#include <optional>

using namespace fixtures;

class TestServerLive : public QObject
{
    Q_OBJECT

    std::optional<GuiTestFrame> gui;
    std::optional<ServerFixture> server;

    BoundTextBox *nameBox() { return Forms::get<Form5>().Text1[1]; }
    void browseAs(const QString &user)
    {
        CurrentPlace::setServerDatabase(engine::Database::open(server->uri(user)));
        CurrentPlace::setTable(QStringLiteral("Fruit"));
        commands::run(CommandId::Browse);
    }
    void otherUser(const QString &sql)
    {
        PgSession(server->socketFolder(), server->databaseName()).query(sql);
    }

private slots:
    void init()
    {
        REQUIRE_TEST_SERVER();
        gui.emplace();
        QVERIFY(gui->ready());
        server.emplace();
        engine::Database::open(server->uri())
            .createTable(table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"))}));
        otherUser(QStringLiteral("INSERT INTO \"Fruit\" (\"Name\") VALUES ('Apple'), ('Plum')"));
    }
    void cleanup()
    {
        server.reset();
        gui.reset();
    }

    void changesShowWithoutARefresh()
    {
        browseAs(QStringLiteral("filemint"));
        QCOMPARE(nameBox()->text(), QStringLiteral("Apple"));
        otherUser(
            QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Pear' WHERE \"Name\" = 'Apple'"));
        QTRY_COMPARE_WITH_TIMEOUT(nameBox()->text(), QStringLiteral("Pear"), 5000);
        // Deleted by the other user: the window moves on to what is left.
        otherUser(QStringLiteral("DELETE FROM \"Fruit\" WHERE \"Name\" = 'Pear'"));
        QTRY_COMPARE_WITH_TIMEOUT(nameBox()->text(), QStringLiteral("Plum"), 5000);
        // Added: the new record is among the window's.
        otherUser(QStringLiteral("INSERT INTO \"Fruit\" (\"Name\") VALUES ('Quince')"));
        QTRY_VERIFY_WITH_TIMEOUT(Forms::get<Form5>().Data1->recordset().knownCount() == 2, 5000);
        Forms::get<Form5>().Data1->moveLast();
        QCOMPARE(nameBox()->text(), QStringLiteral("Quince"));
    }

    // The notifications sent while the listening connection was down are missed: once it
    // is back, the record is read again anyway.
    void aLostListenerCatchesUp()
    {
        browseAs(QStringLiteral("filemint"));
        QCOMPARE(nameBox()->text(), QStringLiteral("Apple"));
        otherUser(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                 "WHERE datname = current_database() AND query LIKE 'LISTEN%'"));
        otherUser(QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Fig' WHERE \"Name\" = 'Apple'"));
        QTRY_COMPARE_WITH_TIMEOUT(nameBox()->text(), QStringLiteral("Fig"), 15000);
    }

    void typingIsNeverOverwritten()
    {
        browseAs(QStringLiteral("filemint"));
        nameBox()->setFocus();
        nameBox()->selectAll();
        QTest::keyClicks(nameBox(), QStringLiteral("Mine"));
        otherUser(
            QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Theirs' WHERE \"Name\" = 'Apple'"));
        QTest::qWait(500);
        QCOMPARE(nameBox()->text(), QStringLiteral("Mine"));
        QVERIFY(Forms::get<Form5>().Data1->hasPendingChanges());
    }

    // A user who may not make the trigger: the record is read again on coming back.
    void withoutTheTriggerTheFocusChecks()
    {
        const QString reader = QStringLiteral("fm_live_reader_")
            + QString::number(QCoreApplication::applicationPid());
        otherUser(QStringLiteral("CREATE ROLE %1 LOGIN").arg(reader));
        otherUser(QStringLiteral("GRANT SELECT ON \"Fruit\" TO %1").arg(reader));
        browseAs(reader);
        auto *live = Forms::get<Form5>().findChild<LiveRecords *>();
        QVERIFY(live);
        QVERIFY(!live->told());
        QCOMPARE(PgSession(server->socketFolder(), server->databaseName())
                     .value(QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgname = "
                                           "'filemint_notify'")),
                 QStringLiteral("0"));
        otherUser(
            QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Pear' WHERE \"Name\" = 'Apple'"));
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        elsewhere.setFocus();
        QTRY_VERIFY(elsewhere.hasFocus());
        Forms::get<Form5>().activateWindow();
        nameBox()->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(nameBox()->text(), QStringLiteral("Pear"), 5000);
        const QString folder = server->socketFolder();
        Forms::get<Form5>().unload();
        CurrentPlace::setDatabase(QString());
        server.reset();
        PgSession(folder, QStringLiteral("postgres"))
            .query(QStringLiteral("DROP ROLE IF EXISTS %1").arg(reader));
    }
};

QTEST_MAIN(TestServerLive)
#include "tst_serverlive.moc"
