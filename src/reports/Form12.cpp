/*
 * Builds the report set-up window and turns its choices into the shared state that the Reports
 * window works from. A click on a report type is stored at once in AppState, while the date and
 * title texts wait in their boxes until "&Print Report" copies them over and opens Form11. Each
 * check box shows or hides its own label and text box, and unchecking empties that box. The option
 * buttons are cleared on printing, on closing and on a double click of the background.
 */
#include "Form12.h"

#include "Form11.h"
#include "ReportHandOvers.h"

#include "database/GrowToShowControls.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/SSOption.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {
using parts::Blue;
using parts::LightYellow;
using parts::Red;

QFrame *makeFrame(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *frame = twips::make<QFrame>(parent, name, left, top, width, height);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    return frame;
}

// Serves both SSOption and SSCheck, which share the setters used here. Left and top count from the
// frame's corner, not the window's: Option3D3 at top 1200 with height 375 ends at 1575, inside
// Frame1's 1695.
template<class Button>
Button *makeChoice(QWidget *frame, const char *name, const QString &caption, int left, int top)
{
    auto *button = twips::make<Button>(frame, name, left, top, 1935, 375);
    button->setCaption(caption);
    button->setFont(parts::windowFont(9, true));
    button->setBackColor(LightYellow);
    return button;
}

// The box starts hidden, because its check box starts unticked; follow() shows it later.
QLineEdit *makeBox(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *box = twips::make<QLineEdit>(parent, name, left, top, width, 420);
    box->setFont(parts::windowFont(9));
    box->hide();
    return box;
}
} // namespace

Form12::Form12()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form12"));
    setCaption(tr("Report Set-Up"));
    setHelpContextId(4000);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(6585, 3300);

    Label1 = parts::label(this, "Label1", tr("Report Type :"), 480, 240, 2055, 255, Red);
    Frame1 = makeFrame(this, "Frame1", 360, 720, 2175, 1695);
    Option3D1 = makeChoice<SSOption>(Frame1, "Option3D1", tr(" Table List"), 120, 240);
    Option3D2 = makeChoice<SSOption>(Frame1, "Option3D2", tr(" Custom Page"), 120, 720);
    Option3D3 = makeChoice<SSOption>(Frame1, "Option3D3", tr("  Labels"), 120, 1200);
    Label2 = parts::label(this, "Label2", tr("Include :"), 3840, 240, 1215, 255, Red);
    Frame2 = makeFrame(this, "Frame2", 3600, 840, 2415, 1215);
    Check3D1 = makeChoice<SSCheck>(Frame2, "Check3D1", tr("  Report Date"), 240, 240);
    Check3D2 = makeChoice<SSCheck>(Frame2, "Check3D2", tr("  Report Title"), 240, 720);
    Label4 = parts::label(this, "Label4", tr("Date :"), 3480, 2280, 855, 375, Blue);
    Label4->hide();
    Text2 = makeBox(this, "Text2", 4320, 2160, 1695);
    Label5 = parts::label(this, "Label5", tr("Title :"), 2880, 2880, 855, 375, Blue);
    Label5->hide();
    // The lowest control of the window: top 2760 plus height 420 ends at 3180 of the 3300 twips
    // set above, so little room is left below it.
    Text3 = makeBox(this, "Text3", 3720, 2760, 2295);

    connectCommand(Option3D1, &SSOption::clicked, this,
                   [this] { chooseType(ReportType::TableList); });
    connectCommand(Option3D2, &SSOption::clicked, this,
                   [this] { chooseType(ReportType::CustomPage); });
    connectCommand(Option3D3, &SSOption::clicked, this, [this] { chooseType(ReportType::Labels); });
    connectCommand(Check3D1, &SSCheck::clicked, this, [this] { dateClicked(); });
    connectCommand(Check3D2, &SSCheck::clicked, this, [this] { titleClicked(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { backgroundDoubleClick(); });

    buildMenu();
}

void Form12::buildMenu()
{
    using C = ChildMenu::Command;
    // The menu object is local to this method. The handlers capture the window instead of the
    // menu, so they hold no reference to it once the method returns.
    ChildMenu menu(*this, 6);
    menu.removeSeparatorBefore(C::AddRecord)
        .remove(C::ChooseTable)
        .remove(C::CreateTable)
        .remove(C::DeleteTable)
        .setText(C::AddRecord, tr("&Add"))
        .setState(C::Delete, ChildMenu::State::Greyed)
        .handle(C::Close, [this] { closeWindow(); })
        .handle(C::PrintReport, [this] { printReport(); });
    // Comes last, after the removals, texts, states and handlers have been set.
    menu.build();
}

void Form12::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The title box at the foot shows whole under today's taller title bar.
    GrowToShowControls(*this);
}

void Form12::load()
{
    moveTwips(1875, 2640);
}

void Form12::chooseType(ReportType type)
{
    // Stored before the Reports window is told, since followReportType() takes the type from the
    // shared state and not as an argument.
    appState().ReportType = type;
    // A Reports window that is already loaded changes its headings at once; none is created here
    // just for that.
    if (Form11 *reports = Forms::ifLoaded<Form11>())
        reports->followReportType();
    if (type == ReportType::Labels)
        ReportHandOvers::showLabelSettings();
}

namespace {
// The checked value is -1, not 1. Checking shows the label and box and puts the cursor there;
// unchecking hides both and drops the typed text, which printReport() relies on because it reads
// the boxes without looking at the checks.
void follow(SSCheck *check, QLabel *label, QLineEdit *box)
{
    const bool checked = check->value() == -1;
    label->setVisible(checked);
    box->setVisible(checked);
    if (checked)
        box->setFocus();
    else
        box->clear();
}
} // namespace

void Form12::dateClicked()
{
    follow(Check3D1, Label4, Text2);
}
void Form12::titleClicked()
{
    follow(Check3D2, Label5, Text3);
}

// Resets the buttons and does not write ReportType, so a report type stored by chooseType() is
// still there for the Reports window that printReport() opens next.
void Form12::clearOptions()
{
    for (SSOption *option : {Option3D1, Option3D2, Option3D3})
        option->setValue(0);
}

// Without a report type nothing is stored and no window opens. Otherwise the date and title go
// into the shared state before the Reports window opens, so they are in place for whatever that
// window starts.
void Form12::printReport()
{
    AppState &s = appState();
    if (s.ReportType == ReportType::None) {
        MsgBox(tr("Must Choose Report Type !"), MsgBoxStyle::Notice, tr("No Type Choosen"));
        return;
    }
    // An unchecked box is empty, so its value becomes empty text.
    s.ReportDate = Text2->text();
    s.ReportTitle = Text3->text();
    clearOptions();
    Form11::resetAndOpen();
}

// Unloading comes last, so no control of the window is touched after it.
void Form12::closeWindow()
{
    clearOptions();
    unload();
}

// Starts the choice over: this window stays open with its buttons cleared, and a loaded Reports
// window is unloaded.
void Form12::backgroundDoubleClick()
{
    clearOptions();
    if (Form11 *reports = Forms::ifLoaded<Form11>())
        reports->unload();
}
