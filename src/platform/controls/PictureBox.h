#pragma once

#include <QFrame>
#include <QStringList>
#include <QVector>

// The picture box: a plain container with a background colour and an optional
// border, and a text area printed in character cells. print() writes at the current
// position without ending the line, tab() moves to a print column (counted from 1
// in the width of the font's characters), newLine() ends the line. The printed
// lines are kept as text (lines()), so what the box shows can be read back.
// Columns line up only in a fixed-pitch font: use fixedPitchFont().
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // "DejaVu Sans Mono" at the given size; named explicitly so that no installed
    // package can change what the columns look like.
    static QFont fixedPitchFont(qreal pointSize);

    // 0 none, 1 fixed single line.
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

    int heightTwips() const;
    void setHeightTwips(int twips);
    int widthTwips() const;
    void setWidthTwips(int twips);

    void print(const QString &text);
    // Moves to print column `column` (1 = the left edge). A line that already reaches
    // past it goes on at that column of the next line.
    void tab(int column);
    void newLine();
    // Clears the printed text and goes back to column 1 of the first line.
    void cls();

    // Lines up to the last one printed on; blanks fill the cells skipped by tab().
    QStringList lines() const { return m_lines; }
    int currentColumn() const { return m_column + 1; }
    int currentLine() const { return m_line; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Run
    {
        int line;
        int column;
        QString text;
    };

    int m_borderStyle = 1;
    QStringList m_lines;
    QVector<Run> m_runs;
    int m_line = 0;
    int m_column = 0;
};
