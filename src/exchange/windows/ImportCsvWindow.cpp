/*
 * Turns an analysed CSV file into a plan of columns that the user can check, then runs the import
 * from that plan. The constructor makes one proposal for a new table and fills the controls;
 * showColumns() redraws the grid when the target changes, with editable cells for a new table and
 * a plain report for an existing one. The Import button leads to runImport(), which has
 * planNewTable() or planExistingTable() check the choices and deliver the columns before anything
 * is passed to csvtransfer::import. Grid rows and plan columns are paired by index, so their order
 * must stay the same throughout.
 */
#include "ImportCsvWindow.h"

#include "ExchangeCommands.h"

#include "exchange/ExchangeError.h"
#include "platform/ControlColors.h"
#include "platform/ErrorHandling.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "platform/WindowParts.h"
#include "platform/engine/FieldValues.h"
#include "shell/CurrentPlace.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace engine;

namespace {
const QString Title = QStringLiteral("Import CSV");

struct TypeName
{
    const char *name;
    qint16 type; // 0: not imported
};
// The type boxes list these entries in this order, so the index of a box is also an index into
// this array. "Not imported" must stay first, because planNewTable() takes index 0 to mean that
// the column is left out.
constexpr TypeName Types[] = {
    {"Not imported", 0},    {"Text", Text}, {"Memo", Memo},      {"Long", Long},
    {"Integer", Integer},   {"Byte", Byte}, {"Double", Double},  {"Single", Single},
    {"Currency", Currency}, {"Date", Date}, {"Yes/No", Boolean},
};

// A field of an existing table can have a type that the list above does not offer; it is shown as
// "Other".
QString typeName(qint16 type)
{
    for (const TypeName &t : Types)
        if (t.type == type)
            return QString::fromLatin1(t.name);
    return QStringLiteral("Other");
}

QString encodingText(CsvReader::Encoding e)
{
    switch (e) {
    case CsvReader::Encoding::Utf8WithBom:
        return QStringLiteral("UTF-8 with byte-order mark");
    case CsvReader::Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    default:
        return QStringLiteral("UTF-8");
    }
}

QString separatorText(QChar c)
{
    return c == u'\t' ? QStringLiteral("tab")
        : c == u';'   ? QStringLiteral("semicolon")
                      : QStringLiteral("comma");
}

// These numbers must agree with the column count and the header labels set in the constructor.
enum GridColumn { ColHeader, ColField, ColType, ColLength };
} // namespace

QStringList ImportCsvWindow::typeNames()
{
    QStringList out;
    for (const TypeName &t : Types)
        out << QString::fromLatin1(t.name);
    return out;
}

// Both arguments are moved into members, so the body has to read m_db and m_analysis and not the
// parameters.
ImportCsvWindow::ImportCsvWindow(Database database, csvtransfer::Analysis analysis, QWidget *parent)
    : QDialog(parent)
    , m_db(std::move(database))
    , m_analysis(std::move(analysis))
{
    setObjectName(QStringLiteral("ImportCsv"));
    setWindowTitle(Title);
    // The window deletes itself when closed, so it must be created with new. Being application
    // modal, it blocks the other windows even though show() returns to the caller at once.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(parts::windowFont());
    setFixedSize(twips::toPixelsX(9000), twips::toPixelsY(6600));
    controlcolors::setBackColor(this, parts::LightYellow);

    const QFileInfo file(m_analysis.path);
    FileLabel = parts::label(
        this, "FileLabel",
        QStringLiteral("%1: %2 records, %3, fields separated by %4")
            .arg(file.fileName())
            .arg(m_analysis.records)
            .arg(encodingText(m_analysis.encoding), separatorText(m_analysis.separator)),
        120, 120, 8700);
    NewTableOption = twips::make<QRadioButton>(this, "NewTableOption", 120, 480, 2000, 300,
                                               QStringLiteral("&New table:"));
    TableName = parts::textBox(this, "TableName", 2200, 460, 3000, 330, Qt::black, Qt::white);
    ExistingTableOption = twips::make<QRadioButton>(this, "ExistingTableOption", 120, 900, 2000,
                                                    300, QStringLiteral("&Existing table:"));
    TableList = twips::make<QComboBox>(this, "TableList", 2200, 880, 3000, 330);
    ColumnGrid = twips::make<QTableWidget>(this, "ColumnGrid", 120, 1380, 8700, 3900);
    MatchLabel = parts::label(this, "MatchLabel", QString(), 120, 5360, 8700, 500);
    MatchLabel->setWordWrap(true);
    ImportButton = parts::button(this, "ImportButton", QStringLiteral("&Import"), 5900, 6000, 1400);
    CancelButton = parts::button(this, "CancelButton", QStringLiteral("Cancel"), 7420, 6000, 1400);
    ImportButton->setDefault(true);

    ColumnGrid->setColumnCount(4);
    ColumnGrid->setHorizontalHeaderLabels({QStringLiteral("Column"), QStringLiteral("Field"),
                                           QStringLiteral("Type"), QStringLiteral("Length")});
    ColumnGrid->horizontalHeader()->setStretchLastSection(true);
    ColumnGrid->setColumnWidth(ColHeader, twips::toPixelsX(2300));
    ColumnGrid->setColumnWidth(ColField, twips::toPixelsX(2300));
    ColumnGrid->setColumnWidth(ColType, twips::toPixelsX(2200));

    // System tables are left out, so they cannot be picked as a target.
    for (const TableDef &def : m_db.tableDefs())
        if (!def.isSystem())
            TableList->addItem(def.name);
    // Made once and kept unchanged. Edits in the grid are not written back to it, so switching to
    // an existing table and back brings the first proposal up again.
    m_proposal = csvtransfer::proposeNewTable(m_analysis);

    // The file's name as the table's: an existing table of that name is the likely aim.
    const QString base = file.completeBaseName();
    // MatchFixedString ignores case: a file orders.csv finds a table named Orders. Only the last
    // suffix is cut from the file name, so sales.north.csv looks for sales.north.
    const int existing = TableList->findText(base, Qt::MatchFixedString);
    TableName->setText(base);
    if (existing >= 0) {
        TableList->setCurrentIndex(existing);
        ExistingTableOption->setChecked(true);
    } else {
        NewTableOption->setChecked(true);
    }
    // With no table to add to, only the new table can be chosen.
    TableList->setEnabled(TableList->count() > 0);
    ExistingTableOption->setEnabled(TableList->count() > 0);
    // The signals are connected further down, so the choices made above have not drawn anything
    // yet; this call fills the grid for the first time.
    showColumns();

    // This button toggles both when it is chosen and when the other one takes over, so one
    // connection serves both directions.
    connectCommand(NewTableOption, &QRadioButton::toggled, this, [this] { showColumns(); });
    // The list stays usable while New table is chosen, but picking from it then must not redraw
    // the grid, which would throw away what was typed there.
    connectCommand(TableList, &QComboBox::currentIndexChanged, this, [this] {
        if (ExistingTableOption->isChecked())
            showColumns();
    });
    connectCommand(ImportButton, &QPushButton::clicked, this, [this] { runImport(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    setTabOrder(NewTableOption, TableName);
    setTabOrder(TableName, ExistingTableOption);
    setTabOrder(ExistingTableOption, TableList);
    setTabOrder(TableList, ColumnGrid);
    setTabOrder(ColumnGrid, ImportButton);
    setTabOrder(ImportButton, CancelButton);
}

// Rebuilds the whole grid for the chosen target, from the stored proposal for a new table or from
// a fresh match against an existing one. Whatever was typed in the cells before is lost.
void ImportCsvWindow::showColumns()
{
    const bool fresh = NewTableOption->isChecked();
    TableName->setEnabled(fresh);
    ColumnGrid->clearContents();
    // Rows are counted from the file's headers but filled from the columns, so the proposal and
    // the match must each hold one column per header.
    ColumnGrid->setRowCount(int(m_analysis.headers.size()));
    QList<csvtransfer::Column> columns = m_proposal;
    QStringList unmatched;
    if (!fresh)
        columns = csvtransfer::matchTable(m_analysis, m_db.tableDef(TableList->currentText()),
                                          &unmatched);
    for (int row = 0; row < columns.size(); ++row) {
        const csvtransfer::Column &c = columns[row];
        auto *header = new QTableWidgetItem(c.header);
        // Leaving out the editable flag makes the cell read-only; the file's own column name is
        // not the user's to change.
        header->setFlags(Qt::ItemIsEnabled);
        ColumnGrid->setItem(row, ColHeader, header);
        auto *name = new QTableWidgetItem(c.field.name);
        // Only a text field has a length to show: Text of size 50 shows 50, while a Long or a
        // column without a field stays blank.
        auto *length = new QTableWidgetItem(c.field.type == Text && !c.field.name.isEmpty()
                                                ? QString::number(c.field.size)
                                                : QString());
        if (fresh) {
            auto *type = new QComboBox;
            type->setObjectName(QStringLiteral("TypeBox(%1)").arg(row));
            type->addItems(typeNames());
            type->setCurrentText(c.imported ? typeName(c.field.type) : typeNames().first());
            ColumnGrid->setCellWidget(row, ColType, type);
        } else {
            name->setFlags(Qt::ItemIsEnabled);
            length->setFlags(Qt::ItemIsEnabled);
            // An empty field name means that the column matched nothing. A column that has a field
            // but is still not imported is shown as a counter, so the user sees why it is skipped.
            QString shown
                = c.field.name.isEmpty() ? QStringLiteral("Not imported") : typeName(c.field.type);
            if (!c.field.name.isEmpty() && !c.imported)
                shown = QStringLiteral("Not imported (counter)");
            auto *type = new QTableWidgetItem(shown);
            type->setFlags(Qt::ItemIsEnabled);
            ColumnGrid->setItem(row, ColType, type);
        }
        ColumnGrid->setItem(row, ColField, name);
        ColumnGrid->setItem(row, ColLength, length);
    }
    MatchLabel->setText(unmatched.isEmpty()
                            ? QString()
                            : QStringLiteral("Columns that match no field and are not imported: %1")
                                  .arg(unmatched.join(QStringLiteral(", "))));
}

// Reads the table name and the edited grid into the two output arguments. On the first problem it
// tells the user and returns false, and the outputs may then be half filled. It needs the grid as
// showColumns() builds it for a new table, since it expects a type box in every row.
bool ImportCsvWindow::planNewTable(QString &table, QList<csvtransfer::Column> &columns)
{
    table = TableName->text().trimmed();
    if (table.isEmpty()) {
        MsgBox(QStringLiteral("Type a name for the new table."), MsgBoxStyle::Notice, Title);
        TableName->setFocus();
        return false;
    }
    if (m_db.hasTable(table)) {
        MsgBox(QStringLiteral(
                   "A table named %1 already exists. Choose Existing table to add the records "
                   "to it, or type another name.")
                   .arg(table),
               MsgBoxStyle::Notice, Title);
        TableName->setFocus();
        return false;
    }
    // Starting from the proposal keeps the parts of each column that the grid does not change,
    // such as its header.
    columns = m_proposal;
    bool any = false;
    for (int row = 0; row < columns.size(); ++row) {
        csvtransfer::Column &c = columns[row];
        // The index leads straight into Types: 0 leaves the column out, 1 is Text, 3 is Long.
        const int typeIndex
            = qobject_cast<QComboBox *>(ColumnGrid->cellWidget(row, ColType))->currentIndex();
        c.imported = typeIndex > 0;
        if (!c.imported)
            continue;
        any = true;
        c.field.name = ColumnGrid->item(row, ColField)->text().trimmed();
        c.field.type = Types[typeIndex].type;
        // The size follows the type now chosen, not the proposed one; for Text the typed length
        // replaces it below.
        c.field.size = values::storageSize(c.field.type);
        if (c.field.type == Text) {
            bool ok = false;
            // A blank or non-numeric length fails the conversion, and 0 or 256 fails the range,
            // while 1 and 255 pass. A column changed to Text from another type starts with a blank
            // length, so the user has to type one.
            const int length = ColumnGrid->item(row, ColLength)->text().trimmed().toInt(&ok);
            if (!ok || length < 1 || length > 255) {
                MsgBox(QStringLiteral("The length of the text field %1 must be 1 to 255.")
                           .arg(c.field.name),
                       MsgBoxStyle::Notice, Title);
                return false;
            }
            c.field.size = qint16(length);
        }
    }
    if (!any) {
        MsgBox(QStringLiteral("No column is chosen for import."), MsgBoxStyle::Notice, Title);
        return false;
    }
    return true;
}

// Matches the file against the table again instead of reading the grid, whose cells cannot be
// edited in this mode. Returns false when nothing would be imported or when the user declines to
// leave columns out.
bool ImportCsvWindow::planExistingTable(QString &table, QList<csvtransfer::Column> &columns)
{
    const TableDef def = m_db.tableDef(TableList->currentText());
    table = def.name;
    QStringList unmatched;
    columns = csvtransfer::matchTable(m_analysis, def, &unmatched);
    // Looks at the imported flag and not at the field name, so a file whose only match is a
    // counter is refused as well.
    if (std::none_of(columns.begin(), columns.end(),
                     [](const csvtransfer::Column &c) { return c.imported; })) {
        MsgBox(QStringLiteral("No column of the file matches a field of %1.").arg(table),
               MsgBoxStyle::Notice, Title);
        return false;
    }
    if (!unmatched.isEmpty()
        && MsgBox(QStringLiteral("These columns match no field of %1 and are not imported: %2.\n"
                                 "Import the other columns?")
                      .arg(table, unmatched.join(QStringLiteral(", "))),
                  MsgBoxStyle::OkCancel, Title)
            != MsgBoxAnswer::Ok)
        return false;
    return true;
}

// Checks the choices first, then imports. Only success closes the window; after a refused plan, an
// error or a cancel the grid keeps its contents for another try.
void ImportCsvWindow::runImport()
{
    const bool fresh = NewTableOption->isChecked();
    QString table;
    QList<csvtransfer::Column> columns;
    if (!(fresh ? planNewTable(table, columns) : planExistingTable(table, columns)))
        return;
    try {
        qint64 n = 0;
        { // the progress dialog goes before any message box shows
            // This window is the parent, not the main one, because it is itself modal and the
            // dialog has to come up above it.
            ExchangeCommands::ProgressWindow progress(
                this, QStringLiteral("Importing records into %1...").arg(table));
            n = csvtransfer::import(m_db, m_analysis.path, table, fresh, columns,
                                    progress.progress());
        }
        // The chooser lists a new table at once, as one made in the definition editor.
        if (fresh)
            CurrentPlace::announceNewTable(m_db.filePath());
        MsgBox(QStringLiteral("%1 records imported into %2.").arg(n).arg(table),
               MsgBoxStyle::Notice, Title);
        // Closing also brings about the deletion of the window, so this stays the last step.
        close();
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, Title);
    } catch (const ExchangeCancelled &) {
        MsgBox(QStringLiteral("The import was cancelled; nothing was stored."), MsgBoxStyle::Notice,
               Title);
    }
}
