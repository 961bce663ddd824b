/*
 * Builds and shows a modal box whose rows are positioned in twips by m_layout. ShowAboutBox drives
 * it: it stores the hide mask, drops any box still loaded, gets a new one, and then sets colours,
 * icon, product lines and the two extra rows before placing and showing it. The constructor gives
 * the rows default texts, and load replaces them with the system's answers and takes out the rows
 * that do not apply. Each removal goes through m_layout and applyLayout, so the box's height
 * always follows from the rows left.
 */
#include "FAB.h"

#include "AboutRows.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "platform/sysinfo/SystemInfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
// A label with a buddy shows access keys and needs its "&" doubled; one without shows it as is.
QString labelText(const QLabel *label, const QString &text)
{
    return label->buddy() ? EscapeAmpersands(text) : text;
}
} // namespace

FAB::FAB()
    : Form(Kind::Modal)
{
    setObjectName(QStringLiteral("FAB"));
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, parts::LightGrey);
    // A fixed box: a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    const auto place = [this](QWidget *w, const QRect &r) {
        twips::place(w, r.x(), r.y(), r.width(), r.height());
    };
    IconPicture = new QLabel(this);
    IconPicture->setObjectName(QStringLiteral("IconPicture"));
    IconPicture->setAlignment(Qt::AlignCenter);
    place(IconPicture, AboutLayout::IconPicture);

    CommandOK = new QPushButton(QCoreApplication::translate("FAB", "OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setFont(parts::windowFont(9));
    CommandOK->setDefault(true);
    place(CommandOK, AboutLayout::CommandOK);

    NameLabel = new QLabel(this);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    NameLabel->setFont(parts::windowFont(9, true));
    place(NameLabel, AboutLayout::NameLabel);
    CoprLabel = new QLabel(this);
    CoprLabel->setObjectName(QStringLiteral("CoprLabel"));
    CoprLabel->setFont(parts::windowFont(8));
    place(CoprLabel, AboutLayout::CoprLabel);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    // New children stack above older ones; without this the frame would lie over the icon, the
    // button and the two labels created before it.
    Shape1->lower();

    for (int i = 0; i < AboutLayout::Rows; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("OptLabel(%1)").arg(i));
        label->setFont(parts::windowFont(8));
        // A separator row is drawn as a line and never gets a text; load skips it for the same
        // reason.
        if (AboutLayout::isSeparator(i))
            label->setFrameStyle(QFrame::HLine | QFrame::Plain);
        else
            label->setText(AboutRows::defaultText(i));
        if (AboutLayout::isValue(i))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        OptLabel[size_t(i)] = label;
    }
    // Has to follow the loop and the creation of Shape1, since it places every label and the frame
    // without checking for null.
    applyLayout();
    CommandOK->setFocus();

    connectCommand(CommandOK, &QPushButton::clicked, this, [this] { unload(); });
}

void FAB::applyLayout()
{
    for (int i = 0; i < AboutLayout::Rows; ++i) {
        // Hidden rows are placed too. They need no special case, because a hidden label shows
        // nothing wherever it lies.
        const QRect r = m_layout.label(i);
        twips::place(OptLabel[size_t(i)], r.x(), r.y(), r.width(), r.height());
    }
    const QRect s = m_layout.shape();
    twips::place(Shape1, s.x(), s.y(), s.width(), s.height());
    // The width is constant, while the height is asked of m_layout again on each call, which is
    // how the box shrinks when a row goes.
    setFixedSize(twips::toPixelsX(AboutLayout::Width), twips::toPixelsY(m_layout.height()));
}

void FAB::RemoveAboutLine(int n)
{
    // A row number outside the layout is ignored, so callers need not check it.
    if (n < 0 || n >= AboutLayout::Rows)
        return;
    // The layout only closes the gap; the label itself must be hidden, or it would still be drawn
    // at the place applyLayout gives it.
    OptLabel[size_t(n)]->hide();
    m_layout.removeRow(n);
    applyLayout();
}

void FAB::load()
{
    const AboutRows rows = AboutRows::fromSystem(AboutHideMask, SystemInfo::current());
    for (int i = 0; i < AboutRows::Count; ++i) {
        QLabel *label = OptLabel[size_t(i)];
        if (!AboutLayout::isSeparator(i))
            label->setText(labelText(label, rows.texts[size_t(i)]));
        // Hiding alone leaves the row's space empty. Rows whose gap must close are listed in
        // rows.removed and taken out below.
        if (rows.hidden[size_t(i)])
            label->hide();
    }
    for (int row : rows.removed)
        RemoveAboutLine(row);
}

void FAB::keyPressEvent(QKeyEvent *event)
{
    // A plain widget has no dialog keys of its own: Enter and Escape close the box.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Going through the button's click gives the keys the same path as the mouse, ending in
        // the unload connected in the constructor.
        CommandOK->click();
        return;
    default:
        Form::keyPressEvent(event);
    }
}

void ShowAboutBox(QWidget *owner,
                  const QString &productName,
                  double version,
                  int year,
                  const QString &maker,
                  const QString &extra1,
                  const QString &extra2,
                  qint16 hideMask,
                  bool centre,
                  const QColor &textColour,
                  const QColor &backColour)
{
    // Must be set before Forms::get below, as the new box reads the mask in its load step.
    FAB::AboutHideMask = hideMask;
    if (FAB *stale = Forms::ifLoaded<FAB>())
        stale->unload(); // its rows were worked out for another mask
    FAB &box = Forms::get<FAB>();

    // The widgets that take both colours. The OK button and the icon are left out and get only the
    // background colour further down, so the button keeps its own text colour.
    QList<QWidget *> texts {&box, box.NameLabel, box.CoprLabel, box.Shape1};
    for (QLabel *label : box.OptLabel)
        texts.append(label);
    if (textColour.isValid())
        for (QWidget *w : texts)
            controlcolors::setForeColor(w, textColour);
    if (backColour.isValid()) {
        for (QWidget *w : texts)
            controlcolors::setBackColor(w, backColour);
        controlcolors::setBackColor(box.CommandOK, backColour);
        controlcolors::setBackColor(box.IconPicture, backColour);
    }

    // Without an owner the application's own icon stands in, both in the picture and in the title
    // bar.
    const QIcon icon = owner ? owner->windowIcon() : QApplication::windowIcon();
    const int side = twips::toPixelsX(AboutLayout::IconPicture.width());
    // The side is in logical pixels; passing the device pixel ratio asks for an image with enough
    // detail for high-density screens.
    box.IconPicture->setPixmap(icon.pixmap(QSize(side, side), box.devicePixelRatioF()));
    box.setWindowIcon(icon);

    box.setCaption(QCoreApplication::translate("FAB", "About %1").arg(productName));
    // Two decimals are forced, so a version of 1.6 reads "1.60".
    box.NameLabel->setText(QCoreApplication::translate("FAB", "%1, Version %2")
                               .arg(productName, QString::number(version, 'f', 2)));
    box.CoprLabel->setText(
        QCoreApplication::translate("FAB", "Copyright © %1 %2").arg(year).arg(maker));

    // The extra lines are known only to this function, not to load, so a second AboutRows works
    // out just rows 0 and 1. An empty one is removed like any other row, and the box is shortened
    // before it is placed.
    AboutRows extras;
    extras.setExtraLines(extra1, extra2);
    for (int row : {0, 1}) {
        if (extras.hidden[size_t(row)])
            box.RemoveAboutLine(row);
        else
            box.OptLabel[size_t(row)]->setText(
                labelText(box.OptLabel[size_t(row)], extras.texts[size_t(row)]));
    }

    // Placed last, at its final size: the rows removed above made it shorter.
    const QScreen *screen
        = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // A fixed 1024 by 768 area stands in when no screen is reported, so the position can still be
    // worked out.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int metric = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QPoint ownerCorner = owner ? owner->window()->frameGeometry().topLeft() : area.topLeft();
    box.move(AboutLayout::position(box.size(), centre, area, ownerCorner, QPoint(metric, metric),
                                   twips::toPixelsX(30)));
    box.showForm();
}
