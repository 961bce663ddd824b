/*
 * Keeps printed text twice: as lines of characters to read back, and as runs with their cell
 * position to paint. print(), tab() and newLine() share one position, m_line and m_column counted
 * from 0, which moves only forward until cls(), so no run starts inside the cells of an earlier
 * one. Painting draws the whole list of runs again.
 */
#include "PictureBox.h"

#include "ControlColors.h"
#include "platform/frame/Twips.h"

#include <QFontMetrics>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    setBorderStyle(1);
    setAutoFillBackground(true);
}

QFont PictureBox::fixedPitchFont(qreal pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSizeF(pointSize);
    // If the named family is not installed, these two steer Qt towards another typewriter face.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    setFrameStyle(style == 0 ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureBox::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void PictureBox::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}

int PictureBox::heightTwips() const
{
    return twips::fromPixelsY(height());
}
void PictureBox::setHeightTwips(int t)
{
    resize(width(), twips::toPixelsY(t));
}
int PictureBox::widthTwips() const
{
    return twips::fromPixelsX(width());
}
void PictureBox::setWidthTwips(int t)
{
    resize(twips::toPixelsX(t), height());
}

void PictureBox::print(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (int i = 0; i < parts.size(); ++i) {
        // A line feed moves down without printing: "a\n" leaves the position at the start of the
        // next line, but lines() gets no entry for that line until something is printed there.
        if (i > 0)
            newLine();
        const QString &part = parts[i];
        if (part.isEmpty())
            continue;
        while (m_lines.size() <= m_line)
            m_lines << QString();
        QString &line = m_lines[m_line];
        // After "abc" and tab(10) the line has 3 characters and m_column is 9, so six blanks go in
        // before the new text.
        if (line.size() < m_column)
            line += QString(m_column - line.size(), QLatin1Char(' '));
        line.replace(m_column, part.size(), part);
        m_runs.append({m_line, m_column, part});
        m_column += int(part.size());
    }
    update();
}

void PictureBox::tab(int column)
{
    const int target = std::max(column, 1) - 1;
    // After "abc" m_column is 3: tab(4) stays on the line, tab(3) goes on to the next.
    if (m_column > target)
        newLine();
    m_column = target;
}

void PictureBox::newLine()
{
    ++m_line;
    m_column = 0;
}

void PictureBox::cls()
{
    m_lines.clear();
    m_runs.clear();
    m_line = 0;
    m_column = 0;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_runs.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    // Each run is drawn at its own cell, so columns hold even in a proportional font.
    const int cell = fm.horizontalAdvance(QLatin1Char('M'));
    const QRect area = contentsRect();
    p.setClipRect(area);
    // drawText() takes the baseline, hence the added ascent.
    for (const Run &run : m_runs)
        p.drawText(area.left() + run.column * cell,
                   area.top() + run.line * fm.lineSpacing() + fm.ascent(), run.text);
}
