// The user's rights on a server table: read when the table is chosen, commands the user
// may not use refused before their window opens, "read only" in the status bar. Roles of
// the test's own: one with SELECT only, one with everything but DELETE.
#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/PgSession.h"
#include "support/ScriptedMsgBox.h"
#include "support/ServerFixture.h"

#include "engine/Database.h"
#include "engine/History.h"
#include "exchange/windows/ImportCsvWindow.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace fixtures;

// The slots share one ServerFixture and two roles that differ only in their grants on "Parts",
// made once in initTestCase and dropped in cleanupTestCase. A test acts as one of them by opening
// server->uri(role). When no server is available, server stays empty, so a test needs
// REQUIRE_TEST_SERVER() ahead of its first server-> access.
class TestServerRights : public QObject
{
    Q_OBJECT

    std::optional<ServerFixture> server;
    QString reader, clerk;

    // Database first, table second: the table name is looked for in whatever database is current.
    // Calling it again with another role switches the rights inside the same running frame, as the
    // command test does when it goes from reader to clerk.
    void useAs(const QString &role)
    {
        CurrentPlace::setServerDatabase(engine::Database::open(server->uri(role)));
        CurrentPlace::setTable(QStringLiteral("Parts"));
    }

private slots:
    void initTestCase()
    {
        // Leaving here keeps server empty and creates no role; cleanupTestCase tests the same
        // optional and then has nothing to drop.
        if (!ServerFixture::unavailableReason().isEmpty())
            return;
        server.emplace();
        // PostgreSQL roles belong to the whole server, not to one database, so two runs against
        // one server would collide on fixed names. Process 4711 gets fm_reader_4711 and
        // fm_clerk_4711.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        reader = QStringLiteral("fm_reader_") + pid;
        clerk = QStringLiteral("fm_clerk_") + pid;
        // Made under the fixture's own user, who thereby owns it and needs no grant. The table has
        // to exist before the GRANT statements below can name it.
        engine::Database::open(server->uri()).createTable(table(QStringLiteral("Parts")));
        PgSession admin(server->socketFolder(), server->databaseName());
        // The names are the test's own digits and letters: no quoting needed.
        admin.query(QStringLiteral("CREATE ROLE %1 LOGIN").arg(reader));
        admin.query(QStringLiteral("CREATE ROLE %1 LOGIN").arg(clerk));
        admin.query(QStringLiteral("GRANT SELECT ON \"Parts\" TO %1").arg(reader));
        admin.query(QStringLiteral("GRANT SELECT, INSERT, UPDATE ON \"Parts\" TO %1").arg(clerk));
    }
    void cleanupTestCase()
    {
        if (!server)
            return;
        // The folder is copied out because reset() destroys the fixture that knows it. PostgreSQL
        // refuses to drop a role while a table still carries grants to it, hence the order: the
        // fixture goes first, the roles last.
        const QString folder = server->socketFolder(), database = server->databaseName();
        server.reset();
        PgSession admin(folder, QStringLiteral("postgres"));
        for (const QString &role : {reader, clerk})
            admin.query(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    }

    void rightsAsTheServerGrantsThem()
    {
        REQUIRE_TEST_SERVER();
        guarded([this] {
            using R = engine::TableRights;
            const QString parts = QStringLiteral("Parts");
            // The flags follow the grants in the order SELECT, INSERT, UPDATE, DELETE: SELECT
            // alone gives {true, false, false, false}, everything but DELETE {true, true, true,
            // false}. The owner's rights equal a default-made R, so an untouched TableRights
            // refuses nothing.
            QCOMPARE(engine::Database::open(server->uri()).tableRights(parts), R {});
            QCOMPARE(engine::Database::open(server->uri(reader)).tableRights(parts),
                     (R {true, false, false, false}));
            QCOMPARE(engine::Database::open(server->uri(clerk)).tableRights(parts),
                     (R {true, true, true, false}));
            QVERIFY(engine::Database::open(server->uri(reader)).tableRights(parts).readOnly());
        });
    }

    // A user who may change a table but not make tables in the schema (the server's default
    // for all but its owner), nor write the owner's history table: the changes are stored,
    // without history rows.
    void changesOfAUserWhoMayNotKeepHistoryAreStored()
    {
        REQUIRE_TEST_SERVER();
        PgSession admin(server->socketFolder(), server->databaseName());
        guarded([&] {
            engine::Database::open(server->uri())
                .createTable(table(QStringLiteral("Notes"), {text(QStringLiteral("Name"))}));
        });
        admin.query(QStringLiteral("GRANT SELECT, INSERT, UPDATE ON \"Notes\" TO %1").arg(clerk));
        // Opens the table afresh under the given role for one change. The test adds a single
        // record, so moveFirst() in the other branch finds that same record again, whoever is
        // editing.
        const auto store = [&](const QString &role, const QString &name, bool adding) {
            guarded([&] {
                engine::Recordset set = engine::Database::open(server->uri(role))
                                            .openRecordset(QStringLiteral("Notes"));
                if (adding) {
                    set.addNew();
                } else {
                    set.moveFirst();
                    set.edit();
                }
                set.setText(QStringLiteral("Name"), name);
                set.update();
            });
        };
        // Looks in pg_tables first, since PostgreSQL answers a SELECT from a missing table with an
        // error. With the table there, its rows are joined in the order of change_id: one change
        // by the owner reads "filemint change".
        const auto history = [&] {
            return admin.value(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = "
                                              "'filemint_history'"))
                    == u"1"
                ? admin.value(QStringLiteral("SELECT string_agg(user_name || ' ' || action, ',' "
                                             "ORDER BY change_id) FROM filemint_history WHERE "
                                             "table_name = 'Notes'"))
                : QStringLiteral("no table");
        };
        store(clerk, QStringLiteral("by the clerk"), true); // no history table to write
        QCOMPARE(history(), QStringLiteral("no table"));
        // The owner may create tables, so this change brings the history table into being. The
        // clerk's next change then meets a table that exists but is not the clerk's to write, a
        // different case from the first one.
        store(QStringLiteral("filemint"), QStringLiteral("by the owner"), false);
        store(clerk, QStringLiteral("again by the clerk"), false); // the owner's table
        QCOMPARE(admin.value(QStringLiteral("SELECT string_agg(\"Name\", ',') FROM \"Notes\"")),
                 QStringLiteral("again by the clerk"));
        // Three changes were stored but one history row exists: neither of the clerk's left any,
        // and neither failed for want of it.
        QCOMPARE(history(), QStringLiteral("filemint change"));
        guarded([&] { // the owner's rows are not the clerk's to read or take back
            const engine::Database db = engine::Database::open(server->uri(clerk));
            QVERIFY(!engine::History::last(db, QStringLiteral("Notes")));
            QVERIFY(engine::History::deleted(db, QStringLiteral("Notes")).isEmpty());
        });
    }

    void commandsRefusedBeforeAnythingIsTyped()
    {
        REQUIRE_TEST_SERVER();
        GuiTestFrame gui;
        QVERIFY(gui.ready());
        guarded([&] { useAs(reader); });
        QVERIFY2(gui.frame().databasePanel().endsWith(QStringLiteral(" - Parts - read only")),
                 qPrintable(gui.frame().databasePanel()));
        {
            // The block ends this script before the import starts. The three refusals are listed
            // in the order in which the commands run.
            ScriptedMsgBox boxes;
            const QString refused = QStringLiteral("You may not change this table");
            boxes.expect(refused, QStringLiteral("Add Record"));
            boxes.expect(refused, QStringLiteral("Change Records"));
            boxes.expect(refused, QStringLiteral("Delete Record"));
            commands::run(CommandId::AddRecord);
            commands::run(CommandId::ChangeRecords);
            commands::run(CommandId::DeleteRecord);
        }
        {
            // An import may still make a new table: only adding to this one is closed.
            QTemporaryDir dir;
            const QString csv = dir.filePath(QStringLiteral("parts.csv"));
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Name\nBolt\n");
            // Closing flushes QFile's buffer; the import opens the file by name and would
            // otherwise find it empty.
            file.close();
            filedialog::setFileDialogHandler([&](filedialog::Purpose, const QString &,
                                                 const QString &, const QString &) { return csv; });
            commands::run(CommandId::ImportCsv);
            // The handler refers to csv, which lives in this block alone, so it has to be taken
            // out before the block ends.
            filedialog::setFileDialogHandler({});
            ImportCsvWindow *window = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *import = qobject_cast<ImportCsvWindow *>(w))
                    window = import;
            QVERIFY(window);
            const auto *existing = window->findChild<QRadioButton *>("ExistingTableOption");
            const auto *fresh = window->findChild<QRadioButton *>("NewTableOption");
            QVERIFY(existing && fresh);
            QVERIFY(!existing->isEnabled());
            QVERIFY(fresh->isChecked());
            QVERIFY2(existing->text().endsWith(QStringLiteral("(you may not add records to it)")),
                     qPrintable(existing->text()));
            window->close();
        }
        // Asked through ifLoaded: the window may never have been made, and that counts as not
        // opened too.
        const Form5 *record = FormRegistry::instance().ifLoaded<Form5>();
        QVERIFY(!record || record->isHidden());
        // Browsing is what the reader may do: the boxes take no typing.
        commands::run(CommandId::Browse);
        QVERIFY(Forms::get<Form5>().isVisible());
        QVERIFY(Forms::get<Form5>().Text1[1]->isReadOnly());
        // Unloaded before the role changes, so that the visible record window checked at the end
        // is the one Add Record opened and not this one left from browsing.
        Forms::get<Form5>().unload();

        // Without DELETE only deleting is refused, with the right that is missing.
        guarded([&] { useAs(clerk); });
        QVERIFY2(gui.frame().databasePanel().endsWith(QStringLiteral(" - Parts")),
                 qPrintable(gui.frame().databasePanel()));
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("You may not delete records of this table"),
                         QStringLiteral("Delete Record"));
            commands::run(CommandId::DeleteRecord);
        }
        // INSERT is granted, so no box is scripted here and the window opens ready for a new
        // record.
        commands::run(CommandId::AddRecord);
        QVERIFY(Forms::get<Form5>().isVisible());
        QVERIFY(Forms::get<Form5>().Data1->isAddingNew());
    }
};

QTEST_MAIN(TestServerRights)
#include "tst_serverrights.moc"
