/*
 * Lets the user edit a table's fields in a list and applies all the edits to the database in one
 * step. openTable loads the definition into m_rows; adding, changing and removing touch those rows
 * alone, and fillGrid shows them again. Each row remembers in its from member the stored field it
 * came from, and save derives removals and renames from that. After the engine has changed the
 * table, save reloads it and carries the new names into the record source, sort order and report
 * fields in use. m_edited decides whether there is anything to save or to ask about on closing.
 */
#include "ChangeTable.h"

#include "FieldLength.h"
#include "FieldTypeNames.h"
#include "GrowToShowControls.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/LookupStatement.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/Grid.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "state/CurrentPlace.h"
#include "state/OwnHelpTopics.h"
#include "state/SafetyCopy.h"
#include "state/SortOrder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace {
using parts::Blue;
using parts::LightYellow;
using parts::Red;

QString title()
{
    return QCoreApplication::translate("ChangeTable", "Change Table");
}

// Goes by the selection and not the current item, since a list can have a current item with
// nothing selected. Empty text means no choice was made.
QString chosen(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// The old selection goes first, so a text the list does not have, such as the empty name of an
// unknown type, leaves nothing selected.
void choose(QListWidget *list, const QString &text)
{
    list->clearSelection();
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty()) {
        list->setCurrentItem(found.first());
        found.first()->setSelected(true);
    }
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool namesField(const QStringList &names, const QString &field)
{
    for (const QString &n : names)
        if (sameName(n, field))
            return true;
    return false;
}

// The fields a record source picks its records by, and those it sorts them by.
QStringList criteriaFields(const QString &source, const QString &table)
{
    // The order is taken off first, so a field that merely sorts is not counted among the
    // criteria.
    return engine::LookupStatement::fieldNames(SortOrder::withoutOrder(source, table));
}

QStringList sortFields(const QString &source)
{
    QStringList names;
    for (const SortOrder::Key &k : SortOrder::of(source).keys)
        names.append(k.field);
    return names;
}
} // namespace

ChangeTable::ChangeTable()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("ChangeTable"));
    setCaption(title());
    setHelpContextId(help::ChangeTableTopic);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(7620, 4680);
    moveTwips(1515, 1770);

    Label2 = parts::label(this, "Label2", QString(), 240, 120, 6600, 255, Red);
    parts::label(this, "Label3", tr("Field Name"), 240, 600, 1455, 255, Blue);
    parts::label(this, "Label4", tr("Field Type"), 2040, 600, 1575, 255, Blue);
    parts::label(this, "Label5", tr("Field Length"), 3840, 600, 1455, 255, Blue);
    parts::label(this, "Label6", tr("Indexed"), 5640, 600, 1215, 255, Blue);

    Text1 = twips::make<QLineEdit>(this, "Text1", 240, 840, 1455, 285);
    List2 = twips::make<QListWidget>(this, "List2", 2040, 840, 1575, 480);
    Text2 = twips::make<QLineEdit>(this, "Text2", 3840, 840, 1455, 285);
    List1 = twips::make<QListWidget>(this, "List1", 5640, 840, 1215, 480);
    for (QWidget *w : std::initializer_list<QWidget *> {Text1, Text2})
        w->setFont(parts::windowFont(9));
    for (QListWidget *list : {List2, List1}) {
        list->setFont(parts::windowFont(8));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    List2->addItems(fieldtypes::names());
    // Yes has to stay the first entry: readEntry takes row 0 as indexed, whatever the language of
    // the text.
    List1->addItems({tr("Yes"), tr("No")});
    parts::startWithoutCurrent(List1);
    parts::startWithoutCurrent(List2);
    // Two whole entries high, as in Define Table: a cut third entry reads as a choice.
    for (QListWidget *list : {List2, List1}) {
        const int row = list->sizeHintForRow(0);
        if (row <= 0)
            continue;
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const QMargins frame = list->contentsMargins();
        // With rows 17 pixels high and a frame of 1 above and below, the list becomes 2 * 17 + 2 =
        // 36 high.
        list->resize(list->width(), 2 * row + frame.top() + frame.bottom());
    }

    Grid1 = twips::make<Grid>(this, "Grid1", 240, 1440, 6600, 2175);
    Grid1->setCols(4);
    Grid1->setFixedCols(0);
    Grid1->setFont(parts::windowFont(9));
    const int widths[4] = {2100, 1600, 1200, 1200};
    const QString headings[4] = {tr("Field Name"), tr("Field Type"), tr("Length"), tr("Indexed")};
    for (int col = 0; col < 4; ++col) {
        Grid1->setColWidth(col, widths[col]);
        Grid1->setTextMatrix(0, col, headings[col]);
    }

    // The texts are marked with QT_TR_NOOP where they are written and translated here by tr, which
    // could not be collected for translation from a variable.
    auto button = [this](const char *name, const char *text, int left) {
        return parts::button(this, name, tr(text), left, 3780, 1335, 375);
    };
    Command1 = button("Command1", QT_TR_NOOP("Add Field"), 240);
    Command4 = button("Command4", QT_TR_NOOP("Change Field"), 1680);
    Command5 = button("Command5", QT_TR_NOOP("Remove Field"), 3120);
    Command2 = button("Command2", QT_TR_NOOP("Save"), 4560);
    Command3 = button("Command3", QT_TR_NOOP("Exit"), 6000);
    parts::readingTabOrder(this);
    setEscapeButton(Command3);

    // Also fires when code changes the selection, as chooseRow and openTable do, so the length box
    // can be rewritten in the middle of those methods.
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { showLengthForType(); });
    connect(Grid1, &Grid::cellChanged, this, [this](int row, int) { chooseRow(row); });
    connectCommand(Command1, &QPushButton::clicked, this, [this] { addField(); });
    connectCommand(Command4, &QPushButton::clicked, this, [this] { changeField(); });
    connectCommand(Command5, &QPushButton::clicked, this, [this] { removeField(); });
    connectCommand(Command2, &QPushButton::clicked, this, [this] { save(); });
    connectCommand(Command3, &QPushButton::clicked, this, [this] { exitWindow(); });
    buildMenu();
}

// Close in the menu leads to exitWindow like the Exit button, so unsaved edits are asked about
// there too.
void ChangeTable::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 9);
    menu.setState(C::DeleteTable, ChildMenu::State::Greyed)
        .setState(C::Close, ChildMenu::State::Normal)
        .handle(C::Close, [this] { exitWindow(); })
        .setState(C::ChangeTable, ChildMenu::State::Greyed);
    menu.build();
}

// Loads a table and drops whatever was being edited; save calls it again after a change, so that
// each row's from holds the new stored name. The definition is read before any member is set, so
// an engine error leaves the window's state as it was.
void ChangeTable::openTable(const QString &database, const QString &table)
{
    const engine::TableDef def = engine::Database::open(database).tableDef(table);
    m_database = database;
    m_table = def.name;
    m_counters.clear();
    m_rows.clear();
    m_otherIndexes.clear();
    for (const engine::FieldDef &f : def.fields) {
        // Counter fields are not listed and so cannot be edited, but they are kept: their names
        // count as taken, they count towards the field limit, and save hands them back unchanged.
        if (f.isAutoIncrement()) {
            m_counters.append(f);
            continue;
        }
        Row row {f, f.name, false, QString()};
        // A row stands for one index, the first found on its field. With two indexes on Name, the
        // second ends up in m_otherIndexes below.
        for (const engine::IndexDef &index : def.indexes)
            if (sameName(index.field, f.name) && !row.indexed) {
                row.indexed = true;
                row.indexName = index.name;
            }
        m_rows.append(row);
    }
    // Collects the indexes no row stands for, including those on counter fields. Without this list
    // save would leave them out of the new definition.
    for (const engine::IndexDef &index : def.indexes) {
        bool listed = false;
        for (const Row &row : std::as_const(m_rows))
            listed = listed || (row.indexed && row.indexName == index.name);
        if (!listed)
            m_otherIndexes.append(index);
    }
    Label2->setText(QStringLiteral("%1 - %2").arg(CurrentPlace::displayName(database), m_table));
    m_edited = false;
    m_chosen = 0;
    // Row 0 of the grid holds the headings, so m_chosen counts from 1 and 0 means that no field is
    // chosen.
    fillGrid();
    Text1->clear();
    Text2->clear();
    Text2->setReadOnly(false);
    List1->clearSelection();
    List2->clearSelection();
    parts::focusIfShown(Text1);
}

void ChangeTable::fillGrid()
{
    Grid1->setRows(int(m_rows.size()) + 1);
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        QString type = fieldtypes::name(row.def.type);
        // A type this program has no name for is shown by its number, so the row is still
        // recognisable.
        if (type.isEmpty())
            type = tr("(type %1)").arg(row.def.type);
        Grid1->setTextMatrix(i + 1, 0, row.def.name);
        Grid1->setTextMatrix(i + 1, 1, type);
        Grid1->setTextMatrix(i + 1, 2, QString::number(row.def.size));
        Grid1->setTextMatrix(i + 1, 3, row.indexed ? tr("Yes") : tr("No"));
    }
}

// Copies a row into the entry boxes. The heading row, or a row past the last field, just clears
// the choice and leaves the boxes as they are.
void ChangeTable::chooseRow(int row)
{
    if (row < 1 || row > m_rows.size()) {
        m_chosen = 0;
        return;
    }
    m_chosen = row;
    const Row &r = m_rows[row - 1];
    Text1->setText(r.def.name);
    choose(List2, fieldtypes::name(r.def.type));
    // Must follow the choice in List2, whose signal puts the type's standard size into Text2. The
    // row's own size can differ from that and has to win.
    Text2->setText(QString::number(r.def.size));
    choose(List1, r.indexed ? tr("Yes") : tr("No"));
}

// Types other than Text have a set size, which is shown and locked. Going from such a type to Text
// empties the box, so the old size is not taken for a length; a length typed while the box was
// open stays.
void ChangeTable::showLengthForType()
{
    const QString typeName = chosen(List2);
    const bool fixed = !typeName.isEmpty() && fieldtypes::code(typeName) != engine::Text;
    if (fixed)
        Text2->setText(QString::number(fieldtypes::fixedSize(fieldtypes::code(typeName))));
    else if (Text2->isReadOnly())
        Text2->clear();
    Text2->setReadOnly(fixed);
}

void ChangeTable::refuse(const QString &text, const QString &title, QWidget *focus)
{
    MsgBox(text, MsgBoxStyle::Notice, title);
    parts::focusIfShown(focus);
}

// Checks the entry boxes and copies them into row. The except argument is the 1-based row being
// changed, or 0 for a new field. All checks come before the first write to row, so a refused entry
// leaves it untouched.
bool ChangeTable::readEntry(Row &row, int except)
{
    const QString name = Text1->text();
    if (name.trimmed().isEmpty()) {
        refuse(tr("Must Name Field"), tr("Unamed Field"), Text1);
        return false;
    }
    const QString typeName = chosen(List2);
    if (typeName.isEmpty()) {
        refuse(tr("Must Choose DataType"), tr("No Data Type"), List2);
        return false;
    }
    if (Text2->text().isEmpty()) {
        refuse(tr("Must Set Field Lenth"), tr("No Lenth Set"), Text2);
        return false;
    }
    const std::optional<qint16> length = FieldLength(Text2->text());
    const qint16 type = fieldtypes::code(typeName);
    // The range matters for Text alone; for other types the box holds the locked size and is not
    // used.
    if (type == engine::Text && (!length || *length < 1 || *length > 255)) {
        refuse(tr("The Length of field '%1' must be from 1 to 255").arg(name), tr("Field Length"),
               Text2);
        return false;
    }
    bool taken = false;
    // Counter fields are missing from the list on screen, so a clash with one has to be looked for
    // separately.
    for (const engine::FieldDef &f : std::as_const(m_counters))
        taken = taken || sameName(f.name, name);
    // The row being changed is passed over, so a field can keep its name or change just its upper
    // and lower case. With except 0 no row is passed over.
    for (int i = 0; i < m_rows.size(); ++i)
        taken = taken || (i + 1 != except && sameName(m_rows[i].def.name, name));
    if (taken) {
        refuse(tr("The table has a field named %1 already.").arg(name), title(), Text1);
        return false;
    }
    // A new row has no stored field behind it, so its default type must not count as a type the
    // user left alone; it gets its type, attributes and size set below.
    const bool sameType = row.def.type == type && !row.from.isEmpty();
    row.def.name = name;
    if (!sameType) {
        row.def.type = type;
        row.def.attributes = engine::Updatable;
    }
    // Another tool's integer keeps its 64 bits unless its type is changed.
    if (type == engine::Text || !sameType)
        row.def.size = type == engine::Text ? *length : fieldtypes::fixedSize(type);
    // By row: the text is the user's language.
    const bool indexed = selectedRow(List1) == 0;
    // A field that becomes indexed starts without an index name, and save then uses the field's
    // name. Switching an index off and on again in two changes therefore loses its old name, while
    // renaming an indexed field keeps it.
    if (indexed && !row.indexed)
        row.indexName.clear();
    row.indexed = indexed;
    return true;
}

void ChangeTable::addField()
{
    // The record window shows 48 fields, as many as Define Table gives a table.
    if (m_counters.size() + m_rows.size() >= AppState::FieldSlots - 1) {
        refuse(tr("Maximum Number of Fields Reached"), tr("Maxed Out !"), Command2);
        return;
    }
    // The empty from of a fresh Row is what marks the field as new when saving.
    Row row;
    if (!readEntry(row, 0))
        return;
    m_rows.append(row);
    m_edited = true;
    fillGrid();
    m_chosen = 0;
    Text1->clear();
    parts::focusIfShown(Text1);
}

void ChangeTable::changeField()
{
    if (m_chosen < 1) {
        refuse(tr("Choose the field to change in the list first."), title(), Grid1);
        return;
    }
    // Works on a copy, which goes back into the list only once the entry has been accepted.
    Row row = m_rows[m_chosen - 1];
    if (!readEntry(row, m_chosen))
        return;
    m_rows[m_chosen - 1] = row;
    m_edited = true;
    fillGrid();
}

void ChangeTable::removeField()
{
    if (m_chosen < 1) {
        refuse(tr("Choose the field to remove in the list first."), title(), Grid1);
        return;
    }
    // Just the list changes here; the stored values stay until save, which asks before dropping
    // them.
    m_rows.removeAt(m_chosen - 1);
    m_edited = true;
    m_chosen = 0;
    fillGrid();
    Text1->clear();
}

// Works out the difference between the rows and the stored table, asks, changes the table, then
// brings the program's state into line. Any return before the reload leaves m_edited set and the
// rows as entered, so the user can correct them and save again.
void ChangeTable::save()
{
    if (!m_edited) {
        MsgBox(tr("No field has been changed: there is nothing to save."), MsgBoxStyle::Notice,
               title());
        return;
    }
    engine::TableChange change;
    // Each entry pairs the new definition with the stored name its values come from; for a counter
    // field both are the same.
    for (const engine::FieldDef &f : std::as_const(m_counters))
        change.fields.append({f, f.name});
    QStringList removed;
    QList<std::pair<QString, QString>> renamed;
    QStringList kept;
    for (const Row &row : std::as_const(m_rows)) {
        change.fields.append({row.def, row.from});
        if (row.indexed)
            change.indexes.append(
                {row.indexName.isEmpty() ? row.def.name : row.indexName, row.def.name});
        // Say Price became Cost, Name was removed and Town added: kept holds Price, renamed holds
        // Price to Cost, and Town is in neither. The loop over the stored fields below then finds
        // Name as removed.
        if (!row.from.isEmpty()) {
            kept.append(row.from);
            // Compared exactly, so a change from name to Name is a rename too.
            if (row.from != row.def.name)
                renamed.append({row.from, row.def.name});
        }
    }
    change.indexes.append(m_otherIndexes);
    engine::Database database = engine::Database::open(m_database);
    // Compares with the table as it is stored now, not as it was when the window loaded it, so a
    // field added in between is also named in the question below.
    for (const engine::FieldDef &f : database.fieldDefs(m_table))
        if (!f.isAutoIncrement() && !kept.contains(f.name))
            removed.append(f.name);
    const AppState &state = appState();
    const bool current = state.CurrentDatabase == CurrentPlace::resolved(m_database)
        && sameName(state.CurrentTable, m_table);
    QList<engine::Database::SavedLookup> saved;
    for (const engine::Database::SavedLookup &l : database.savedLookups())
        if (sameName(l.table, m_table))
            saved.append(l);
    if (!removed.isEmpty()) {
        // Has to be asked before the change, while the record source and the report still name the
        // old fields.
        const QStringList users = usersOfRemoved(removed, saved, current);
        const QString fields = removed.join(QStringLiteral(", "));
        const QString sentence = removed.size() > 1
            ? tr("Save removes the fields %1 and every value in them.").arg(fields)
            : tr("Save removes the field %1 and every value in it.").arg(fields);
        const QString text = users.isEmpty()
            ? tr("%1 Go on?").arg(sentence)
            : tr("%1\n%2\nGo on?").arg(sentence, users.join(u'\n'));
        if (MsgBox(text, MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title())
            != MsgBoxAnswer::Yes)
            return;
    }
    if (!CurrentPlace::prepareTableChange(m_database, m_table))
        return;
    // The copy is made after the user has agreed and before anything is written; if this step does
    // not succeed, the table is left alone.
    if (!SafetyCopy::beforeChange(this, m_database, engine::SafetyCopies::Reason::ChangeTable,
                                  title()))
        return;
    QList<engine::ConversionProblem> problems;
    ReadProgress progress(this, tr("Changing the table %1...").arg(m_table), title());
    // The engine's work runs inside wait and reports through the handler, which is how a long
    // change can be cancelled. The captured problems list is read only after wait has returned.
    if (!progress.wait(
            [&] { problems = database.changeTable(m_table, change, progress.handler()); }))
        return; // cancelled: the table is as it was
    if (!problems.isEmpty()) {
        QStringList lines;
        for (const engine::ConversionProblem &p : std::as_const(problems))
            lines.append(tr("Record %1, %2: %3").arg(p.record, p.field, p.value));
        MsgBox(tr("These values do not fit the fields as changed, so nothing was changed:\n%1")
                   .arg(lines.join(u'\n')),
               MsgBoxStyle::Notice, title());
        return;
    }
    QStringList told;
    // The list was read before the change, so the statements here still hold the old names that
    // renamed is matched against.
    for (const engine::Database::SavedLookup &l : std::as_const(saved))
        for (const auto &[was, now] : renamed)
            if (namesField(engine::LookupStatement::fieldNames(l.statement), was))
                told.append(tr("The saved look-up %1 named the field %2: it is %3 now.")
                                .arg(l.name, was, now));
    // Makes the renamed fields the new starting point. Without it a second save would look for
    // fields by names the table no longer has.
    openTable(m_database, m_table);
    if (current) {
        // Copied before the calls below, as they replace parts of the program's state and
        // followingSource needs the old statement.
        const QString source = appState().RecordSource;
        // Also has to come before setTable, because it looks for the old names in the record
        // source still in force.
        told = followChange(removed, renamed) + told;
        const QString kept = followingSource(source, removed, renamed);
        CurrentPlace::setTable(m_table);
        // The bare table name means all records, which setTable has already arranged; anything
        // else is a look-up or sort order to put back.
        if (kept != m_table)
            CurrentPlace::setRecordSource(kept);
    }
    if (!told.isEmpty())
        MsgBox(told.join(u'\n'), MsgBoxStyle::Notice, title());
    CurrentPlace::announceChangedTable(m_database, m_table);
    MsgBox(tr("Table is Changed"), MsgBoxStyle::Notice, title());
    if (Form *caller = m_caller.data(); caller && !caller->isUnloading()) {
        // Cleared before the form is shown, so the caller is brought back once for each setCaller.
        // A form that was minimised returns in its normal state, since the user is meant to see
        // it.
        m_caller.clear();
        caller->setFormState(m_callerState == State::Minimized ? State::Normal : m_callerState);
        caller->showForm();
    }
}

// Names the form that a successful save shows again, and the state to give it then.
void ChangeTable::setCaller(Form *caller, Form::State before)
{
    // Still minimised by the last run: the state it had before that one is the one to keep.
    if (caller && caller == m_caller && before == State::Minimized)
        return;
    m_caller = caller;
    m_callerState = before;
}

// Writes one line for each use of a removed field, for the question in save. It changes nothing;
// followChange and followingSource carry out what the lines announce.
QStringList ChangeTable::usersOfRemoved(const QStringList &removed,
                                        const QList<engine::Database::SavedLookup> &saved,
                                        bool current) const
{
    const AppState &s = appState();
    QStringList lines;
    for (const QString &field : removed) {
        // The report fields, look-up and sort order in force belong to the current table, so they
        // matter only if that is the one being changed. Saved look-ups were already picked by
        // table and are checked in either case.
        if (current) {
            if (inReport(field))
                lines.append(
                    tr("The report's fields name the field %1: it will be left out.").arg(field));
            if (namesField(criteriaFields(s.RecordSource, m_table), field))
                lines.append(tr("The look-up in force names the field %1: all records will be "
                                "shown again.")
                                 .arg(field));
            if (namesField(sortFields(s.RecordSource), field))
                lines.append(
                    tr("The sort order names the field %1: it will be left out of it.").arg(field));
        }
        for (const engine::Database::SavedLookup &l : saved)
            if (namesField(engine::LookupStatement::fieldNames(l.statement), field))
                lines.append(tr("The saved look-up %1 names the field %2: it will not run until "
                                "the field is back.")
                                 .arg(l.name, field));
    }
    return lines;
}

// Updates the report's field list and returns the messages about renames; removals were announced
// in the question before saving. Removals go first: if Name is removed and Price renamed to Name,
// the other order could find the renamed entry and drop it.
QStringList ChangeTable::followChange(const QStringList &removed,
                                      const QList<std::pair<QString, QString>> &renamed)
{
    AppState &s = appState();
    QStringList lines;
    for (const QString &field : removed)
        if (const int i = inReport(field)) {
            // Closes the gap in the list, which starts at slot 1. With 4 fields and the second
            // removed, slots 3 and 4 move to 2 and 3, slot 4 is cleared and the count becomes 3.
            for (int j = i; j < s.SelectedFieldCount && j + 1 < AppState::FieldSlots; ++j)
                s.SelectedFieldNames[size_t(j)] = s.SelectedFieldNames[size_t(j + 1)];
            s.SelectedFieldNames[size_t(s.SelectedFieldCount)].clear();
            --s.SelectedFieldCount;
        }
    for (const auto &[was, now] : renamed) {
        if (namesField(criteriaFields(s.RecordSource, m_table), was))
            lines.append(
                tr("The look-up in force named the field %1: it is %2 now.").arg(was, now));
        if (namesField(sortFields(s.RecordSource), was))
            lines.append(tr("The sort order named the field %1: it is %2 now.").arg(was, now));
        if (const int i = inReport(was)) {
            s.SelectedFieldNames[size_t(i)] = now;
            lines.append(tr("The report's fields named the field %1: it is %2 now.").arg(was, now));
        }
    }
    return lines;
}

// Gives the record source to use after the change: the old one with its names brought up to date,
// or the table's name when that is not possible. It must run after the table has been changed,
// because the result is tried against the stored fields.
QString ChangeTable::followingSource(const QString &source,
                                     const QStringList &removed,
                                     const QList<std::pair<QString, QString>> &renamed) const
{
    if (!engine::LookupStatement::looksLikeSelect(source))
        return m_table;
    QString criteria = SortOrder::withoutOrder(source, m_table);
    // One removed field among the criteria drops the whole look-up, as a condition without it
    // would pick other records. The sort order is dealt with separately and can survive.
    for (const QString &field : removed)
        if (namesField(criteriaFields(source, m_table), field))
            criteria = m_table;
    if (criteria != m_table)
        criteria = engine::LookupStatement::renameFields(criteria, renamed);
    SortOrder order = SortOrder::of(source);
    // Sort keys on removed fields go before the renaming, so a key renamed to a name that was just
    // freed is not lost.
    order.keys.removeIf([&](const SortOrder::Key &k) { return namesField(removed, k.field); });
    for (SortOrder::Key &k : order.keys)
        for (const auto &[was, now] : renamed)
            if (sameName(k.field, was)) {
                k.field = now;
                // One rename per key: if A and B swap names, a key on A becomes B and must not be
                // turned back into A by the second pair.
                break;
            }
    const QString kept = order.appliedTo(criteria, m_table);
    // Kept only where the table reads it as it is now.
    try {
        // A source that still names a field the table lacks is given up for the whole table, and
        // so is one the engine refuses with an error.
        if (kept == m_table || !engine::Database::open(m_database).missingField(kept).isEmpty())
            return m_table;
    } catch (const engine::EngineError &) {
        return m_table;
    }
    return kept;
}

// Gives the 1-based slot of the field in the report's list, so 0 can mean not there and callers
// can test the result directly. The second bound keeps the loop inside the array whatever the
// count says.
int ChangeTable::inReport(const QString &field) const
{
    const AppState &s = appState();
    for (int i = 1; i <= s.SelectedFieldCount && i < AppState::FieldSlots; ++i)
        if (sameName(s.SelectedFieldNames[size_t(i)], field))
            return i;
    return 0;
}

// Asks only when there are unsaved edits. No is the default button, so pressing Enter by habit
// keeps them.
bool ChangeTable::mayDiscard()
{
    if (!m_edited)
        return true;
    return MsgBox(tr("The changes are not saved. Close and lose them ?"),
                  MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title())
        == MsgBoxAnswer::Yes;
}

// Asks the same question as exitWindow, but goes through runCommand itself, where the Exit button
// is wired up with connectCommand.
void ChangeTable::closeRequested()
{
    runCommand([this] {
        if (mayDiscard())
            unload();
    });
}

void ChangeTable::exitWindow()
{
    if (mayDiscard())
        unload();
}
