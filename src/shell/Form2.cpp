/*
 * Builds a small yellow child window with five centred lines of text and a timer that unloads it.
 * The timer is only prepared here: the ten seconds begin when other code starts Timer1.
 */
#include "Form2.h"

#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"

#include <QFont>
#include <QLabel>
#include <QTimer>

namespace {
QLabel *centredLabel(QWidget *parent,
                     const char *name,
                     const QString &text,
                     int top,
                     int height,
                     int pointSize,
                     bool bold = false)
{
    // Each label spans 240 to 5760 twips, so centring the text within it lines all of them up on
    // one axis.
    auto *label = twips::make<QLabel>(parent, name, 240, top, 5520, height);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("DejaVu Sans"), pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}
} // namespace

Form2::Form2()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form2"));
    setCaption(QStringLiteral("Filemint"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(pal);
    resizeTwips(6120, 3600);

    // Each top lies at or below the end of the line before: this one ends at 240 + 840 = 1080, and
    // the next starts at 1140.
    Label1 = centredLabel(this, "Label1", QStringLiteral("Filemint !"), 240, 840, 28, true);
    Label2 = centredLabel(this, "Label2", tr("DataBase Management System"), 1140, 420, 12);
    Label3 = centredLabel(this, "Label3", tr("Version 1.6"), 1800, 300, 9);
    Label4 = centredLabel(this, "Label4", QStringLiteral("Pelorus Consulting"), 2100, 300, 9);
    Label5 = centredLabel(this, "Label5", tr("Copyright 1994"), 2400, 300, 9);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    Timer1->setSingleShot(false);
    connectCommand(Timer1, &QTimer::timeout, this, [this] {
        // The timer repeats, so it is stopped first; otherwise it could fire again while the
        // window still exists.
        Timer1->stop();
        unload();
    });
}

void Form2::load()
{
    moveTwips(1500, 500);
}
