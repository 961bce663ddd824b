/*
 * Lets the user pick fields for a report and hands over to the report that the shared ReportType
 * names. fillFieldList or chooseFields fills List1, pick copies an entry to List2 and to the
 * shared state, and runReport starts the report, which finds the picks in that state. Whether
 * List1 is hidden serves as the flag for "not filled yet", so the lists are emptied and hidden
 * together. A change of the current table resets them the same way.
 */
#include "Form11.h"

#include "Form13.h"
#include "ReportHandOvers.h"

#include "database/ChooseDB.h"
#include "engine/Database.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"
#include "platform/help/Help.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace {
using parts::Cyan;

// Starts hidden because the fill methods take a visible List1 as already filled. Only the left
// edge differs between the two lists.
QListWidget *makeList(QWidget *parent, const char *name, int left)
{
    auto *list = twips::make<QListWidget>(parent, name, left, 1440, 1575, 1380);
    list->setFont(parts::windowFont(9));
    controlcolors::setForeColor(list, parts::Red);
    list->hide();
    return list;
}

SSCommand *makeButton(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *button = twips::make<SSCommand>(parent, name, left, top, 1335, 375);
    button->setCaption(caption);
    // 8 points: "Choose Fields" in bold 9 is wider than the button.
    button->setFont(parts::windowFont(8, true));
    return button;
}
} // namespace

Form11::Form11()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form11"));
    setCaption(tr("Reports"));
    setHelpContextId(4000);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, Cyan);
    resizeTwips(5580, 4785);

    Label1 = parts::label(this, "Label1", tr("Filemint !"), 1920, 240, 1695, 375, parts::DarkRed);
    Label1->setFont(parts::windowFont(13, true));
    Label2
        = parts::label(this, "Label2", tr("Table List Report"), 1800, 720, 2295, 255, parts::Red);
    Label3 = parts::label(this, "Label3", tr("Field Names"), 600, 1200, 1095, 255, parts::Blue);
    // Left empty here: the heading depends on the report type, and followReportType sets it.
    Label4 = parts::label(this, "Label4", QString(), 3120, 1200, 1695, 255, parts::Blue);
    // Regular type: "Field Names" in bold is wider than its label.
    Label3->setFont(parts::windowFont(9));
    Label4->setFont(parts::windowFont(9));
    List1 = makeList(this, "List1", 600);
    List2 = makeList(this, "List2", 3120);
    Command3D2 = makeButton(this, "Command3D2", tr("Choose Fields"), 1320, 3480);
    Command3D3 = makeButton(this, "Command3D3", tr("Run Report"), 2640, 3480);
    Command3D4 = makeButton(this, "Command3D4", tr("Run Query"), 720, 3840);
    Command3D5 = makeButton(this, "Command3D5", tr("Help!"), 2040, 3840);
    Command3D1 = makeButton(this, "Command3D1", tr("Exit"), 3360, 3840);
    // Never seen; it holds the record source of the reports, and SortRecordsWindow::apply gives it
    // the new order when it was showing the old one.
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();

    connectCommand(Command3D2, &SSCommand::clicked, this, [this] { chooseFields(); });
    connectCommand(Command3D3, &SSCommand::clicked, this, [this] { runReport(); });
    connectCommand(Command3D4, &SSCommand::clicked, this, [this] { runQuery(); });
    connectCommand(Command3D5, &SSCommand::clicked, this, [this] { helpRequested(); });
    connectCommand(Command3D1, &SSCommand::clicked, this, [this] { exitWindow(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { exitWindow(); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The name is copied out so that the command does not depend on the list item, which
        // emptying the list deletes.
        const QString name = item->text();
        runCommand([this, name] { pick(name); });
    });
    List1->installEventFilter(this);
    // The lists hold another table's fields once another table is current: emptied and
    // hidden, the next report command or Choose Fields lists the new table's.
    connect(&CurrentPlace::instance(), &CurrentPlace::tableChanged, this,
            [this] { emptyAndHideLists(); });
}

// Places the window relative to the main window's corner: 2025 by 1485 twips is 135 by 99 pixels
// at 15 twips a pixel. Without a main window the position is left as it is.
void Form11::load()
{
    if (const QWidget *frame = FormRegistry::instance().frame())
        move(frame->geometry().topLeft() + twips::toPixels(2025, 1485, 0, 0).topLeft());
}

bool Form11::eventFilter(QObject *watched, QEvent *event)
{
    // Enter picks the current entry, as a click does (a double click must not pick
    // a third time, so activation is not used).
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With no current entry the key goes on to the base class; otherwise it is used up here,
        // so the list does not act on it too.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && List1->currentItem()) {
            const QString name = List1->currentItem()->text();
            runCommand([this, name] { pick(name); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// Lists the names already in the shared FieldNames, without reading the database. A visible List1
// is left alone, which keeps the picks made so far. FieldUpperBound is the last index, not a
// count: 4 lists five names, -1 none.
void Form11::fillFieldList()
{
    if (!List1->isHidden())
        return;
    AppState &s = appState();
    List1->show();
    List2->show();
    // List2 starts empty, so the count of picks must start at 0 with it.
    s.SelectedFieldCount = 0;
    for (int i = 0; i <= s.FieldUpperBound && i < AppState::FieldSlots; ++i)
        List1->addItem(s.FieldNames[size_t(i)]);
}

// Unloads a window that is already loaded, so references to it must not be kept across this call;
// use the one returned. The headings are set before the window shows. The lists are not filled
// here.
Form11 &Form11::resetAndOpen()
{
    if (Form11 *open = Forms::ifLoaded<Form11>())
        open->unload();
    Form11 &fresh = Forms::get<Form11>();
    fresh.followReportType();
    fresh.showForm();
    return fresh;
}

// Sets both headings from the shared report type, so call it again after that type changes. For
// the table list the order of picking is the order of printing, hence "Print Order". With no type
// chosen the heading falls back to "Table List Report".
void Form11::followReportType()
{
    const ReportType type = appState().ReportType;
    Label4->setText(type == ReportType::TableList ? tr("Print Order") : tr("Fields Selected"));
    // The heading names the report being made.
    Label2->setText(type == ReportType::CustomPage   ? tr("Custom Page Report")
                        : type == ReportType::Labels ? tr("Label Report")
                                                     : tr("Table List Report"));
    fitTexts(); // the window may be on screen already
}

// Unlike fillFieldList, this reads the fields afresh from the record source and stores them in
// FieldNames. With the lists already showing it does nothing, so the picks stay.
void Form11::chooseFields()
{
    if (!List1->isHidden())
        return;
    AppState &s = appState();
    // A join's fields too: the reports print its records.
    const QList<engine::FieldDef> fields = RecordSourceFields(s.CurrentDatabase, s.RecordSource);
    List1->show();
    List2->show();
    s.SelectedFieldCount = 0;
    // As LoadFieldNames: a table wider than FieldNames lists what it holds.
    const int count = std::min<int>(int(fields.size()), AppState::FieldSlots);
    for (int i = 0; i < count; ++i) {
        s.FieldNames[size_t(i)] = fields[i].name;
        List1->addItem(fields[i].name);
    }
}

// Adds the field to the shared picks and to List2, which must stay in step. The same field may be
// picked more than once and then counts each time.
void Form11::pick(const QString &field)
{
    AppState &s = appState();
    // Tested before the count goes up, so the count never passes MaxPicks and the array is not
    // overrun.
    if (s.SelectedFieldCount >= MaxPicks) {
        MsgBox(tr("No more than %1 fields can be picked; this one is left out.").arg(MaxPicks),
               MsgBoxStyle::Notice, tr("Too Many Fields"));
        return;
    }
    // Picks are stored from slot 1: the first raises the count from 0 to 1 and goes to index 1.
    // The array therefore needs MaxPicks + 1 slots, and readers must start at 1.
    ++s.SelectedFieldCount;
    s.SelectedFieldNames[size_t(s.SelectedFieldCount)] = field;
    List2->addItem(field);
}

// Hiding matters as much as clearing: were List1 left visible but empty, fillFieldList and
// chooseFields would return at once and never refill it. The picks in the shared state are not
// touched.
void Form11::emptyAndHideLists()
{
    List1->clear();
    List2->clear();
    List1->hide();
    List2->hide();
}

void Form11::runReport()
{
    AppState &s = appState();
    // List2 is asked, not SelectedFieldCount, because the shared count outlives the lists and may
    // belong to an earlier report.
    if (List2->count() == 0) {
        MsgBox(tr("Must Choose Fields"), MsgBoxStyle::Notice, tr("No Fields"));
        return;
    }
    // Checked before the lists are emptied, so the picks survive the notice.
    if (s.ReportType != ReportType::TableList && s.ReportType != ReportType::CustomPage
        && s.ReportType != ReportType::Labels) {
        MsgBox(tr("Must Choose Report Type !"), MsgBoxStyle::Notice, tr("No Type Choosen"));
        return;
    }
    // Clears only what is on screen; SelectedFieldNames and SelectedFieldCount remain for the
    // report that starts below.
    emptyAndHideLists();
    switch (s.ReportType) {
    case ReportType::TableList:
        hideForm();
        Forms::get<Form13>().openReport();
        break;
    case ReportType::CustomPage:
        hideForm();
        ReportHandOvers::runCustomPage();
        break;
    case ReportType::Labels:
        hideForm();
        ReportHandOvers::runLabels();
        break;
    // Ruled out by the check above; the case is here so that the switch covers the type.
    case ReportType::None:
        break;
    }
    // Reached once a report has been handed over. The two notices above return earlier and leave
    // the mode as it was.
    s.RecordWindowMode = RecordWindowMode::None;
}

// The window stays on screen but takes no clicks or keys from here until something enables it
// again.
void Form11::runQuery()
{
    commands::run(CommandId::QueryForReports);
    setEnabled(false);
}

void Form11::helpRequested()
{
    // Takes the window's present topic, so a caller that sets another help context also changes
    // what this button opens.
    help::show(help::Request::Topic, helpContextId(), {}, this);
}

// Hides the window without unloading it, so the same instance can be shown again; emptying the
// lists first lets them be filled anew then. A double click on the background ends here too.
void Form11::exitWindow()
{
    emptyAndHideLists();
    hideForm();
    Forms::get<ChooseDB>().showForm();
}
