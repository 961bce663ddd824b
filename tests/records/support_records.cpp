#include "support_records.h"

#include "platform/engine/Database.h"
#include "platform/engine/FieldValues.h"
#include "platform/engine/Recordset.h"
#include "shell/AppState.h"

namespace recordsfixture {

engine::FieldDef text(const QString &name, qint16 size)
{
    return engine::FieldDef{name, engine::Text, size, engine::Updatable};
}

engine::FieldDef field(const QString &name, qint16 type)
{
    return engine::FieldDef{name, type, engine::values::storageSize(type), engine::Updatable};
}

engine::TableDef table(const QString &name, const QList<engine::FieldDef> &fields)
{
    engine::TableDef def;
    def.name = name;
    def.fields << engine::FieldDef{QStringLiteral("ID"), engine::Long, 4,
                                   engine::AutoIncrement | engine::Updatable};
    def.fields << fields;
    return def;
}

engine::TableDef wideTable(const QString &name, int count)
{
    QList<engine::FieldDef> fields;
    for (int i = 1; i < count; ++i)
        fields << text(QStringLiteral("F%1").arg(i), 20);
    return table(name, fields);
}

void createDatabase(const QString &file, const QList<engine::TableDef> &tables)
{
    engine::Database::create(file, QString::fromLatin1(engine::Database::GeneralCollatingOrder));
    engine::Database db = engine::Database::open(file);
    for (const engine::TableDef &def : tables)
        db.createTable(def);
}

void addRecord(const QString &file, const QString &table, const QList<QPair<QString, QString>> &values)
{
    engine::Database db = engine::Database::open(file);
    engine::Recordset rs = db.openRecordset(table);
    rs.addNew();
    for (const auto &[name, value] : values)
        rs.setText(name, value);
    rs.update();
}

QStringList column(const QString &file, const QString &source, const QString &field)
{
    engine::Database db = engine::Database::open(file);
    engine::Recordset rs = db.openRecordset(source);
    QStringList out;
    if (rs.bof() && rs.eof())
        return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(field);
    return out;
}

void chooseTable(const QString &file, const QString &tableName)
{
    AppState &s = appState();
    s.CurrentDatabase = file;
    s.CurrentTable = tableName;
    s.RecordSource = tableName;
    const QList<engine::FieldDef> defs = engine::Database::open(file).fieldDefs(tableName);
    s.FieldCount = qint16(qMin<qsizetype>(defs.size(), 48));
    for (int i = 0; i < s.FieldCount; ++i) {
        s.FieldNames[i] = defs[i].name;
        s.FieldSizes[i] = defs[i].size;
        s.FieldTypes[i] = defs[i].type;
    }
}

void createPeople(const QString &file)
{
    createDatabase(file, {table(QStringLiteral("People"),
                                {text(QStringLiteral("Name"), 30), text(QStringLiteral("City"), 30),
                                 field(QStringLiteral("Age"), engine::Integer),
                                 field(QStringLiteral("Salary"), engine::Currency),
                                 field(QStringLiteral("Born"), engine::Date)})});
    const QList<QStringList> rows = {
        {"Smith", "London", "34", "1200.50", "1990-03-14"},
        {"smythe", "Leeds", "27", "950", "1997-07-01"},
        {"O'Brien", "Dublin", "45", "2000.25", "1979-11-30"},
        {"Jones", "Bath", "34", "1200.5", "1990-03-15"},
        {"Brown", "London", "61", "3100", "1963-01-02"},
        {"Asmith", "York", "19", "400", "2005-12-24"},
    };
    for (const QStringList &r : rows)
        addRecord(file, QStringLiteral("People"),
                  {{"Name", r[0]}, {"City", r[1]}, {"Age", r[2]}, {"Salary", r[3]}, {"Born", r[4]}});
}

} // namespace recordsfixture
