#pragma once

#include <QList>
#include <QStringList>

// What each of the five label lines prints: the field names of its line box, in order.
// Built from the boxes at every print and thrown away afterwards.
struct LabelPlan
{
    static constexpr int Lines = 5;

    // A box holds names separated by ";". Empty names (";;", a ";" at either end) are
    // skipped; every other name is kept, a fifth or later one too, so none is dropped
    // unseen. Files of other tools may have a ";" inside a field name: a run of pieces
    // that, joined by ";", is one of `fields` (ignoring case) is that one name, the
    // longest such run first.
    static LabelPlan fromBoxes(const QStringList &boxes, const QStringList &fields = {});

    QList<QStringList> lines; // always Lines entries
    // The last line that has names (0 when no box has any): every row of labels is
    // this many lines high, so rows keep to the label stock.
    int height() const;
    // Every name of the plan, in order, for checking against the record source.
    QStringList names() const;
};
