// Another user's program on the same database: its own process and engine connection,
// driven one command a line on standard input, one answer a line on standard output:
// "ok" (with a value after a blank for get and count) or "error NUMBER TEXT".
//
//   table SOURCE | first | next | last | edit | add | set FIELD=TEXT | update | cancel
//   delete | get FIELD | count | addmany N PREFIX (N records, each its own save)
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace engine;

namespace {

QString run(Database &db, Recordset &rs, const QString &line)
{
    const QString command = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    if (command == u"table")
        rs = db.openRecordset(rest);
    else if (command == u"first")
        rs.moveFirst();
    else if (command == u"next")
        rs.moveNext();
    else if (command == u"last")
        rs.moveLast();
    else if (command == u"edit")
        rs.edit();
    else if (command == u"add")
        rs.addNew();
    else if (command == u"set")
        rs.setText(rest.section(u'=', 0, 0), rest.section(u'=', 1));
    else if (command == u"update")
        rs.update();
    else if (command == u"cancel")
        rs.cancelUpdate();
    else if (command == u"delete")
        rs.deleteCurrent();
    else if (command == u"get")
        return QStringLiteral("ok ") + rs.text(rest);
    else if (command == u"count")
        return QStringLiteral("ok %1").arg(rs.recordCount());
    else if (command == u"addmany") {
        const int count = rest.section(u' ', 0, 0).toInt();
        const QString prefix = rest.section(u' ', 1);
        for (int i = 0; i < count; ++i) {
            rs.addNew();
            rs.setText(QStringLiteral("Name"), prefix + QString::number(i));
            rs.update();
        }
    } else
        return QStringLiteral("error 0 unknown command ") + command;
    return QStringLiteral("ok");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream in(stdin), out(stdout);
    Database db;
    Recordset rs;
    auto answer = [&](const QString &text) {
        out << text << Qt::endl; // flushed: the test waits for each line
    };
    try {
        db = Database::open(args.value(1));
        answer(QStringLiteral("ok"));
    } catch (const EngineError &e) {
        answer(QStringLiteral("error %1 %2").arg(e.number()).arg(e.text()));
    }
    QString line;
    while (in.readLineInto(&line)) {
        try {
            answer(run(db, rs, line));
        } catch (const EngineError &e) {
            answer(QStringLiteral("error %1 %2")
                       .arg(e.number())
                       .arg(QString(e.text()).replace(u'\n', u' ')));
        }
    }
    return 0;
}
