/*
 * Holds the checks that run before a command goes ahead and the reading and checking of a record's
 * fields. The guards look at the shared state and show a message when a database or table is
 * missing. The field functions work out whether a record source is a plain table or a join of the
 * current table, and fetch the definitions from the engine accordingly. Typed values are checked
 * in place, in arrays that run parallel by field slot.
 */
#include "CommonProcedures.h"

#include "engine/Database.h"
#include "engine/FieldValues.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <algorithm>

bool DatabaseGuard(GuardText text)
{
    if (!appState().CurrentDatabase.isEmpty())
        return true;
    MsgBox(text == GuardText::WithBang
               ? QCoreApplication::translate("CommonProcedures", "Must Choose DataBase !")
               : QCoreApplication::translate("CommonProcedures", "Must Choose DataBase"),
           MsgBoxStyle::Notice, QCoreApplication::translate("CommonProcedures", "No DataBase"));
    return false;
}

bool TableGuard(GuardText text)
{
    if (!appState().RecordSource.isEmpty())
        return true;
    MsgBox(text == GuardText::WithBang
               ? QCoreApplication::translate("CommonProcedures", "Must Choose Table !")
               : QCoreApplication::translate("CommonProcedures", "Must Choose Table"),
           MsgBoxStyle::Notice, QCoreApplication::translate("CommonProcedures", "No Table"));
    return false;
}

bool DatabaseAndTableGuard(GuardText text)
{
    // The && stops at the first failure, so a user with neither database nor table sees one
    // message, not two.
    return DatabaseGuard(text) && TableGuard(text);
}

bool BrowseGuard()
{
    const AppState &s = appState();
    if (!s.CurrentDatabase.isEmpty() && !s.RecordSource.isEmpty())
        return true;
    MsgBox(QCoreApplication::translate("CommonProcedures", "Must Choose Table !"),
           MsgBoxStyle::Notice, QCoreApplication::translate("CommonProcedures", "No Table"));
    return false;
}

std::optional<engine::Database::JoinDef> JoinOfCurrentTable(const QString &recordSource)
{
    auto join = engine::Database::parseJoin(recordSource);
    // A join that starts from another table counts as no join here; the comparison ignores case,
    // so "customers" still matches a current table "Customers".
    if (!join || join->table.compare(appState().CurrentTable, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return join;
}

QList<engine::FieldDef> RecordSourceFields(const QString &database, const QString &recordSource)
{
    const engine::Database db = engine::Database::open(database);
    if (const auto join = JoinOfCurrentTable(recordSource))
        return db.joinFields(*join);
    // A source that is no such join, a look-up for instance, shows the current table's own fields;
    // the text of recordSource is not used for them.
    return db.fieldDefs(appState().CurrentTable);
}

void LoadFieldNames(const QString &database,
                    const QString &recordSource,
                    std::array<QString, AppState::FieldSlots> &names,
                    qint16 &upperBound)
{
    // The guards look at the arguments, not the state: callers may pass other values.
    if (database.isEmpty()) {
        MsgBox(QCoreApplication::translate("CommonProcedures", "Must Choose DataBase !"),
               MsgBoxStyle::Notice, QCoreApplication::translate("CommonProcedures", "No DataBase"));
        // On this return, as on the next, names and upperBound keep what the caller passed in.
        return;
    }
    if (recordSource.isEmpty()) {
        MsgBox(QCoreApplication::translate("CommonProcedures", "Must Choose Table !"),
               MsgBoxStyle::Notice, QCoreApplication::translate("CommonProcedures", "No Table"));
        return;
    }
    const QList<engine::FieldDef> fields = RecordSourceFields(database, recordSource);
    // A table wider than the slots keeps its first 49 names rather than overrunning.
    const int count = std::min<int>(int(fields.size()), AppState::FieldSlots);
    // Three fields give 2, and a source without fields gives -1. Slots above the bound are not
    // cleared, so callers must read names no further than upperBound.
    upperBound = qint16(count - 1);
    for (int i = 0; i < count; ++i)
        names[size_t(i)] = fields[i].name;
}

bool ValidateFieldValues(const std::array<qint16, AppState::FieldSlots> &types,
                         const std::array<QString, AppState::FieldSlots> &names,
                         std::array<QVariant, AppState::FieldSlots> &values,
                         qint16 &index,
                         qint16 count)
{
    const qint16 last = std::min<qint16>(count, AppState::FieldSlots);
    // index is the caller's own variable, so returning from inside the loop leaves it at the
    // rejected field.
    for (index = 0; index < last; ++index) {
        QVariant &value = values[size_t(index)];
        bool rejected = false;
        if (engine::values::isNumeric(types[size_t(index)])) {
            // A variant holding an empty text is not null, so the two cases are tested separately;
            // both end as the number 0. With "" and "abc" in two numeric fields, the first has
            // already become 0 when the second is rejected with index 1.
            if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
                value = 0;
            else if (value.isNull())
                value = 0;
            // Only texts need parsing: a value that is already a number, including the 0 just put
            // in, passes.
            if (value.typeId() == QMetaType::QString)
                rejected = !engine::values::isValidNumber(value.toString());
        } else if (types[size_t(index)] == engine::Date) {
            const QString text = value.toString();
            // An empty date is accepted and, unlike an empty number, left as it is.
            rejected = !text.isEmpty() && !engine::values::isValidDate(text);
        }
        if (rejected) {
            QString text = QCoreApplication::translate(
                               "CommonProcedures", "The Data in field  '%1' Is of the wrong type")
                               .arg(names[size_t(index)]);
            // A date box says on a line of its own which forms it takes.
            if (types[size_t(index)] == engine::Date)
                text += QLatin1Char('\n') + DateFormsText();
            MsgBox(text, MsgBoxStyle::Notice,
                   QCoreApplication::translate("CommonProcedures", "Type MisMatch"));
            return false;
        }
    }
    index = count;
    return true;
}

QString DateFormsText()
{
    // A day above 12 shows which part is the day and which the month.
    const QDateTime example(QDate(2026, 12, 31), QTime(0, 0), Qt::UTC);
    return QCoreApplication::translate("CommonProcedures",
                                       "Dates are typed as %1 (%2) or as 2026-12-31")
        .arg(engine::values::formatDate(example), engine::values::shortDateFormat());
}
