/*
 * Refuses a new table's definition by throwing EngineError at the first rule it breaks, so a plain
 * return means it passed. checkTable takes the table's name, then the fields, then the indexes,
 * and hands each name to the caller's NameCheck before comparing it with the earlier ones through
 * SameName. A backend's check can build on the free checkName and report its own refusals through
 * refuseName. No state is kept between calls.
 */
#include "DefinitionRules.h"

#include <QCoreApplication>

#include "EngineError.h"

namespace engine::rules {

// Marks, embeddings, overrides and isolates change the order a name is shown in, so a
// name could read backwards or like another one.
bool isControlInName(QChar c)
{
    // The direction marks are format characters, not Other_Control, so the category test alone
    // would let them through and they are listed by code point.
    const char16_t u = c.unicode();
    return c.category() == QChar::Other_Control || u == 0x061C || u == 0x200E || u == 0x200F
        || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

void refuseName(const QString &name, const char *what, const QString &why)
{
    //: %1 is what the name belongs to (Table, Field or Index), %2 the name, %3 the reason
    throw EngineError(ErrorCode::InvalidName,
                      QCoreApplication::translate("EngineError", "%1 \"%2\": %3")
                          .arg(QCoreApplication::translate("EngineError", what), name, why));
}

void checkName(const QString &name, const char *what)
{
    // Trimming makes a name of blanks alone count as empty. This test must stay first, since at(0)
    // below needs at least one character.
    if (name.trimmed().isEmpty())
        refuseName(name, what, QCoreApplication::translate("EngineError", "the name is empty."));
    if (name.at(0).isSpace())
        refuseName(name, what,
                   QCoreApplication::translate("EngineError", "the name begins with a blank."));
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (name.size() > 64)
        refuseName(
            name, what,
            QCoreApplication::translate("EngineError", "the name is longer than 64 characters."));
    for (QChar c : name)
        if (isControlInName(c))
            refuseName(
                name, what,
                QCoreApplication::translate("EngineError", "the name holds a control character."));
}

void checkTable(const TableDef &definition, const NameCheck &checkName, const SameName &sameName)
{
    // The parameter checkName hides the free function of that name, so the backend's rules apply
    // here.
    checkName(definition.name, QT_TRANSLATE_NOOP("EngineError", "Table"));
    if (definition.fields.isEmpty())
        throw EngineError(ErrorCode::NoFields, definition.name);
    int counters = 0;
    for (int i = 0; i < definition.fields.size(); ++i) {
        const FieldDef &f = definition.fields[i];
        checkName(f.name, QT_TRANSLATE_NOOP("EngineError", "Field"));
        // Each field is compared with those before it, so the error names the later one of a pair.
        for (int j = 0; j < i; ++j)
            if (sameName(definition.fields[j].name, f.name))
                throw EngineError(
                    ErrorCode::DuplicateFieldName,
                    QCoreApplication::translate("EngineError", "Field: %1").arg(f.name));
        // The count rises only for counter fields, as && skips the increment for the others.
        if (f.isAutoIncrement() && ++counters > 1)
            throw EngineError(ErrorCode::InvalidFieldType,
                              QCoreApplication::translate(
                                  "EngineError", "Field: %1 (a table has one counter field)")
                                  .arg(f.name));
    }
    for (int i = 0; i < definition.indexes.size(); ++i) {
        const IndexDef &index = definition.indexes[i];
        checkName(index.name, QT_TRANSLATE_NOOP("EngineError", "Index"));
        for (int j = 0; j < i; ++j)
            if (sameName(definition.indexes[j].name, index.name))
                throw EngineError(ErrorCode::DuplicateIndexName, index.name);
    }
}

} // namespace engine::rules
