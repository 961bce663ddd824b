/*
 * Previews the picked fields of the current record source in a grid and sends the same fields to
 * the printer. openReport() copies the picks into m_fields, and both preview() and print() work
 * from that copy. The preview keeps its own database and record set open, because the grid asks
 * cellText() for its texts while it paints. dropPreview() takes all this down again before a new
 * preview, when the current database or table changes, and when the previewed file is about to be
 * replaced. placeControls() lays out the window after each resize and at the end of a preview.
 */
#include "Form13.h"

#include "Form11.h"
#include "TableListReport.h"

#include "engine/EngineError.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/Grid.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DatabaseHolders.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"

#include <QFileInfo>
#include <QLabel>
#include <QResizeEvent>

#include <utility>

namespace {
using parts::Cyan;

// The top of 3360 is the place for the designed window height; placeControls() moves the buttons
// down from there when the window is taller.
SSCommand *
makeButton(QWidget *parent, const char *name, const QString &caption, int left, int width)
{
    auto *button = twips::make<SSCommand>(parent, name, left, 3360, width, 375);
    button->setCaption(caption);
    button->setFont(parts::windowFont(9, true));
    return button;
}
} // namespace

Form13::Form13()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form13"));
    setCaption(tr("Report Printing"));
    setHelpContextId(4300);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, Cyan);
    resizeTwips(7815, 4140);

    Label1 = parts::label(this, "Label1", tr("Filemint !"), 2880, 120, 1695, 375);
    Label1->setFont(parts::windowFont(13, true));
    controlcolors::setForeColor(Label1, parts::Red);
    Label2 = parts::label(this, "Label2", tr("Print Table List"), 2880, 600, 1935, 255);
    controlcolors::setForeColor(Label2, parts::Red);
    TitleLabel = parts::label(this, "TitleLabel", QString(), 1200, 1020, 1395, 255, parts::Blue);
    DateLabel = parts::label(this, "DateLabel", QString(), 2580, 1020, 1395, 255, parts::Blue);
    DateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TitleLabel->hide();
    DateLabel->hide();
    Grid1 = twips::make<Grid>(this, "Grid1", 1200, 1320, 2775, 1575);
    // Row 0 is the fixed heading row, so records start at row 1; cellText() counts on this.
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    Grid1->setBackColor(parts::White);
    Grid1->hide();
    // The left positions 480, 2280, 4200 and 6120 are repeated in placeControls(), which moves the
    // buttons on each resize. A change here must be made there too.
    Command3D1 = makeButton(this, "Command3D1", tr("Print Preview"), 480, 1455);
    Command3D2 = makeButton(this, "Command3D2", tr("Printer SetUp"), 2280, 1455);
    Command3D3 = makeButton(this, "Command3D3", tr("Print"), 4200, 1455);
    Command3D4 = makeButton(this, "Command3D4", tr("Exit"), 6120, 1335);

    connectCommand(Command3D1, &SSCommand::clicked, this, [this] { preview(); });
    connectCommand(Command3D2, &SSCommand::clicked, this, [this] { printerSetUp(); });
    connectCommand(Command3D3, &SSCommand::clicked, this, [this] { print(); });
    connectCommand(Command3D4, &SSCommand::clicked, this, [this] { exitWindow(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { exitWindow(); });
    // A preview of another database or table is not what Print prints now, and it would
    // keep that database's connection (a server's password with it) open.
    connect(&CurrentPlace::instance(), &CurrentPlace::databaseChanged, this,
            [this] { dropPreview(); });
    connect(&CurrentPlace::instance(), &CurrentPlace::tableChanged, this,
            [this] { dropPreview(); });
    // A file replaced under the preview (a safety copy restored) is previewed afresh.
    DatabaseHolders::add(this,
                         {[this](const QString &file) {
                              // Decided before dropPreview(), which replaces m_previewDb and so
                              // loses its path. Canonical paths are compared so that one file
                              // reached through a link or a relative path still counts as the same
                              // file.
                              m_previewAgain = m_previewShown && m_previewDb.isOpen()
                                  && QFileInfo(m_previewDb.filePath()).canonicalFilePath()
                                      == QFileInfo(file).canonicalFilePath();
                              if (m_previewAgain)
                                  dropPreview();
                              return true;
                          },
                          [this](const QString &) {
                              // Reads the flag and resets it in one step, so one replacement leads
                              // to one new preview at most. The flag survives until here because
                              // dropPreview() does not touch it.
                              if (!std::exchange(m_previewAgain, false))
                                  return;
                              try {
                                  preview();
                              } catch (const engine::EngineError &) {
                                  dropPreview(); // the restored file lacks the table
                              }
                          }});
}

// May be called with no preview open, as preview() does at its start. The order matters: the grid
// loses its text source before the record set goes, so it cannot ask for cells of a set that is
// gone, and the set goes before the database it was opened from.
void Form13::dropPreview()
{
    m_previewShown = false;
    Grid1->hide();
    TitleLabel->hide();
    DateLabel->hide();
    // Every cell goes, so no text of an earlier preview survives in a cell now null.
    Grid1->setTextSource({});
    Grid1->clear();
    m_previewSet.reset();
    m_previewDb = engine::Database();
    // No grid row is -1, so the next cell asked for is read anew and not answered from the old
    // preview's texts.
    m_cachedRow = -1;
}

void Form13::load()
{
    // The window is placed relative to the main frame's top left corner; without a frame it keeps
    // the position it has.
    if (const QWidget *frame = FormRegistry::instance().frame())
        move(frame->geometry().topLeft() + twips::toPixels(960, 1530, 0, 0).topLeft());
}

void Form13::openReport()
{
    const AppState &s = appState();
    m_fields.clear();
    // The picks start at index 1, so with a SelectedFieldCount of 3 the slots 1, 2 and 3 are
    // copied. The second test keeps the index inside the array whatever the count says.
    for (int i = 1; i <= s.SelectedFieldCount && i < AppState::FieldSlots; ++i)
        m_fields << s.SelectedFieldNames[size_t(i)];
    showForm();
}

// The old preview goes first, so a failure on the way leaves none on screen that could pass for
// the new one. m_previewShown turns true only near the end, after the set, the layout and the
// headings are in place.
void Form13::preview()
{
    const AppState &s = appState();
    dropPreview();
    m_previewDb = engine::Database::open(s.CurrentDatabase);
    engine::Recordset records;
    int n = 0;
    // The grid's rows are the count: on a big set that waits, with progress and Cancel.
    const bool read = m_reading.wait([&] {
        records = m_previewDb.openRecordset(s.RecordSource, m_reading.handler());
        // Going to the last record makes the count cover the whole set; the set is then put back
        // on its first record.
        records.moveLast();
        n = records.recordCount();
        records.moveFirst();
    });
    // A cancelled read leaves m_previewShown false, so a later resize moves the buttons and leaves
    // the grid alone.
    if (!read) {
        Grid1->hide();
        return;
    }
    const TableListLayout layout = TableListLayout::make(m_fields, records.fields());
    Grid1->show();

    // The grid gets at least one column even when the layout has none. Rows are the records plus
    // the heading: 250 records make 251 rows.
    Grid1->setCols(std::max<int>(1, int(layout.columns.size())));
    Grid1->setRows(n + 1);
    Grid1->setRow(0);
    m_previewLayout = layout;
    // The set outlives this method in the member, since cellText() reads from it later. It must be
    // there before the text source is set, because cellText() answers with empty text without it.
    m_previewSet.emplace(std::move(records));
    // Cells are read when the grid shows them, so the first screen of a million
    // records is there at once. (Setting a source empties the cells: headings after.)
    Grid1->setTextSource([this](int row, int col) { return cellText(row, col); });
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const TableListLayout::Column &c = layout.columns[i];
        Grid1->setColWidth(int(i), c.previewTwips);
        Grid1->setColAlignment(int(i), 2);
        // Headings are written into the cells directly, as cellText() gives nothing for row 0.
        Grid1->setTextMatrix(0, int(i), c.field);
    }
    const TableListReport::Heading heading = TableListReport::heading();
    TitleLabel->setText(heading.title);
    DateLabel->setText(heading.date);
    TitleLabel->show();
    DateLabel->show();
    // Must come before placeControls(), which otherwise returns before it places the grid, the
    // title and the date.
    m_previewShown = true;
    placeControls();
    // An empty set still shows the grid with its headings; the message comes last, over the
    // finished window.
    if (n == 0)
        MsgBox(tr("There are no records to show."), MsgBoxStyle::Notice, tr("No Records"));
}

// Gives the grid one cell's text, reading a whole record at a time. The first cell asked for in a
// row fills m_cachedTexts, and the row's other cells come from there. Grid row 1 is position 0 of
// the set, so row 5 reads position 4.
QString Form13::cellText(int row, int col)
{
    if (!m_previewSet || row < 1 || col < 0 || col >= m_previewLayout.columns.size())
        return {};
    if (row != m_cachedRow) {
        // The row is noted before the read, so a record that fails is not tried again for each of
        // its columns.
        m_cachedRow = row;
        m_cachedTexts.clear();
        try {
            m_previewSet->setAbsolutePosition(row - 1);
            if (m_previewSet->hasCurrent())
                for (const TableListLayout::Column &c : m_previewLayout.columns)
                    m_cachedTexts << m_previewSet->text(c.field);
        } catch (const std::exception &) {
            // A record deleted meanwhile shows empty; the grid is painting, not a command.
        }
    }
    // A column past the end of the list gives empty text, which covers a record that is gone or
    // was read only in part.
    return m_cachedTexts.value(col);
}

void Form13::print()
{
    // Uses the picked fields and not the preview, so printing needs no preview first.
    TableListReport::print(m_fields, this);
}

void Form13::printerSetUp()
{
    PrinterDialog::show(this);
}

void Form13::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeControls();
}

void Form13::placeControls()
{
    constexpr int DesignWidth = 7815, DesignHeight = 4140;
    // A window smaller than the design counts as no extra room, so nothing moves up or left of its
    // designed place. A height of 4740 twips gives 600 extra: the buttons go from 3360 to 3960 and
    // the grid grows from 1575 to 2175, which keeps the gap between them.
    const int extraWidth = std::max(0, twips::fromPixelsX(width()) - DesignWidth);
    const int extraHeight = std::max(0, twips::fromPixelsY(height()) - DesignHeight);
    const std::pair<SSCommand *, int> buttons[]
        = {{Command3D1, 480}, {Command3D2, 2280}, {Command3D3, 4200}, {Command3D4, 6120}};
    // Where buttons stand after widening for their translated texts.
    for (const auto &button : buttons)
        button.first->move(fittedX(twips::toPixelsX(button.second)),
                           twips::toPixelsY(3360 + extraHeight));
    if (!m_previewShown)
        return;
    const TableListLayout &layout = m_previewLayout;
    int left = layout.gridLeft;
    int gridWidth = layout.gridWidth;
    if (extraWidth > 0) {
        // The laid-out rule, with the cap and the centre moved by the extra width.
        int total = 0;
        for (const TableListLayout::Column &c : layout.columns)
            total += c.previewTwips;
        const int cap = TableListLayout::GridWidthCap + extraWidth;
        gridWidth = std::min(total + TableListLayout::GridAllowance, cap);
        // Columns wider than the cap are centred by the cap, since that is the width the grid
        // really gets. Narrower ones are centred by their own total, without the allowance.
        if (total + TableListLayout::GridAllowance > cap)
            total = cap;
        left = (TableListLayout::WindowWidthForCentring + extraWidth - total) / 2;
    }
    twips::place(Grid1, left, 1320, gridWidth, 1575 + extraHeight);
    // The title and the date over the grid's two halves, to its pixel.
    const QRect grid = Grid1->geometry();
    const QRect line = twips::toPixels(0, 1020, 0, 255);
    const int half = grid.width() / 2;
    TitleLabel->setGeometry(grid.x(), line.y(), half, line.height());
    DateLabel->setGeometry(grid.x() + half, line.y(), grid.width() - half, line.height());
}

void Form13::exitWindow()
{
    Grid1->hide();
    TitleLabel->hide();
    DateLabel->hide();
    // The window is hidden and not unloaded, then the Reports window is shown again; m_fields
    // stays until openReport() fills it anew.
    hideForm();
    Forms::get<Form11>().showForm();
}
