#pragma once

#include "engine/Definitions.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QList>
#include <QPointer>
#include <QStringList>

class BoundTextBox;
class DataControl;
class QTimer;

// The record source as rows and columns, read on demand through a data control's record
// set: a row's values are fetched when a view asks for them (kept for a few thousand
// rows), and the rows grow as the set's ids come in between events, so ten million
// records show without all being read. A cell is written as the record window writes a
// record: the values checked as Save Change checks them, then the typing of one bound box
// written through the control (lengths, record identity, locks, the server's conflict
// check and its question).
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // data is open on the record source; its bound boxes are made here, one per field.
    explicit RecordTableModel(DataControl *data, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const QList<engine::FieldDef> &fields() const { return m_fields; }
    // The rows and columns of the set as tab-separated text, a line a row.
    QString text(const QModelIndexList &cells) const;
    // Reads the open set afresh (another source, or records changed elsewhere).
    void reload();
    // How many rows a view shows at once: the rows from one not read yet, up to this
    // many, are read together, and the first screen's ids before the first paint.
    void setRowsAtOnce(int rows) { m_rowsAtOnce = qMax(1, rows); }

private:
    const QStringList *row(int r) const; // nullptr when the row cannot be read
    const QStringList *moveTo(int r) const; // row() for one the set reads only by moving
    void grow();
    // A record stored, added or deleted through another window: only the rows shown are
    // read again.
    void follow(int change, int position);

    QPointer<DataControl> m_data;
    QList<engine::FieldDef> m_fields;
    QList<BoundTextBox *> m_boxes;
    int m_rows = 0;
    int m_rowsAtOnce = 32;
    mutable QCache<int, QStringList> m_cache;
    QTimer *m_growth = nullptr;
};
