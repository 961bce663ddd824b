/*
 * Works out how a table gets from its current definition to a requested one, and converts single
 * values between field types. The planner only reads its inputs: it throws at the first rule the
 * request breaks, and otherwise returns a plan that sorts fields into kept, added and removed, and
 * indexes into dropped and new. The plan's own queries then tell whether the table must be
 * rebuilt, which fields are merely renamed, or whether there is nothing to do. Value conversion
 * uses no plan state and reports a value that does not fit by its result instead of an exception.
 */
#include "TableChange.h"

#include <QCoreApplication>

#include "EngineError.h"
#include "FieldValues.h"

namespace engine {

// Removed, reordered or retyped fields force a rebuild; renames, fields added at the end and index
// changes alone do not.
bool TableChangePlan::needsRebuild() const
{
    if (!removed.isEmpty() || reordered)
        return true;
    for (const Kept &k : kept)
        if (k.retyped)
            return true;
    return false;
}

// Pairs run from old name to new name. The new one is looked up by position in the plan's copy of
// the change, so that copy must keep its field order.
QList<std::pair<QString, QString>> TableChangePlan::renames() const
{
    QList<std::pair<QString, QString>> out;
    for (const Kept &k : kept)
        if (k.renamed)
            out.append({k.was.name, change.fields[k.to].def.name});
    return out;
}

// Retyped, removed and reordered fields are caught through needsRebuild(), which leaves additions,
// indexes and renames to test here.
bool TableChangePlan::changesNothing() const
{
    if (needsRebuild() || !added.isEmpty() || !droppedIndexes.isEmpty() || !newIndexes.isEmpty())
        return false;
    for (const Kept &k : kept)
        if (k.renamed)
            return false;
    return true;
}

namespace {

// A new definition that every stored value of the old one fits without a look.
bool alwaysFits(const FieldDef &was, const FieldDef &now)
{
    // With the type unchanged only a shorter Text can fail: size 50 to 80 fits, 80 to 50 does not.
    if (was.type == now.type)
        return was.type != Text || now.size >= was.size;
    switch (now.type) {
    case Memo:
        return was.type == Text;
    case Long:
        return (was.type == Integer || was.type == Byte || was.type == Boolean) && was.size <= 4;
    case Integer:
        return was.type == Byte || was.type == Boolean;
    // A double holds whole numbers exactly only up to 2^53, so a Long of size above 4 is not taken
    // as fitting.
    case Double:
        return was.type == Single || was.type == Integer || was.type == Byte
            || (was.type == Long && was.size <= 4);
    default:
        return false;
    }
}

} // namespace

namespace rules {

TableChangePlan planChange(const TableDef &current,
                           const TableChange &change,
                           const NameCheck &checkName,
                           const SameName &sameName)
{
    TableChangePlan plan;
    plan.table = current.name;
    plan.change = change;
    plan.before = current.fields;
    if (change.fields.isEmpty())
        throw EngineError(ErrorCode::NoFields, current.name);

    // Gives the position in current.fields, which serves both to mark the field as used and to
    // test the order.
    auto oldIndex = [&](const QString &name) {
        for (int i = 0; i < current.fields.size(); ++i)
            if (sameName(current.fields[i].name, name))
                return i;
        return -1;
    };
    QList<bool> used(current.fields.size(), false);
    int lastOld = -1;
    for (int i = 0; i < change.fields.size(); ++i) {
        const TableChange::Field &f = change.fields[i];
        checkName(f.def.name, QT_TRANSLATE_NOOP("EngineError", "Field"));
        for (int j = 0; j < i; ++j)
            if (sameName(change.fields[j].def.name, f.def.name))
                throw EngineError(
                    ErrorCode::DuplicateFieldName,
                    QCoreApplication::translate("EngineError", "Field: %1").arg(f.def.name));
        if (f.from.isEmpty()) {
            if (f.def.isAutoIncrement())
                throw EngineError(ErrorCode::InvalidFieldType,
                                  QCoreApplication::translate(
                                      "EngineError", "Field: %1 (a table has one counter field)")
                                      .arg(f.def.name));
            plan.added.append(i);
            continue;
        }
        const int k = oldIndex(f.from);
        // A used field is refused as well, so two new fields cannot both claim the same old one.
        if (k < 0 || used[k])
            throw EngineError(ErrorCode::FieldNotFound,
                              QCoreApplication::translate("EngineError", "Field: %1").arg(f.from));
        used[k] = true;
        // Old positions must rise in the new order. Fields A, B, C requested as A, C, B give 0, 2,
        // 1, and 1 < 2 marks a reorder; leaving out B gives 0, 2, which does not.
        if (k < lastOld)
            plan.reordered = true;
        lastOld = k;
        const FieldDef &was = current.fields[k];
        TableChangePlan::Kept kept;
        kept.to = i;
        kept.was = was;
        // Compared exactly, not through sameName, so a new spelling that sameName accepts as equal
        // still counts as a rename.
        kept.renamed = was.name != f.def.name;
        const bool sizeMatters = f.def.type == Text;
        kept.retyped = was.type != f.def.type || (sizeMatters && was.size != f.def.size);
        // Together with the refusal to remove it below, this keeps an existing counter field in
        // the table with its type; only its name and place may change.
        if (was.isAutoIncrement() && (kept.retyped || !f.def.isAutoIncrement()))
            throw EngineError(ErrorCode::InvalidFieldType,
                              QCoreApplication::translate(
                                  "EngineError", "Field: %1 (the counter field keeps its type)")
                                  .arg(was.name));
        if (!was.isAutoIncrement() && f.def.isAutoIncrement())
            throw EngineError(ErrorCode::InvalidFieldType,
                              QCoreApplication::translate(
                                  "EngineError", "Field: %1 (a table has one counter field)")
                                  .arg(f.def.name));
        // Text widened from 50 to 80 is retyped yet needs no check of its values.
        kept.needsCheck = kept.retyped && !alwaysFits(was, f.def);
        plan.kept.append(kept);
    }
    for (int k = 0; k < current.fields.size(); ++k) {
        if (used[k])
            continue;
        if (current.fields[k].isAutoIncrement())
            throw EngineError(
                ErrorCode::InvalidFieldType,
                QCoreApplication::translate("EngineError", "Field: %1 (the counter field stays)")
                    .arg(current.fields[k].name));
        plan.removed.append(current.fields[k].name);
    }
    // Added fields go at the end unless they are placed between kept ones.
    for (int a : std::as_const(plan.added))
        for (const TableChangePlan::Kept &k : std::as_const(plan.kept))
            if (k.to > a)
                plan.reordered = true;

    for (int i = 0; i < change.indexes.size(); ++i) {
        const IndexDef &index = change.indexes[i];
        bool exists = false;
        for (const IndexDef &existing : current.indexes)
            exists = exists || sameName(existing.name, index.name);
        if (!exists) // another tool's own names stand as they are
            checkName(index.name, QT_TRANSLATE_NOOP("EngineError", "Index"));
        for (int j = 0; j < i; ++j)
            if (sameName(change.indexes[j].name, index.name))
                throw EngineError(ErrorCode::DuplicateIndexName, index.name);
        // Index fields are matched against the new field names, so an index on a renamed field
        // must be requested under the new name.
        bool found = false;
        for (const TableChange::Field &f : change.fields)
            found = found || sameName(f.def.name, index.field);
        if (!found)
            throw EngineError(ErrorCode::IndexFieldNotFound,
                              QCoreApplication::translate("EngineError", "Index: %1, field: %2")
                                  .arg(index.name, index.field));
    }
    // An index stays when the change names it on the same field (under its new name).
    auto newNameOf = [&](const QString &old) {
        for (const TableChangePlan::Kept &k : std::as_const(plan.kept))
            if (sameName(k.was.name, old))
                return change.fields[k.to].def.name;
        // Empty for a removed field; the matching below then fails, and the indexes on that field
        // are dropped.
        return QString();
    };
    // Each requested index can stand for one existing index at most. An index requested under its
    // old name but on another field matches nothing, so it lands in both the dropped and the new
    // list, and the drop has to come first.
    QList<bool> matched(change.indexes.size(), false);
    for (const IndexDef &existing : current.indexes) {
        const QString field = newNameOf(existing.field);
        bool stays = false;
        for (int i = 0; i < change.indexes.size() && !stays; ++i)
            if (!matched[i] && sameName(change.indexes[i].name, existing.name) && !field.isEmpty()
                && sameName(change.indexes[i].field, field))
                matched[i] = stays = true;
        if (!stays)
            plan.droppedIndexes.append(existing);
    }
    for (int i = 0; i < change.indexes.size(); ++i)
        if (!matched[i])
            plan.newIndexes.append(change.indexes[i]);
    return plan;
}

} // namespace rules

// Returns true with a null result for a null value, and false when the value cannot be converted.
// The result is cleared before the value is read, so the two must not be the same object.
bool convertValue(const FieldDef &from, const QVariant &value, const FieldDef &to, QVariant &out)
{
    out = QVariant();
    if (!value.isValid() || value.isNull())
        return true;
    try {
        // Tested before the date branch, so a date going to Text or Memo ends here and is not
        // parsed again.
        if (to.type == Text || to.type == Memo) {
            const QString text = value.typeId() == QMetaType::QString ? value.toString()
                                                                      : values::toText(from, value);
            out = values::coerce(to, text);
            return true;
        }
        // Dates and Yes/No go to and from other types only through their text forms.
        if (from.type == Date || to.type == Date || value.typeId() == QMetaType::QString) {
            const QString text = value.typeId() == QMetaType::QString ? value.toString()
                                                                      : values::toText(from, value);
            out = values::fromText(to, text);
            return true;
        }
        out = values::coerce(to, value);
        return true;
    } catch (const EngineError &) {
        // Clears the result on failure too. Only EngineError means that a value does not fit;
        // other exceptions pass through to the caller.
        out = QVariant();
        return false;
    }
}

} // namespace engine
