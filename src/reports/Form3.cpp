/*
 * Shows a page layout on screen, where draggable labels stand at the places their values will
 * print. openReport() comes first: it stores the fields, then resets and shows one label for each.
 * The user moves the labels and picks text or barcode from their context menus, which fills
 * m_kinds. print() turns positions, fields and kinds into items for CustomPageReport. Label1,
 * m_fields and m_kinds share one index, so entry k of each belongs to the same field.
 */
#include "Form3.h"

#include "CustomPageReport.h"
#include "Form11.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/DragLabel.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/HelpContext.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/TextFit.h"
#include "platform/frame/Twips.h"
#include "state/OwnHelpTopics.h"

#include <QAction>
#include <QActionGroup>

namespace {
DragLabel *makeLabel(QWidget *parent, const QString &name, int left, int top, int width)
{
    auto *label = new DragLabel(parent);
    label->setObjectName(name);
    twips::place(label, left, top, width, 375);
    // Where the label stands is where it prints.
    label->setProperty(textfit::KeepPlace, true);
    label->setFont(parts::windowFont(9));
    label->hide();
    return label;
}

SSCommand *
makeButton(QWidget *parent, const char *name, const QString &caption, int left, int width)
{
    auto *button = twips::make<SSCommand>(parent, name, left, 4320, width, 375);
    button->setCaption(caption);
    button->setFont(parts::windowFont(9, true));
    return button;
}
} // namespace

Form3::Form3()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form3"));
    setCaption(tr("Custom Page"));
    setHelpContextId(4000);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, parts::White);
    resizeTwips(7260, 4935);

    for (int k = 0; k < FieldLabels; ++k) {
        // Three columns of eight rows. Label 10 goes to left 2760 and, with 10 % 8 = 2, to top 480
        // + 960 = 1440; the lowest row ends at 3840 + 375 = 4215, above the buttons at 4320.
        const int left = k < 8 ? 600 : k < 16 ? 2760 : 5280;
        Label1[size_t(k)]
            = makeLabel(this, QStringLiteral("Label1(%1)").arg(k), left, 480 + 480 * (k % 8), 1455);
        Label1[size_t(k)]->setBackColor(parts::LightYellow);
        Label1[size_t(k)]->setAutoFillBackground(true);
        // The field may print as a barcode: a right click (or the menu key) chooses.
        DragLabel *label = Label1[size_t(k)];
        label->setContextMenuPolicy(Qt::ActionsContextMenu);
        help::setContextId(label, help::BarcodeTopic);
        // An action group is exclusive by default, so checking one kind unchecks the others of
        // this label.
        auto *group = new QActionGroup(label);
        const QStringList names = LabelBarcode::names();
        for (int n = 0; n < names.size(); ++n) {
            auto *action = new QAction(tr("Print as %1").arg(names[n]), group);
            action->setObjectName(QStringLiteral("PrintAs(%1,%2)").arg(k).arg(n));
            action->setCheckable(true);
            action->setChecked(n == 0);
            label->addAction(action);
            // triggered comes from the user's choice and not from setChecked(), so openReport()
            // has to reset the kind and the tooltip itself. n doubles as the Kind value, which
            // holds while names() keeps the order of the enum: n = 2 is Ean13.
            connect(action, &QAction::triggered, this, [this, k, n, label] {
                m_kinds[size_t(k)] = LabelBarcode::Kind(n);
                label->setToolTip(
                    n == 0 ? QString()
                           : tr("Prints as %1").arg(LabelBarcode::name(LabelBarcode::Kind(n))));
            });
        }
    }
    Label4 = makeLabel(this, QStringLiteral("Label4"), 120, 0, 2415);
    Label5 = makeLabel(this, QStringLiteral("Label5"), 4320, 0, 1695);
    Command3D1 = makeButton(this, "Command3D1", tr("Print"), 1560, 1215);
    Command3D2 = makeButton(this, "Command3D2", tr("Printer SetUp"), 2760, 1455);
    Command3D3 = makeButton(this, "Command3D3", tr("Exit"), 4200, 1335);

    connectCommand(Command3D1, &SSCommand::clicked, this, [this] { print(); });
    connectCommand(Command3D2, &SSCommand::clicked, this, [this] { printerSetUp(); });
    connectCommand(Command3D3, &SSCommand::clicked, this, [this] { exitWindow(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { exitWindow(); });
}

void Form3::load()
{
    if (const QWidget *frame = FormRegistry::instance().frame())
        move(frame->geometry().topLeft() + twips::toPixels(1125, 1440, 0, 0).topLeft());
}

void Form3::openReport(const QStringList &fields, const QString &title, const QString &date)
{
    // Label1 and m_kinds have 24 entries; cutting the list here keeps the later loops over
    // m_fields within them.
    m_fields = fields.mid(0, FieldLabels);
    for (int k = 0; k < FieldLabels; ++k) {
        DragLabel *label = Label1[size_t(k)];
        // Another run's fields start as text again.
        m_kinds[size_t(k)] = LabelBarcode::Kind::Text;
        // The constructor adds Text as the first action; checking it makes the group drop the kind
        // chosen before.
        label->actions().first()->setChecked(true);
        label->setToolTip(QString());
        label->setVisible(k < m_fields.size());
        if (k < m_fields.size())
            label->setCaption(m_fields[k]);
    }
    // Shown only when there is a text: a title of an earlier run must not print.
    Label4->setCaption(title);
    Label4->setVisible(!title.isEmpty());
    Label5->setCaption(date);
    Label5->setVisible(!date.isEmpty());
    showForm();
}

void Form3::print()
{
    QList<CustomPageReport::Item> items;
    // isVisibleTo(this) asks whether the label itself is hidden, even while the window is not on
    // screen. Title and date carry their caption as fixed text with an empty field name; the field
    // labels carry a name instead.
    for (DragLabel *fixed : {Label4, Label5})
        if (fixed->isVisibleTo(this) && !fixed->caption().isEmpty())
            items.append({fixed->leftTwips(), fixed->topTwips(), QString(), fixed->caption()});
    // Names come from m_fields and not from the captions, which can hold record values after an
    // earlier print.
    for (int k = 0; k < m_fields.size(); ++k)
        items.append({Label1[size_t(k)]->leftTwips(),
                      Label1[size_t(k)]->topTwips(),
                      m_fields[k],
                      {},
                      m_kinds[size_t(k)]});

    // The buttons are not part of the page; they come back however the run ends.
    const std::array<SSCommand *, 3> buttons {Command3D1, Command3D2, Command3D3};
    for (SSCommand *b : buttons)
        b->hide();
    // The destructor runs on a normal return and also when the print throws. buttons is declared
    // before restore, so the reference is still valid at that point.
    struct Restore
    {
        const std::array<SSCommand *, 3> &buttons;
        ~Restore()
        {
            for (SSCommand *b : buttons)
                b->show();
        }
    } restore {buttons};

    // The loop below stops at the shorter of the two lists, so a label without a returned value
    // keeps its caption.
    const QList<QString> last = CustomPageReport::print(items, this);
    // The labels keep the last record's values, as they showed while printing.
    for (int k = 0; k < last.size() && k < m_fields.size(); ++k)
        Label1[size_t(k)]->setCaption(last[k]);
}

void Form3::printerSetUp()
{
    PrinterDialog::show(this);
}

void Form3::exitWindow()
{
    hideForm();
    Forms::get<Form11>().showForm();
}
