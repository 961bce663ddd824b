/*
 * Lets the user settle the target and the fields of an import, then carries it out. The
 * constructor and chooseSheet set m_analysis and m_proposal, and showColumns redraws the grid from
 * them whenever the target or the sheet changes. runImport has one of the two plan functions turn
 * the choices into a table name and a column list, and writes only after that. An existing table
 * adds two steps before the write, the question about equal records and the safety copy. For a new
 * table, grid row n stands for column n of m_proposal, so the two must be rebuilt together.
 */
#include "ImportCsvWindow.h"

#include "ProgressWindow.h"

#include "engine/FieldValues.h"
#include "exchange/DuplicateRecords.h"
#include "exchange/ExchangeError.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"
#include "state/CurrentPlace.h"
#include "state/SafetyCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace engine;

namespace {

// Pairs a text of the type box with the engine type it stands for. The text is only marked for
// translation here, because the table is a compile-time constant; tr is applied at each use.
struct TypeName
{
    const char *name;
    qint16 type; // 0: not imported
};
// The place in this array is also the place in the type box: typeNames fills the box in this
// order, and planNewTable reads the chosen index back through it. "Not imported" must stay at 0,
// since showColumns selects 0 for a column left out and planNewTable takes any index above 0 as
// imported.
constexpr TypeName Types[] = {
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Not imported"), 0},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Text"), Text},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Memo"), Memo},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Long"), Long},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Integer"), Integer},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Byte"), Byte},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Double"), Double},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Single"), Single},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Currency"), Currency},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Date"), Date},
    {QT_TRANSLATE_NOOP("ImportCsvWindow", "Yes/No"), Boolean},
};

// The type's place in the type box; 0 (not imported) for a type the box does not offer.
int typeIndex(qint16 type)
{
    for (int i = 0; i < int(std::size(Types)); ++i)
        if (Types[i].type == type)
            return i;
    return 0;
}

// Serves the read-only type cells of an existing table. Its fields can have types that the type
// box does not offer, and those show as "Other" instead of an empty cell.
QString typeName(qint16 type)
{
    for (const TypeName &t : Types)
        if (t.type == type)
            return ImportCsvWindow::tr(t.name);
    return ImportCsvWindow::tr("Other");
}

QString encodingText(CsvReader::Encoding e)
{
    switch (e) {
    case CsvReader::Encoding::Utf8WithBom:
        return ImportCsvWindow::tr("UTF-8 with byte-order mark");
    case CsvReader::Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    // Plain UTF-8 comes through here, as does any value without a case of its own; a further
    // encoding needs a case or it is shown as UTF-8.
    default:
        return QStringLiteral("UTF-8");
    }
}

QString separatorText(QChar c)
{
    // Whatever is neither a tab nor a semicolon is named a comma, so another separator would need
    // its own branch.
    return c == u'\t' ? ImportCsvWindow::tr("tab")
        : c == u';'   ? ImportCsvWindow::tr("semicolon")
                      : ImportCsvWindow::tr("comma");
}

// The order matches the header labels set in the constructor, and the column count of 4 there must
// follow any change here.
enum GridColumn { ColHeader, ColField, ColType, ColLength };
} // namespace

QStringList ImportCsvWindow::typeNames()
{
    QStringList out;
    for (const TypeName &t : Types)
        out << tr(t.name);
    return out;
}

// The window title is worked out from m_analysis, not from the parameter, which has been moved
// from by then. This works because m_analysis is declared before m_title in the class and so is
// initialised first. A sheet number of 0 or more marks a spreadsheet, a negative one a CSV file.
ImportCsvWindow::ImportCsvWindow(Database database,
                                 csvtransfer::Analysis analysis,
                                 const QString &currentTable,
                                 QWidget *parent,
                                 bool mayAdd)
    : QDialog(parent)
    , m_db(std::move(database))
    , m_analysis(std::move(analysis))
    , m_mayAdd(mayAdd)
    , m_title(m_analysis.sheet >= 0 ? tr("Import Spreadsheet") : tr("Import CSV"))
{
    setObjectName(QStringLiteral("ImportCsv"));
    setWindowTitle(m_title);
    // Closing deletes the window, so it has to be created with new, and its creator must not use
    // the pointer after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(parts::windowFont());
    setFixedSize(twips::toPixelsX(9000), twips::toPixelsY(7000));
    controlcolors::setBackColor(this, parts::LightYellow);

    // The name is taken from the table definition, so messages show it as the database spells it.
    // A table the database does not have is treated like no table: m_currentTable stays empty and
    // only a new table can be chosen.
    if (!currentTable.isEmpty() && m_db.hasTable(currentTable))
        m_currentTable = m_db.tableDef(currentTable).name;

    const QFileInfo file(m_analysis.path);
    const bool sheets = m_analysis.sheets.size() > 1;
    FileLabel = parts::label(this, "FileLabel", QString(), 120, 120, sheets ? 5400 : 8700);
    showFileLabel();
    // Stays null for a CSV file or a single sheet. The code below tests it before use, and
    // chooseSheet, which does not, is connected only when the box exists.
    SheetBox = nullptr;
    if (sheets) {
        auto *sheetLabel = parts::label(this, "SheetLabel", tr("S&heet:"), 5600, 120, 800);
        SheetBox = twips::make<QComboBox>(this, "SheetBox", 6420, 80, 2400, 330);
        SheetBox->addItems(m_analysis.sheets);
        SheetBox->setCurrentIndex(m_analysis.sheet);
        sheetLabel->setBuddy(SheetBox);
    }
    ExistingTableOption = twips::make<QRadioButton>(
        this, "ExistingTableOption", 120, 480, 8700, 300,
        m_currentTable.isEmpty() ? tr("&Add them to the current table (no table is chosen)")
            : m_mayAdd
            ? tr("&Add them to the table %1").arg(m_currentTable)
            : tr("&Add them to the table %1 (you may not add records to it)").arg(m_currentTable));
    NewTableOption
        = twips::make<QRadioButton>(this, "NewTableOption", 120, 900, 2000, 300, tr("&New table:"));
    TableName = parts::textBox(this, "TableName", 2200, 880, 3000, 330, Qt::black, Qt::white);
    ColumnGrid = twips::make<QTableWidget>(this, "ColumnGrid", 120, 1380, 8700, 3900);
    // Lies exactly over the grid and stays hidden until showBadRecords swaps the two.
    BadRecordList = twips::make<QPlainTextEdit>(this, "BadRecordList", 120, 1380, 8700, 3900);
    BadRecordList->setReadOnly(true);
    BadRecordList->setLineWrapMode(QPlainTextEdit::NoWrap);
    BadRecordList->hide();
    StoreGoodOption = twips::make<QCheckBox>(this, "StoreGoodOption", 120, 5380, 8700, 300,
                                             tr("&Store the good records and list the bad ones"));
    MatchLabel = parts::label(this, "MatchLabel", QString(), 120, 5760, 8700, 500);
    MatchLabel->setWordWrap(true);
    ImportButton = parts::button(this, "ImportButton", tr("&Import"), 5900, 6400, 1400);
    CancelButton = parts::button(this, "CancelButton", tr("Cancel"), 7420, 6400, 1400);
    ImportButton->setDefault(true);

    ColumnGrid->setColumnCount(4);
    ColumnGrid->setHorizontalHeaderLabels({tr("Column"), tr("Field"), tr("Type"), tr("Length")});
    ColumnGrid->horizontalHeader()->setStretchLastSection(true);
    ColumnGrid->setColumnWidth(ColHeader, twips::toPixelsX(2300));
    ColumnGrid->setColumnWidth(ColField, twips::toPixelsX(2300));
    ColumnGrid->setColumnWidth(ColType, twips::toPixelsX(2200));

    m_proposal = csvtransfer::proposeNewTable(m_analysis);

    // The file's name for a new table, made free of the names the database has; where
    // the records go is the user's choice, never guessed from that name.
    const QString base = file.completeBaseName().trimmed().left(64);
    // A file named just ".csv" has an empty base name, hence the fallback.
    QString name = base.isEmpty() ? tr("Imported") : base;
    // Counts up from 2 until the name is free: with "Stock" and "Stock 2" taken, the result is
    // "Stock 3". The base is shortened to make room for the suffix, so the name never exceeds 64
    // characters: a base of 64 is cut to 62 for " 2" and to 61 for " 10".
    for (int n = 2; m_db.hasTable(name); ++n) {
        const QString suffix = QStringLiteral(" %1").arg(n);
        name = base.left(64 - suffix.size()) + suffix;
    }
    TableName->setText(name);
    const bool existing = !m_currentTable.isEmpty() && m_mayAdd;
    ExistingTableOption->setEnabled(existing);
    // With only one possible target it is chosen at once. Otherwise neither option is checked, and
    // showColumns keeps Import disabled until the user picks one. The option is set before the
    // signals are connected, so the explicit call below does the first drawing.
    if (!existing)
        NewTableOption->setChecked(true);
    showColumns();

    // Both options are connected because either can be the first one chosen, and then the other
    // one does not toggle.
    connectCommand(NewTableOption, &QRadioButton::toggled, this, [this] { showColumns(); });
    connectCommand(ExistingTableOption, &QRadioButton::toggled, this, [this] { showColumns(); });
    connectCommand(ImportButton, &QPushButton::clicked, this, [this] { runImport(); });
    // activated is sent only for a choice made by the user, so chooseSheet can set the box back
    // after a failure without starting another read.
    if (SheetBox)
        connectCommand(SheetBox, &QComboBox::activated, this, [this](int i) { chooseSheet(i); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    if (SheetBox)
        setTabOrder(SheetBox, ExistingTableOption);
    setTabOrder(ExistingTableOption, NewTableOption);
    setTabOrder(NewTableOption, TableName);
    setTabOrder(TableName, ColumnGrid);
    setTabOrder(ColumnGrid, StoreGoodOption);
    setTabOrder(StoreGoodOption, ImportButton);
    setTabOrder(ImportButton, CancelButton);
}

void ImportCsvWindow::showFileLabel()
{
    const QString file = QFileInfo(m_analysis.path).fileName();
    const QString records = counted(m_analysis.records, "record", "records");
    // The arguments go in with one call to arg, which fills the markers in a single pass; a file
    // name that contains "%2" is therefore not taken for a marker.
    FileLabel->setText(
        m_analysis.sheet >= 0
            ? tr("%1, sheet %2: %3").arg(file, m_analysis.sheets.value(m_analysis.sheet), records)
            : tr("%1: %2, %3, fields separated by %4")
                  .arg(file, records, encodingText(m_analysis.encoding),
                       separatorText(m_analysis.separator)));
}

// Another sheet is read and proposed afresh; one that cannot be read keeps the last.
void ImportCsvWindow::chooseSheet(int sheet)
{
    // activated also comes when the user picks the sheet already shown, which needs no new read
    // and would discard edits in the grid.
    if (sheet == m_analysis.sheet)
        return;
    try {
        // Read into a local first: m_analysis must still describe the old sheet if the read
        // throws, as both handlers use it to set the box back.
        csvtransfer::Analysis analysis;
        {
            ProgressWindow progress(this,
                                    tr("Reading %1...").arg(QFileInfo(m_analysis.path).fileName()));
            analysis = csvtransfer::analyseSheet(m_analysis.path, sheet, progress.progress(),
                                                 m_db.maxFields());
        }
        m_analysis = analysis;
    } catch (const ExchangeError &e) {
        SheetBox->setCurrentIndex(m_analysis.sheet);
        MsgBox(e.text(), MsgBoxStyle::Notice, m_title);
        return;
    } catch (const ExchangeCancelled &) {
        // The user asked for the cancellation, so no message follows.
        SheetBox->setCurrentIndex(m_analysis.sheet);
        return;
    }
    // The old proposal belongs to the previous sheet's columns and has to be replaced before
    // showColumns draws from it.
    m_proposal = csvtransfer::proposeNewTable(m_analysis);
    showFileLabel();
    showColumns();
}

// Draws one of three states: no target chosen yet (headers only, Import disabled), a new table
// (editable names and lengths, a type box in each row) or the current table (read-only, showing
// how the columns match). Each call starts again from the analysis and the proposal, so what the
// user edited in the grid is lost when the target or the sheet changes.
void ImportCsvWindow::showColumns()
{
    const bool fresh = NewTableOption->isChecked();
    const bool chosen = fresh || ExistingTableOption->isChecked();
    TableName->setEnabled(fresh);
    ImportButton->setEnabled(chosen);
    ColumnGrid->clearContents();
    ColumnGrid->setRowCount(int(m_analysis.headers.size()));
    if (!chosen) {
        for (int row = 0; row < m_analysis.headers.size(); ++row) {
            auto *header = new QTableWidgetItem(m_analysis.headers[row]);
            header->setFlags(Qt::ItemIsEnabled);
            ColumnGrid->setItem(row, ColHeader, header);
            // A cell without an item can be edited in a QTableWidget, so even the empty cells get
            // an item that has the editable flag left out.
            for (int col : {ColField, ColType, ColLength}) {
                auto *empty = new QTableWidgetItem;
                empty->setFlags(Qt::ItemIsEnabled);
                ColumnGrid->setItem(row, col, empty);
            }
        }
        MatchLabel->setText(tr("Choose where the records go: into the table %1, or "
                               "into a new table.")
                                .arg(m_currentTable));
        return;
    }
    QList<csvtransfer::Column> columns = m_proposal;
    QStringList unmatched;
    // The current table is looked up only in this branch, since m_currentTable may be empty when a
    // new table is chosen.
    if (!fresh)
        columns = csvtransfer::matchTable(m_analysis, m_db.tableDef(m_currentTable), &unmatched);
    for (int row = 0; row < columns.size(); ++row) {
        const csvtransfer::Column &c = columns[row];
        auto *header = new QTableWidgetItem(c.header);
        header->setFlags(Qt::ItemIsEnabled);
        ColumnGrid->setItem(row, ColHeader, header);
        auto *name = new QTableWidgetItem(c.field.name);
        // Only text fields have a length to choose, so the cell stays empty for other types and
        // for columns without a field.
        auto *length = new QTableWidgetItem(c.field.type == Text && !c.field.name.isEmpty()
                                                ? QString::number(c.field.size)
                                                : QString());
        if (fresh) {
            auto *type = new QComboBox;
            type->setObjectName(QStringLiteral("TypeBox(%1)").arg(row));
            type->addItems(typeNames());
            // A column proposed as not imported starts at index 0, whatever type its field
            // carries.
            type->setCurrentIndex(c.imported ? typeIndex(c.field.type) : 0);
            // The grid takes ownership of the box, which was created without a parent.
            ColumnGrid->setCellWidget(row, ColType, type);
        } else {
            name->setFlags(Qt::ItemIsEnabled);
            length->setFlags(Qt::ItemIsEnabled);
            // Two cases end as not imported: no field matches the column and its name is empty, or
            // a field matches but its value may not be imported, which the next lines tell apart.
            QString shown = c.field.name.isEmpty() ? tr("Not imported") : typeName(c.field.type);
            if (!c.field.name.isEmpty() && !c.imported)
                shown = tr("Not imported (counter)");
            auto *type = new QTableWidgetItem(shown);
            type->setFlags(Qt::ItemIsEnabled);
            ColumnGrid->setItem(row, ColType, type);
        }
        ColumnGrid->setItem(row, ColField, name);
        ColumnGrid->setItem(row, ColLength, length);
    }
    // For a new table unmatched stays empty, so this also clears the hint shown before a target
    // was chosen.
    MatchLabel->setText(unmatched.isEmpty()
                            ? QString()
                            : tr("Columns that match no field and are not imported: %1")
                                  .arg(unmatched.join(QStringLiteral(", "))));
}

// Builds the plan from what the grid holds now. On false the user has been told why and the output
// parameters may be half filled, so the caller must drop them. Nothing is written here.
bool ImportCsvWindow::planNewTable(QString &table, QList<csvtransfer::Column> &columns)
{
    table = TableName->text().trimmed();
    if (table.isEmpty()) {
        MsgBox(tr("Type a name for the new table."), MsgBoxStyle::Notice, m_title);
        TableName->setFocus();
        return false;
    }
    // The name suggested at the start was free, but the user can have typed another one since.
    if (m_db.hasTable(table)) {
        MsgBox(tr("A table named %1 already exists. Type another name for the new "
                  "table.")
                   .arg(table),
               MsgBoxStyle::Notice, m_title);
        TableName->setFocus();
        return false;
    }
    // Works on a copy, so m_proposal keeps the original suggestions and a second attempt starts
    // from them again with the grid's values on top.
    columns = m_proposal;
    bool any = false;
    for (int row = 0; row < columns.size(); ++row) {
        csvtransfer::Column &c = columns[row];
        // The cast relies on showColumns having put a box in every row, which it does only for a
        // new table. The local name hides the function typeIndex, which maps the other way, from
        // type to index.
        const int typeIndex
            = qobject_cast<QComboBox *>(ColumnGrid->cellWidget(row, ColType))->currentIndex();
        c.imported = typeIndex > 0;
        // A column left out remains in the list with imported false; its name and length are not
        // checked.
        if (!c.imported)
            continue;
        any = true;
        c.field.name = ColumnGrid->item(row, ColField)->text().trimmed();
        c.field.type = Types[typeIndex].type;
        // The size that goes with the chosen type; for text it is replaced by the typed length
        // below.
        c.field.size = values::storageSize(c.field.type);
        if (c.field.type == Text) {
            bool ok = false;
            const int length = ColumnGrid->item(row, ColLength)->text().trimmed().toInt(&ok);
            // An empty cell, "abc", 0 and 256 are refused, while 50 becomes a size of 50. A column
            // switched from Long to Text starts with an empty cell, so its length must be typed
            // first.
            if (!ok || length < 1 || length > 255) {
                MsgBox(tr("The length of the text field %1 must be 1 to 255.").arg(c.field.name),
                       MsgBoxStyle::Notice, m_title);
                return false;
            }
            c.field.size = qint16(length);
        }
    }
    if (!any) {
        MsgBox(tr("No column is chosen for import."), MsgBoxStyle::Notice, m_title);
        return false;
    }
    return true;
}

// The grid is read-only for an existing table, so there are no edits to collect and the columns
// are simply matched again with the table's present definition.
bool ImportCsvWindow::planExistingTable(QString &table, QList<csvtransfer::Column> &columns)
{
    const TableDef def = m_db.tableDef(m_currentTable);
    table = def.name;
    QStringList unmatched;
    columns = csvtransfer::matchTable(m_analysis, def, &unmatched);
    // True as well when columns match fields but none of them may be imported.
    if (std::none_of(columns.begin(), columns.end(),
                     [](const csvtransfer::Column &c) { return c.imported; })) {
        MsgBox(tr("No column of the file matches a field of %1.").arg(table), MsgBoxStyle::Notice,
               m_title);
        return false;
    }
    // Comes after the check above, so when the question is asked there is at least one other
    // column to import.
    if (!unmatched.isEmpty()
        && MsgBox(tr("These columns match no field of %1 and are not imported: %2.\n"
                     "Import the other columns?")
                      .arg(table, unmatched.join(QStringLiteral(", "))),
                  MsgBoxStyle::OkCancel, m_title)
            != MsgBoxAnswer::Ok)
        return false;
    return true;
}

// leaveOut is filled only for the answer No. With Yes, or when no equal records are found, it
// stays as it was passed in, and true lets the import go on.
bool ImportCsvWindow::askAboutDuplicates(const QString &table,
                                         const QList<csvtransfer::Column> &columns,
                                         QList<qint64> &leaveOut)
{
    QList<qint64> equal;
    { // the progress dialog goes before any message box shows
        ProgressWindow progress(this,
                                tr("Comparing %1 with the records of %2...")
                                    .arg(QFileInfo(m_analysis.path).fileName(), table));
        equal = DuplicateRecords::find(m_db, m_analysis.path, table, columns, progress.progress(),
                                       m_analysis.sheet, m_analysis.rows.get());
    }
    if (equal.isEmpty())
        return true;
    const QString text = equal.size() == 1
        ? tr("1 record of %1 is equal to a record already in %2.\nStore them too? Yes stores "
             "them, No leaves them out, Cancel stores nothing.")
        : tr("%3 records of %1 are equal to records already in %2.\nStore them too? Yes stores "
             "them, No leaves them out, Cancel stores nothing.");
    switch (MsgBox(text.arg(QFileInfo(m_analysis.path).fileName(), table)
                       .arg(QLocale().toString(equal.size())),
                   MsgBoxStyle::YesNoCancel, m_title)) {
    case MsgBoxAnswer::Yes:
        return true;
    case MsgBoxAnswer::No:
        leaveOut = equal;
        return true;
    // Any answer other than Yes or No stops the import.
    default:
        return false;
    }
}

// The steps run from harmless to lasting: plan, question about equal records, safety copy, write.
// Each of the first three can end the run before anything is stored, leaving the window open with
// its choices.
void ImportCsvWindow::runImport()
{
    const bool fresh = NewTableOption->isChecked();
    QString table;
    QList<csvtransfer::Column> columns;
    if (!(fresh ? planNewTable(table, columns) : planExistingTable(table, columns)))
        return;
    const QString file = QFileInfo(m_analysis.path).fileName();
    // The search for equal records is inside the block too, because its progress dialog has a
    // Cancel button like that of the import; either cancellation ends in the same message.
    try {
        csvtransfer::ImportOptions options;
        options.storeGood = StoreGoodOption->isChecked();
        options.sheet = m_analysis.sheet;
        options.rows = m_analysis.rows;
        // A new table has no records to compare with, so leaveOut stays empty for it.
        if (!fresh && !askAboutDuplicates(table, columns, options.leaveOut))
            return;
        // Made last before the write, so that answering Cancel to the earlier questions does not
        // leave a needless copy behind. A new table changes no existing records and skips it.
        if (!fresh
            && !SafetyCopy::beforeChange(this, m_db.filePath(), SafetyCopies::Reason::Import,
                                         m_title))
            return;
        // Declared outside the block because the messages below need it after the progress dialog
        // is gone.
        csvtransfer::ImportResult result;
        { // the progress dialog goes before any message box shows
            ProgressWindow progress(this, tr("Importing records into %1...").arg(table));
            result = csvtransfer::import(m_db, m_analysis.path, table, fresh, columns, options,
                                         progress.progress());
        }
        // The chooser lists a new table at once, as one made in the definition editor.
        if (fresh)
            CurrentPlace::announceNewTable(m_db.filePath());
        QString text = tr("%1 imported from %2 into %3.")
                           .arg(counted(result.stored, "record", "records"), file, table);
        if (result.leftOut > 0)
            text += u'\n'
                + (result.leftOut == 1
                       ? tr("1 record equal to one already there was left out.")
                       : tr("%1 records equal to records already there were left out.")
                             .arg(QLocale().toString(result.leftOut)));
        if (result.badCount > 0)
            text += u'\n'
                + (result.badCount == 1 ? tr("1 record was not stored; the window lists it.")
                                        : tr("%1 records were not stored; the window lists them.")
                                              .arg(QLocale().toString(result.badCount)));
        MsgBox(text, MsgBoxStyle::Notice, m_title);
        // close() comes last because the window deletes itself on closing. With bad records it
        // stays open to list them.
        if (result.badCount > 0)
            showBadRecords(result);
        else
            close();
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, m_title);
    } catch (const ExchangeCancelled &) {
        MsgBox(tr("The import of %1 was cancelled; nothing was stored.").arg(file),
               MsgBoxStyle::Notice, m_title);
    }
}

void ImportCsvWindow::showBadRecords(const csvtransfer::ImportResult &result)
{
    // What was stored stays stored: the window now only lists what was not, to be mended
    // in the file and imported on its own.
    QString list = result.bad.join(u'\n');
    // The list can hold fewer lines than there were bad records: 100 lines for a badCount of 250
    // end with "(and 150 more)".
    if (result.badCount > result.bad.size())
        list += tr("\n(and %1 more)").arg(QLocale().toString(result.badCount - result.bad.size()));
    BadRecordList->setPlainText(list);
    ColumnGrid->hide();
    BadRecordList->show();
    for (QWidget *w : std::initializer_list<QWidget *> {ExistingTableOption, NewTableOption,
                                                        TableName, StoreGoodOption, ImportButton})
        w->setEnabled(false);
    MatchLabel->setText(tr("The records of %1 listed above were not stored; the "
                           "others were.")
                            .arg(QFileInfo(m_analysis.path).fileName()));
    // The button keeps its connection to close(); only its text changes, and it takes over from
    // Import as the default button.
    CancelButton->setText(tr("Close"));
    CancelButton->setDefault(true);
    BadRecordList->setFocus();
}
