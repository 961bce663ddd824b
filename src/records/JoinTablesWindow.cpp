/*
 * Lets the user choose a join of the current table with another table of its database and turns
 * the choice into the shared RecordSource. The lists come from the database: the other table's
 * fields are read again whenever another table is picked, and a likely pair is then proposed. O.K.
 * passes a join source and No Join the bare table name to the same apply step, which stores open
 * typing first, then changes the shared state, then updates the windows that show records.
 * Positions in the field boxes double as indexes into the field lists, so both must be filled in
 * the same order.
 */
#include "JoinTablesWindow.h"

#include "Form5.h"
#include "LookupCount.h"
#include "TableViewWindow.h"

#include "database/FieldTypeNames.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/HelpContext.h"
#include "platform/frame/Twips.h"
#include "reports/Form11.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "state/OwnHelpTopics.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString typeName(const engine::FieldDef &f)
{
    if (f.isLookup())
        return fieldtypes::lookupName();
    const QString name = fieldtypes::name(f.type);
    // A type without a name is shown by its number, so the message about unlike fields still tells
    // the two apart.
    return name.isEmpty() ? QString::number(f.type) : name;
}

QString title()
{
    return JoinTablesWindow::tr("Join Tables");
}
} // namespace

JoinTablesWindow::JoinTablesWindow(QWidget *parent)
    : QDialog(parent)
{
    // Copied once: the labels, the field lists and the join built by chosen() all refer to this
    // one table.
    const AppState &s = appState();
    m_database = s.CurrentDatabase;
    m_table = s.CurrentTable;
    const engine::Database db = engine::Database::open(m_database);
    m_ownFields = db.fieldDefs(m_table);

    setObjectName(QStringLiteral("JoinTables"));
    setWindowTitle(title());
    // run() keeps no pointer to the window, so closing has to free it; confirm() switches this off
    // and frees the window itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(parts::windowFont());
    setFixedSize(twips::toPixelsX(7560), twips::toPixelsY(2980));
    controlcolors::setBackColor(this, parts::LightYellow);
    help::setContextId(this, help::JoinTablesTopic);

    // The labels name the tables: wide enough for long names, and elided beyond that.
    QLabel *tableLabel
        = parts::label(this, "OtherTableLabel", tr("&Join %1 with").arg(m_table), 120, 150, 3480);
    OtherTable = twips::make<QComboBox>(this, "OtherTable", 3720, 120, 3720, 315);
    QLabel *ownLabel
        = parts::label(this, "OwnFieldLabel", tr("&Field of %1").arg(m_table), 120, 570, 3480);
    OwnField = twips::make<QComboBox>(this, "OwnField", 3720, 540, 3720, 315);
    OtherFieldLabel = parts::label(this, "OtherFieldLabel", QString(), 120, 990, 3480);
    OtherField = twips::make<QComboBox>(this, "OtherField", 3720, 960, 3720, 315);
    tableLabel->setBuddy(OtherTable);
    ownLabel->setBuddy(OwnField);
    OtherFieldLabel->setBuddy(OtherField);
    MatchedOnly = twips::make<QRadioButton>(this, "MatchedOnly", 240, 1440, 6200, 285);
    MatchedOnly->setText(tr("&Only records with a match"));
    AllRecords = twips::make<QRadioButton>(this, "AllRecords", 240, 1760, 6200, 285);
    AllRecords->setText(tr("&All records of %1").arg(m_table));
    auto *choice = new QButtonGroup(this);
    choice->addButton(MatchedOnly);
    choice->addButton(AllRecords);
    OKButton = parts::button(this, "OKButton", QStringLiteral("O.K."), 2520, 2400, 1500);
    NoJoinButton = parts::button(this, "NoJoinButton", tr("&No Join"), 4140, 2400, 1500);
    CancelButton = parts::button(this, "CancelButton", QStringLiteral("Cancel"), 5760, 2400, 1500);
    OKButton->setDefault(true);

    for (const engine::FieldDef &f : std::as_const(m_ownFields))
        OwnField->addItem(f.name);
    // The current table is left out, so in a database with one table the box stays empty, which is
    // what run() tests.
    for (const QString &name : db.userTableNames())
        if (!same(name, m_table))
            OtherTable->addItem(name);

    const auto join = inForce();
    NoJoinButton->setEnabled(join.has_value());
    if (join) {
        // findText gives -1 for a name no longer in the list; qMax turns that into the first entry
        // instead of an empty choice.
        OtherTable->setCurrentIndex(qMax(0, OtherTable->findText(join->otherTable)));
        OwnField->setCurrentIndex(qMax(0, OwnField->findText(join->field)));
    }
    (join && join->allRecords ? AllRecords : MatchedOnly)->setChecked(true);
    fillOtherFields();
    if (join)
        OtherField->setCurrentIndex(qMax(0, OtherField->findText(join->otherField)));

    // Connected after the first fill, so setting up the box above does not read the other table's
    // fields a second time.
    connect(OtherTable, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { fillOtherFields(); }); });
    connectCommand(OKButton, &QPushButton::clicked, this, [this] { confirm(); });
    connectCommand(NoJoinButton, &QPushButton::clicked, this, [this] { endJoin(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the second field box for the chosen table, then tries three rules for a likely pair, the
// surest first. The first hit sets both boxes and returns; with no hit, OwnField keeps its choice
// and OtherField stays on its first field.
void JoinTablesWindow::fillOtherFields()
{
    const QString other = OtherTable->currentText();
    OtherFieldLabel->setText(tr("Field of %1 &equal to it").arg(other));
    OtherField->clear();
    // Emptied together with the box, so no index can point at a field of the table chosen before.
    // With no other table both stay empty and confirm() does nothing.
    m_otherFields.clear();
    if (other.isEmpty())
        return;
    m_otherFields = engine::Database::open(m_database).fieldDefs(other);
    for (const engine::FieldDef &f : std::as_const(m_otherFields))
        OtherField->addItem(f.name);
    // A likely pair first: a look-up field naming the other table with its ID, or else
    // fields of one name in both (the counter aside).
    for (int i = 0; i < m_ownFields.size(); ++i) {
        const engine::FieldDef &own = m_ownFields[i];
        // If the named table has no counter, the search goes on with the next field rather than
        // settling for a poorer partner.
        if (own.isLookup() && same(own.lookupTable, other)) {
            for (int k = 0; k < m_otherFields.size(); ++k)
                if (m_otherFields[k].isAutoIncrement()) {
                    OwnField->setCurrentIndex(i);
                    OtherField->setCurrentIndex(k);
                    return;
                }
        }
    }
    // A number field named after the other table ("Cust" for Customers) with its counter.
    for (int i = 0; i < m_ownFields.size(); ++i) {
        const engine::FieldDef &own = m_ownFields[i];
        // The whole field name must begin the table's name: for Customers, "Cust" passes, "Cu" is
        // too short and "CustomerID" is longer than the part it would have to match. The table's
        // own counter numbers its own records, so it is passed over.
        if (own.isAutoIncrement() || own.name.size() < 3
            || !other.startsWith(own.name, Qt::CaseInsensitive))
            continue;
        for (int k = 0; k < m_otherFields.size(); ++k)
            if (m_otherFields[k].isAutoIncrement()
                && engine::Database::joinable(own, m_otherFields[k])) {
                OwnField->setCurrentIndex(i);
                OtherField->setCurrentIndex(k);
                return;
            }
    }
    // Last resort, the same name in both tables. Skipping the own counter matters here: two tables
    // that each have a counter called ID would otherwise be paired by unrelated numbers.
    for (int i = 0; i < m_ownFields.size(); ++i)
        for (int k = 0; k < m_otherFields.size(); ++k)
            if (!m_ownFields[i].isAutoIncrement()
                && same(m_ownFields[i].name, m_otherFields[k].name)
                && engine::Database::joinable(m_ownFields[i], m_otherFields[k])) {
                OwnField->setCurrentIndex(i);
                OtherField->setCurrentIndex(k);
                return;
            }
}

engine::Database::JoinDef JoinTablesWindow::chosen() const
{
    // The values go in by position: table, its field, other table, its field, all records.
    // Swapping two of the texts would still compile.
    return {m_table, OwnField->currentText(), OtherTable->currentText(), OtherField->currentText(),
            AllRecords->isChecked()};
}

void JoinTablesWindow::confirm()
{
    const int own = OwnField->currentIndex();
    const int other = OtherField->currentIndex();
    // The index is -1 when a box is empty, as when no field could be listed; it must not reach the
    // lists below.
    if (own < 0 || other < 0)
        return;
    const engine::FieldDef &a = m_ownFields[own];
    const engine::FieldDef &b = m_otherFields[other];
    // The proposals are only a start and the user may pick any pair, so the kinds are checked
    // here, before anything is changed.
    if (!engine::Database::joinable(a, b)) {
        MsgBox(tr("%1 is a %2 field and %3.%4 a %5 field: a join matches numbers with numbers "
                  "and texts with texts. Choose two fields of one kind.")
                   .arg(a.name, typeName(a), OtherTable->currentText(), b.name, typeName(b)),
               MsgBoxStyle::Notice, title());
        OtherField->setFocus();
        return;
    }
    // A copy of the choice, so the message at the end does not depend on the boxes of a window
    // already closed.
    const engine::Database::JoinDef join = chosen();
    // Refused typing leaves the window open with its choices, ready for another try.
    if (!apply(engine::Database::joinSource(join)))
        return;
    // Deleted behind the paints the join asked for, so its first record shows sooner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    accept();
    // Low priority puts the deletion behind events already queued at that priority or higher. The
    // event queue takes ownership of the event.
    QCoreApplication::postEvent(this, new QDeferredDeleteEvent, Qt::LowEventPriority);
    Form5 *records = Forms::ifLoaded<Form5>();
    // When all records are wanted, an empty set means an empty table and says nothing about
    // matches, so it is not reported.
    if (!join.allRecords && records && records->Data1->isOpen()
        && !records->Data1->recordset().hasCurrent()) // read until one is found, or all
        MsgBox(tr("No record of %1 has a match in %2.").arg(join.table, join.otherTable),
               MsgBoxStyle::Notice, title());
}

// The bare table name replaces the whole source, so any criteria or order it held go with the
// join.
void JoinTablesWindow::endJoin()
{
    if (apply(m_table))
        accept();
}

void JoinTablesWindow::run()
{
    if (!DatabaseAndTableGuard())
        return;
    auto *window = new JoinTablesWindow(commands::mainWindow());
    if (window->OtherTable->count() == 0) {
        // Never shown, so it will not be closed and would not delete itself.
        delete window;
        MsgBox(tr("The database has no other table to join %1 with.").arg(appState().CurrentTable),
               MsgBoxStyle::Notice, title());
        return;
    }
    window->show();
}

std::optional<engine::Database::JoinDef> JoinTablesWindow::inForce()
{
    return JoinOfCurrentTable(appState().RecordSource);
}

// The order counts: typing is stored while the old source is still in force, then RecordSource
// changes, and only then do the count and the windows follow, since they read the new value.
bool JoinTablesWindow::apply(const QString &source)
{
    AppState &s = appState();
    const QString before = s.RecordSource;
    // Choosing the join already in force ends here: no typing is written and no window is read
    // again.
    if (source == before)
        return true;
    // Compares with the saved old source, as RecordSource has changed by the time this is called.
    // Reports and Table View are left alone when they show another source or database.
    const auto showing = [&](DataControl *data) {
        return data->recordSource() == before && data->databaseName() == s.CurrentDatabase;
    };
    Form5 *records = Forms::ifLoaded<Form5>();
    DataControl *shown = records && records->isLaidOut() ? records->Data1 : nullptr;
    // What was typed into the record on show is stored first; refused, nothing changes.
    if (shown && !shown->updateRecord())
        return false;
    s.RecordSource = source;
    LookupCount::instance().recount();
    if (shown)
        records->showRecordSource();
    Form11 *reports = Forms::ifLoaded<Form11>();
    if (reports && showing(reports->Data1)) {
        reports->Data1->setRecordSource(source);
        reports->Data1->refresh();
    }
    TableViewWindow *table = Forms::ifLoaded<TableViewWindow>();
    if (table && showing(table->Data1))
        table->showRecordSource();
    return true;
}
