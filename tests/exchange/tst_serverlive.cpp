// Other users' changes in the record window without a refresh: told by the notify trigger
// the program makes, or, where the user may not make it, read again when the window gets
// the focus back; never over what is being typed.
#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/PgSession.h"
#include "support/PrivateServer.h"
#include "support/ScriptedMsgBox.h"
#include "support/ServerFixture.h"

#include "engine/Database.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/LiveRecords.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <atomic>
#include <optional>
#include <thread>

using namespace fixtures;

class TestServerLive : public QObject
{
    Q_OBJECT

    std::optional<GuiTestFrame> gui;
    std::optional<ServerFixture> server;

    void fill()
    {
        engine::Database::open(server->uri())
            .createTable(table(QStringLiteral("Fruit"),
                               {text(QStringLiteral("Name")), text(QStringLiteral("Colour"))}));
        otherUser(QStringLiteral("INSERT INTO \"Fruit\" (\"Name\") VALUES ('Apple'), ('Plum')"));
    }
    BoundTextBox *nameBox() { return Forms::get<Form5>().Text1[1]; }
    BoundTextBox *colourBox() { return Forms::get<Form5>().Text1[2]; }
    void type(BoundTextBox *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QString stored()
    {
        return PgSession(server->socketFolder(), server->databaseName())
            .value(QStringLiteral("SELECT string_agg(\"Name\" || '/' || coalesce(\"Colour\", ''), "
                                  "',' ORDER BY \"ID\") FROM \"Fruit\""));
    }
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
        fill();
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

    // The server stopped as in a crash and started again: what changed meanwhile shows once
    // the window is connected again.
    void aRestartedServerIsCaughtUp()
    {
        PrivateServer own;
        REQUIRE_SERVER(own.unavailableReason());
        server.emplace(own.socketFolder());
        fill();
        browseAs(QStringLiteral("filemint"));
        QCOMPARE(nameBox()->text(), QStringLiteral("Apple"));
        own.stop(QStringLiteral("immediate"));
        own.start();
        otherUser(QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Fig' WHERE \"Name\" = 'Apple'"));
        QTRY_COMPARE_WITH_TIMEOUT(nameBox()->text(), QStringLiteral("Fig"), 20000);
        Forms::get<Form5>().unload();
        CurrentPlace::setDatabase(QString());
        server.reset();
    }

    // Typed into one field while another user changed another: both kept, without asking.
    void changesToOtherFieldsAreMerged()
    {
        browseAs(QStringLiteral("filemint"));
        type(colourBox(), QStringLiteral("Red"));
        otherUser(
            QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Pear' WHERE \"Name\" = 'Apple'"));
        ScriptedMsgBox boxes;
        QVERIFY(Forms::get<Form5>().Data1->updateRecord());
        QCOMPARE(stored(), QStringLiteral("Pear/Red,Plum/"));
        QCOMPARE(nameBox()->text(), QStringLiteral("Pear"));
        QCOMPARE(CurrentPlace::message(),
                 QStringLiteral("Merged with another user's change to Name"));
    }

    // Both changed the same field: the save asks, showing both values and the one they
    // started from, and stores the choice; Cancel goes back to the typing.
    void theSameFieldAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("mine") << int(MsgBoxAnswer::Yes) << QStringLiteral("Mine/Red,Plum/");
        QTest::newRow("theirs") << int(MsgBoxAnswer::No) << QStringLiteral("Theirs/Red,Plum/");
        QTest::newRow("back to typing")
            << int(MsgBoxAnswer::Cancel) << QStringLiteral("Theirs/,Plum/");
    }
    void theSameFieldAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, after);
        browseAs(QStringLiteral("filemint"));
        type(nameBox(), QStringLiteral("Mine"));
        type(colourBox(), QStringLiteral("Red"));
        otherUser(
            QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Theirs' WHERE \"Name\" = 'Apple'"));
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("Name was changed by another user while you typed.\n\n"
                                        "Yours: Mine\nTheirs: Theirs\nBoth started from: Apple\n\n"
                                        "Yes keeps yours, No keeps theirs, Cancel goes back to "
                                        "your typing."),
                         QStringLiteral("Filemint"), answer);
            QCOMPARE(Forms::get<Form5>().Data1->updateRecord(), answer != MsgBoxAnswer::Cancel);
        }
        QCOMPARE(stored(), after);
        if (answer == MsgBoxAnswer::Cancel) {
            QCOMPARE(nameBox()->text(), QStringLiteral("Mine"));
            QVERIFY(Forms::get<Form5>().Data1->hasPendingChanges());
            Forms::get<Form5>().Data1->cancelEdits();
        } else {
            QCOMPARE(nameBox()->text(), after.section(QLatin1Char('/'), 0, 0));
        }
    }

    // The window and another program saving the same record as fast as they can, both
    // checking the row version: in the other program's field, or in the same field as
    // "window's count-other's count". Every conflict is merged or asked (and answered No,
    // keeping theirs), so each count ends at the saves it acknowledged: no update is lost.
    void twoUsersAtFullSpeed_data()
    {
        QTest::addColumn<bool>("sameField");
        QTest::newRow("different fields") << false;
        QTest::newRow("same field") << true;
    }
    void twoUsersAtFullSpeed()
    {
        QFETCH(bool, sameField);
        otherUser(QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = '0-0', \"Colour\" = '0'"));
        browseAs(QStringLiteral("filemint"));
        QCOMPARE(nameBox()->text(), QStringLiteral("0-0"));
        std::atomic<bool> stop {false};
        std::atomic<int> otherSaves {0};
        const QString folder = server->socketFolder(), database = server->databaseName();
        std::thread other([&] {
            PgSession session(folder, database);
            while (!stop) {
                const QList<QStringList> now = session.query(
                    QStringLiteral("SELECT \"Name\", xmin::text FROM \"Fruit\" WHERE \"ID\" = 1"));
                const QStringList counts = now[0][0].split(QLatin1Char('-'));
                const QString next = sameField
                    ? QStringLiteral("%1-%2").arg(counts[0]).arg(counts[1].toInt() + 1)
                    : QStringLiteral("0-%1").arg(counts[1].toInt() + 1);
                if (!session
                         .query(
                             QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = $1 WHERE \"ID\" = 1 "
                                            "AND xmin = $2::text::xid RETURNING 1"),
                             {next, now[0][1]})
                         .isEmpty())
                    ++otherSaves;
            }
        });
        const auto finish = [&] {
            stop = true;
            if (other.joinable())
                other.join();
            setMsgBoxHandler({});
        };
        const auto finishAnyway = qScopeGuard(finish);
        int mine = 0, asked = 0, merged = 0, saves = 0;
        QStringList unexpected;
        setMsgBoxHandler([&](const QString &text, int, const QString &) {
            // However often the other program writes, the save merges or asks: a refusal
            // ("Error # 3013", outrun) is a fault.
            if (!text.startsWith(QLatin1String("Name was changed by another user")))
                unexpected.append(text);
            ++asked;
            return int(MsgBoxAnswer::No);
        });
        QElapsedTimer clock;
        clock.start();
        // A few seconds here; FILEMINT_TWO_USERS_MS=60000 runs the minute by hand.
        const int runMs = qEnvironmentVariableIsSet("FILEMINT_TWO_USERS_MS")
            ? qEnvironmentVariableIntValue("FILEMINT_TWO_USERS_MS")
            : 2000;
        // Outrun often, the window may store little in the time: it goes on (20 s at most)
        // until enough of its saves, merged or asked, are there to count.
        const auto enough = [&] { return saves > 10 && (sameField ? asked > 0 : merged > 0); };
        while (clock.elapsed() < runMs || (!enough() && clock.elapsed() < 20000)) {
            QCoreApplication::processEvents();
            DataControl &data = *Forms::get<Form5>().Data1;
            if (data.hasPendingChanges())
                data.cancelEdits();
            BoundTextBox *box = sameField ? nameBox() : colourBox();
            const QString shown = box->text();
            const QString typed = sameField
                ? QStringLiteral("%1-%2")
                      .arg(shown.section(QLatin1Char('-'), 0, 0).toInt() + 1)
                      .arg(shown.section(QLatin1Char('-'), 1))
                : QString::number(shown.toInt() + 1);
            const int askedBefore = asked;
            CurrentPlace::showMessage(QString());
            type(box, typed);
            if (!data.updateRecord())
                continue;
            ++saves;
            if (asked == askedBefore)
                ++mine;
            if (CurrentPlace::message().startsWith(QLatin1String("Merged")))
                ++merged;
            data.showCurrentRecord();
        }
        finish();
        QVERIFY2(
            unexpected.isEmpty(),
            qPrintable(
                QStringLiteral("%1 times: %2").arg(unexpected.size()).arg(unexpected.value(0))));
        const QString stored = PgSession(folder, database)
                                   .value(QStringLiteral("SELECT \"Name\" || '/' || \"Colour\" "
                                                         "FROM \"Fruit\" WHERE \"ID\" = 1"));
        const QString expected = sameField
            ? QStringLiteral("%1-%2/0").arg(mine).arg(otherSaves.load())
            : QStringLiteral("0-%1/%2").arg(otherSaves.load()).arg(saves);
        QVERIFY2(stored == expected,
                 qPrintable(QStringLiteral("%1, not %2 (%3 saves, %4 asked, %5 merged)")
                                .arg(stored, expected)
                                .arg(saves)
                                .arg(asked)
                                .arg(merged)));
        qInfo("%d saves (%d asked, %d merged); the other program's saves %d", saves, asked, merged,
              otherSaves.load());
        QVERIFY(saves > 10 && otherSaves > 10);
        QVERIFY(sameField ? asked > 0 : merged > 0);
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
