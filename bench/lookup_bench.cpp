// A look-up field's drop-down on a big other table, through the record window's data
// control and bound box off screen: each keystroke until the list shows its matches. See
// README.md.
#include "BenchSupport.h"
#include "engine/Database.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/data/LookupChoices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Number of missed targets; main turns it into the exit status.
int over = 0;

void reportMs(const char *name, double ms, double target)
{
    over += ms > target;
    std::printf("%s: %.1f ms (target %.0f ms)\n", name, ms, target);
    std::fflush(stdout);
}

// Makes a Customers table of the given size and an Orders table with one record, whose Customer
// field looks its text up in Customers.
void build(const QString &file, int records)
{
    engine::Database::create(file, QLatin1String(engine::Database::GeneralCollatingOrder));
    engine::Database db = engine::Database::open(file);
    const auto field = [](const char *name, qint16 type, qint16 size, qint32 attributes) {
        return engine::FieldDef {QLatin1String(name), type, size, attributes};
    };
    engine::TableDef customers;
    customers.name = QStringLiteral("Customers");
    customers.fields = {field("ID", engine::Long, 4, engine::AutoIncrement),
                        field("Name", engine::Text, 40, engine::Updatable)};
    db.createTable(customers);
    // The field list is passed without ID, so index 0 in the appender is Name.
    engine::RecordAppender appender(db, customers.name, customers.fields.mid(1));
    // All rows are stored within one transaction.
    appender.transaction([&] {
        for (int i = 0; i < records; ++i) {
            // The two names cycle at different steps, and the running number at the end keeps each
            // full name unique.
            appender.set(0,
                         QStringLiteral("%1 %2 %3")
                             .arg(QLatin1String(bench::Surnames[(i * 7) % bench::SurnameCount]),
                                  QLatin1String(bench::Forenames[i % bench::ForenameCount]))
                             .arg(i));
            appender.store();
        }
    });
    engine::TableDef orders;
    orders.name = QStringLiteral("Orders");
    // The field holds a customer's number, while lookupShow names the column whose text is shown
    // for it.
    engine::FieldDef customer = field("Customer", engine::Long, 4, engine::Updatable);
    customer.lookupTable = customers.name;
    customer.lookupShow = QStringLiteral("Name");
    orders.fields = {field("ID", engine::Long, 4, engine::AutoIncrement), customer};
    db.createTable(orders);
    engine::Recordset rs = db.openRecordset(orders.name);
    // One order pointing at customer 1 is enough: it gives the box a text, which main checks
    // before typing.
    rs.addNew();
    rs.setValue(QStringLiteral("Customer"), 1);
    rs.update();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Orders.Mdb"));
    build(file, records);

    // The window is declared before its children, so they are destroyed first and take themselves
    // off it; otherwise the window would delete objects that live on the stack.
    QWidget window;
    window.resize(600, 400);
    DataControl data(&window);
    BoundTextBox box(&window);
    box.setGeometry(10, 10, 300, 24);
    box.setDataSource(&data);
    box.setDataField(QStringLiteral("Customer"));
    window.show();
    data.setDatabaseName(file);
    data.setRecordSource(QStringLiteral("Orders"));
    QElapsedTimer opening;
    opening.start();
    data.refresh();
    const double openMs = double(opening.nsecsElapsed()) / 1e6;
    LookupChoices *choices = data.lookupFor(&box);
    // Without a look-up there would be no matches to wait for below, so the run stops here with
    // status 2.
    if (!choices || box.text().isEmpty()) {
        std::fprintf(stderr, "the look-up box is not bound\n");
        return 2;
    }
    std::printf("records %d; open with the choices read: %.1f ms (the record window's "
                "Browse, not a target)\n",
                records, openMs);
    // The box still shows the order's customer. It is emptied, and the events that follow are
    // handled, before the first key is timed.
    box.setFocus();
    box.selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&box, &del);
    app.processEvents();

    double worst = 0;
    QString typed;
    // Types "Wilson Pet" one key at a time, each added to what is already there. Every prefix must
    // match some customer, because the wait below ends only when there is a match.
    for (const char *key : {"W", "i", "l", "s", "o", "n", " ", "P", "e", "t"}) {
        const QString text = QLatin1String(key);
        typed += text;
        // The key code is 0 because the line edit inserts the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(&box, &press);
        // The answer is there once the popup shows the matches it found.
        while (!(box.completer()->popup()->isVisible() && box.completer()->completionCount() > 0))
            app.processEvents();
        app.processEvents(); // the popup's own layout and paint
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // The slowest key is judged, not the average, so one slow look-up is enough to miss the
        // target.
        worst = std::max(worst, ms);
        std::printf("  \"%s\": %d matches, %.2f ms\n", qPrintable(typed),
                    box.completer()->completionCount(), ms);
    }
    reportMs("type-ahead, slowest keystroke", worst, 50);
    // Status 1 means that the target was missed, 2 that the box was never bound.
    return over ? 1 : 0;
}
