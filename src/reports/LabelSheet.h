#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The geometry of a sheet of labels in character cells: A labels across, label k
// (from 1) starting at print column (k - 1) x S and label 1 at the left margin, B blank
// lines after every row. A label's line is cut at S - 1 characters (the last label's
// at the page's width), so no label runs into its neighbour.
struct LabelSheet
{
    int across = 1; // A
    int spacing = 1; // S
    int linesBetween = 0; // B; below 0 counts as 0
    int pageColumns = 80;

    // Print column of label k (0-based index), from 1 at the left margin.
    int startColumn(int k) const;
    // Characters label k may fill on a line.
    int width(int k) const;
    // Every label starts on the page (the last one is cut at the page's edge).
    bool fitsPage() const { return startColumn(across - 1) <= pageColumns; }

    // One printed line of a row: each label's text from its own column, cut to its
    // width, whatever the labels before it printed. Trailing blanks are cut.
    QString line(const QStringList &labelTexts) const;
};
