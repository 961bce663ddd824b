/*
 * Asks for the three numbers of a label print and hands them on through the shared AppState. The
 * constructor lays out the boxes and wires OK, Enter, Cancel and a double click on the background.
 * ok() reads all three boxes, refuses at the first bad one, and only then stores the numbers and
 * moves on to Form14. Both ways out empty the boxes and hide the window, so the next showing
 * starts blank.
 */
#include "Form15.h"

#include "Form14.h"
#include "LeadingNumber.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>
#include <optional>

namespace {
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int top)
{
    auto *label = parts::label(parent, name, text, 360, top, 2895, 255);
    controlcolors::setForeColor(label, parts::Red);
    return label;
}

QLineEdit *makeBox(QWidget *parent, const char *name, int top, int height)
{
    auto *box = twips::make<QLineEdit>(parent, name, 3480, top, 735, height);
    box->setFont(parts::windowFont(9));
    controlcolors::setForeColor(box, parts::Blue);
    return box;
}

SSCommand *makeButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *button = twips::make<SSCommand>(parent, name, left, 1920, 1095, 375);
    button->setCaption(caption);
    button->setFont(parts::windowFont(9, true));
    return button;
}

// A box's whole number: the fraction is dropped (two and a half labels are two); a
// number that does not fit 16 bits has none.
std::optional<qint16> wholeNumber(const QLineEdit *box)
{
    const double value = std::trunc(leadingNumber(box->text()));
    // Checked on the truncated value, so 32767.9 still fits as 32767 while 32768 does not. It must
    // come before the cast, as converting a double outside the range of qint16 is undefined.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(value);
}
} // namespace

Form15::Form15()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form15"));
    setCaption(tr("Label Report"));
    setHelpContextId(4500);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, parts::LightYellow);
    resizeTwips(4695, 2460);

    Label3 = makeLabel(this, "Label3", tr("Number of Labels across :"), 240);
    Text1 = makeBox(this, "Text1", 120, 330);
    Label4 = makeLabel(this, "Label4", tr("Tab - Spaces Across:"), 720);
    Text2 = makeBox(this, "Text2", 600, 330);
    Label5 = makeLabel(this, "Label5", tr("Number of Lines Between"), 1200);
    Text3 = makeBox(this, "Text3", 1080, 360);
    Command3D1 = makeButton(this, "Command3D1", tr("OK"), 1200);
    Command3D2 = makeButton(this, "Command3D2", tr("Cancel"), 2280);
    Label3->setBuddy(Text1);
    Label4->setBuddy(Text2);
    Label5->setBuddy(Text3);

    connectCommand(Command3D1, &SSCommand::clicked, this, [this] { ok(); });
    connectCommand(Command3D2, &SSCommand::clicked, this, [this] { cancel(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { cancel(); });
    // Enter in a box is the OK button, as in any dialog.
    for (QLineEdit *box : {Text1, Text2, Text3})
        connectCommand(box, &QLineEdit::returnPressed, this, [this] { ok(); });
}

void Form15::load()
{
    if (const QWidget *frame = FormRegistry::instance().frame())
        move(frame->geometry().topLeft() + twips::toPixels(2295, 2355, 0, 0).topLeft());
}

void Form15::showForm15()
{
    showForm();
    Text1->setFocus();
}

void Form15::emptyBoxes()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

void Form15::ok()
{
    const std::optional<qint16> across = wholeNumber(Text1);
    const std::optional<qint16> spacing = wholeNumber(Text2);
    const std::optional<qint16> lines = wholeNumber(Text3);
    // Below 1 across would print the same record for ever, below 1 spacing puts labels
    // on top of each other; a negative number of lines between prints none.
    const struct
    {
        bool bad;
        QLineEdit *box;
        const char *text;
    } checks[] = {{!across || *across < 1, Text1, QT_TR_NOOP("Must Enter # Across !")},
                  {!spacing || *spacing < 1, Text2, QT_TR_NOOP("Must Enter # Spaces !")},
                  {!lines || *lines == 0, Text3, QT_TR_NOOP("Must Enter # Lines !")}};
    // Stops at the first bad box in the order of the window. With 2.9, 0 and 0 typed, across
    // becomes 2 and passes, spacing is refused with the focus in Text2, and the zero in Text3 is
    // reported only at a later OK.
    for (const auto &check : checks) {
        if (check.bad) {
            MsgBox(tr(check.text), MsgBoxStyle::Notice, tr("Missing Number"));
            check.box->setFocus();
            return;
        }
    }
    AppState &s = appState();
    // The loop has returned for a missing value, so all three hold a number here. Writing only
    // after the whole set has passed keeps a refused entry from leaving a mix of old and new
    // settings.
    s.LabelSpacing = *spacing;
    s.LabelsAcross = *across;
    // A negative number is stored as typed; LabelReport::print raises it to 0 for its
    // character-cell sheet.
    s.LinesBetweenLabels = *lines;
    emptyBoxes();
    hideForm();
    s.CurrentLineBox = 0;
    Forms::get<Form14>().showWithFocusOnLine1();
}

void Form15::cancel()
{
    // AppState is not touched, so the settings of the last accepted OK stay in force.
    emptyBoxes();
    hideForm();
}
