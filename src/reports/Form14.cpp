/*
 * Lets the user compose up to five label lines from field names and prints them as labels. The
 * shared CurrentLineBox remembers which line box was entered last, and a click or Enter in the
 * field list adds the name to that box. print() gathers the box texts, the table's field names,
 * the barcode choices and the chosen label stock, and hands them to LabelReport. Cancelling
 * empties the boxes and hides the window.
 */
#include "Form14.h"

#include "LabelBarcode.h"
#include "LabelPlan.h"
#include "LabelReport.h"
#include "LabelStockChooser.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/HelpContext.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/OwnHelpTopics.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace {
SSCommand *makeButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *button = twips::make<SSCommand>(parent, name, left, 2280, 1215, 375);
    button->setCaption(caption);
    button->setFont(parts::windowFont(9, true));
    return button;
}
} // namespace

Form14::Form14()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form14"));
    setCaption(tr("Filemint Label Print"));
    setHelpContextId(4500);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, parts::LightYellow);
    // Taller than the laid-out 2895 twips by the stock choice under the buttons.
    // Wider by the lines' barcode choices, taller by the stock choice under the buttons.
    resizeTwips(8100, 5100);

    List1 = twips::make<QListWidget>(this, "List1", 120, 240, 2055, 1155);
    List1->setFont(parts::windowFont(9));
    controlcolors::setForeColor(List1, parts::Red);
    for (int i = 0; i < 5; ++i) {
        const QByteArray label = "Label3(" + QByteArray::number(i) + ')';
        const QByteArray box = "Text1(" + QByteArray::number(i) + ')';
        Label3[size_t(i)]
            = parts::label(this, label.constData(), tr("Print On Line %1 :").arg(i + 1), 2280,
                           240 + 360 * i, 1815, 375);
        controlcolors::setForeColor(Label3[size_t(i)], parts::Blue);
        Text1[size_t(i)]
            = twips::make<QLineEdit>(this, box.constData(), 4200, 120 + 360 * i, 2175, 375);
        Text1[size_t(i)]->setFont(parts::windowFont(9));
        Label3[size_t(i)]->setBuddy(Text1[size_t(i)]);
        // The filter is what keeps CurrentLineBox in step with the box the user works in.
        Text1[size_t(i)]->installEventFilter(this);
        const QByteArray kind = "LineKind(" + QByteArray::number(i) + ')';
        LineKind[size_t(i)]
            = twips::make<QComboBox>(this, kind.constData(), 6480, 120 + 360 * i, 1500, 345);
        LineKind[size_t(i)]->setFont(parts::windowFont(9));
        // print() turns the chosen index straight into a LabelBarcode::Kind, so the names must
        // stand in the order of that enum.
        LineKind[size_t(i)]->addItems(LabelBarcode::names());
        LineKind[size_t(i)]->setAccessibleName(tr("Line %1 prints as").arg(i + 1));
        help::setContextId(LineKind[size_t(i)], help::BarcodeTopic);
    }
    Command3D3 = makeButton(this, "Command3D3", tr("Print"), 2040);
    Command3D4 = makeButton(this, "Command3D4", tr("Cancel"), 3240);
    StockChooser = new LabelStockChooser(this);
    twips::place(StockChooser, 120, 2820, 6420, 2160);

    connectCommand(Command3D3, &SSCommand::clicked, this, [this] { print(); });
    connectCommand(Command3D4, &SSCommand::clicked, this, [this] { cancel(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { cancel(); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The text is copied out of the item, so the command holds no pointer into a list that may
        // be refilled.
        const QString name = item->text();
        runCommand([this, name] { pickField(name); });
    });
    List1->installEventFilter(this);
}

void Form14::load()
{
    if (const QWidget *frame = FormRegistry::instance().frame())
        move(frame->geometry().topLeft() + twips::toPixels(1875, 1485, 0, 0).topLeft());
}

// Watches the line boxes and the field list. For the boxes it just notes the index and lets the
// event go on, so clicking and typing work as usual. Moving to the list changes nothing, so the
// box left last still receives the picks.
bool Form14::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 5; ++i) {
        // A click, or the keyboard's way into the box, makes it the box that receives.
        if (watched == Text1[size_t(i)]
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn))
            appState().CurrentLineBox = qint16(i);
    }
    // Enter picks the list's current entry, as a click does.
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Covers the main Enter key and the one on the number pad. Without a current entry the key
        // goes on to the normal handling; after a pick it is used up here.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && List1->currentItem()) {
            const QString name = List1->currentItem()->text();
            runCommand([this, name] { pickField(name); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void Form14::setFieldList(const QStringList &names)
{
    List1->clear();
    List1->addItems(names);
}

void Form14::showWithFocusOnLine1()
{
    showForm();
    Text1[0]->setFocus();
}

void Form14::pickField(const QString &name)
{
    // The index comes from shared state, so it is held to the five boxes: -1 becomes 0 and 7
    // becomes 4. Picking Name and then City into an empty box gives "Name" and then "Name;City".
    const int line = std::clamp<int>(appState().CurrentLineBox, 0, 4);
    QLineEdit *box = Text1[size_t(line)];
    box->setText(box->text().isEmpty() ? name : box->text() + u';' + name);
}

// Checks the barcode choices before anything is printed. Empty boxes are passed on too, so a
// position in the list is still the line's number.
void Form14::print()
{
    QStringList boxes;
    for (const QLineEdit *box : Text1)
        boxes << box->text();
    const AppState &s = appState();
    QStringList fields;
    // FieldNames is read from index 0 up to FieldCount, and never past the array's slots.
    for (int i = 0; i < s.FieldCount && i < AppState::FieldSlots; ++i)
        fields << s.FieldNames[size_t(i)];
    std::optional<StockPrint> stock = StockChooser->choice();
    QList<LabelBarcode::Kind> kinds;
    for (size_t i = 0; i < LineKind.size(); ++i) {
        kinds << LabelBarcode::Kind(LineKind[i]->currentIndex());
        // Without a sheet, a barcode line that holds text stops the print with a message naming
        // the first such line. An empty line set to a barcode does not stop it, as it has nothing
        // to encode.
        if (!stock && kinds.last() != LabelBarcode::Kind::Text && !Text1[i]->text().isEmpty()) {
            MsgBox(tr("Line %1 is a barcode, and barcodes print on a sheet of label "
                      "stock only.\nChoose a sheet, or print line %1 as text.")
                       .arg(i + 1),
                   MsgBoxStyle::Notice, tr("Barcode"));
            return;
        }
    }
    // The kinds travel with the stock choice. Without one they can be left out, because the loop
    // above has made sure that each filled line is plain text.
    if (stock)
        stock->kinds = kinds;
    // A null stock pointer means that no sheet was chosen. The field list is emptied only when
    // print returns true; otherwise it stays, so the user can go on composing.
    if (LabelReport::print(LabelPlan::fromBoxes(boxes, fields), this, stock ? &*stock : nullptr))
        List1->clear();
}

// Also runs when the window is closed or its background is double-clicked. The typed lines go,
// while the field list, the barcode choices and the stock choice are not touched here.
void Form14::cancel()
{
    for (QLineEdit *box : Text1)
        box->clear();
    hideForm();
}
