#include "RecordTableModel.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/data/LookupChoices.h"
#include "platform/frame/ErrorHandling.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"

#include <QTimer>
#include <algorithm>
#include <array>
#include <map>

namespace {
constexpr int CachedRows = 4096;
// The longest a reset reads ids for its first screen (a look-up with few matches can
// take slices of the whole table to find them): the rest come between events.
constexpr int FirstScreenMs = 4;
} // namespace

RecordTableModel::RecordTableModel(DataControl *data, QObject *parent)
    : QAbstractTableModel(parent)
    , m_data(data)
    , m_cache(CachedRows)
{
    m_growth = new QTimer(this);
    m_growth->setInterval(50);
    connect(m_growth, &QTimer::timeout, this, &RecordTableModel::grow);
    connect(data, &DataControl::followed, this,
            [this](DataControl::Change change, int position) { follow(int(change), position); });
    reload();
}

void RecordTableModel::reload()
{
    beginResetModel();
    m_cache.clear();
    m_rows = 0;
    const QList<engine::FieldDef> fields
        = m_data && m_data->isOpen() ? m_data->recordset().fields() : QList<engine::FieldDef>();
    const auto sameFields = [&] {
        if (fields.size() != m_fields.size())
            return false;
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fields[i].name != m_fields[i].name || fields[i].type != m_fields[i].type)
                return false;
        return true;
    };
    // The boxes of the same fields serve again: a sort reads the same table anew.
    if (!sameFields()) {
        for (BoundTextBox *box : std::as_const(m_boxes))
            delete box;
        m_boxes.clear();
        m_fields = fields;
        for (const engine::FieldDef &f : std::as_const(m_fields)) {
            auto *box = new BoundTextBox(m_data->parentWidget());
            box->hide();
            box->setDataSource(m_data);
            box->setDataField(f.name);
            m_boxes.append(box);
        }
    } else {
        m_fields = fields;
        for (BoundTextBox *box : std::as_const(m_boxes))
            box->setDataSource(m_data); // bound again to the fields of the set now open
    }
    // The first screen's rows at once, not one row until the ids read between events come.
    if (m_data && m_data->isOpen())
        m_rows = m_data->recordset().knowFirst(m_rowsAtOnce, FirstScreenMs);
    endResetModel();
    if (m_data && m_data->isOpen() && !m_data->recordset().idsComplete())
        m_growth->start();
}

void RecordTableModel::grow()
{
    if (!m_data || !m_data->isOpen()) {
        m_growth->stop();
        return;
    }
    const engine::Recordset &set = m_data->recordset();
    const int known = set.knownCount();
    if (known > m_rows) {
        beginInsertRows({}, m_rows, known - 1);
        m_rows = known;
        endInsertRows();
    }
    if (set.idsComplete())
        m_growth->stop();
}

void RecordTableModel::follow(int change, int position)
{
    m_cache.clear(); // rows after a removed one moved up; a stored one reads anew
    if (change == int(DataControl::Change::Deleted) && position >= 0 && position < m_rows) {
        beginRemoveRows({}, position, position);
        --m_rows;
        endRemoveRows();
    }
    grow(); // an added record's row, once the set's ids are all known
    if (m_rows > 0 && !m_fields.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_fields.size()) - 1));
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

const QStringList *RecordTableModel::row(int r) const
{
    if (QStringList *cached = m_cache.object(r))
        return cached;
    if (!m_data || !m_data->isOpen())
        return nullptr;
    engine::Recordset &set = m_data->recordset();
    // The rows from r not read yet, up to a screen, in one read: a view asks them in turn.
    int count = 1;
    while (count < m_rowsAtOnce && r + count < m_rows && !m_cache.contains(r + count))
        ++count;
    std::map<int, QVector<QVariant>> read;
    try {
        set.readRows(r, count, [&read](int position, const QVector<QVariant> &values) {
            read.emplace(position, values);
        });
    } catch (const engine::EngineError &) {
        read.clear(); // left to the move, which says what it meets
    }
    if (read.empty() || read.begin()->first != r)
        return moveTo(r);
    QList<const LookupChoices *> choices;
    for (int k = 0; k < m_fields.size(); ++k)
        choices.append(m_data->lookupFor(m_boxes.value(k)));
    // Up to the first row left out: the move that reads it may take a deleted record out
    // of the set, and the rows after it then stand one place higher.
    for (int p = r; p < r + count; ++p) {
        const auto it = read.find(p);
        if (it == read.end())
            break;
        auto *values = new QStringList;
        values->reserve(m_fields.size());
        for (int k = 0; k < m_fields.size(); ++k) {
            const QVariant &v = it->second.value(k);
            // A look-up shows the text it stands for, as the record window's box does.
            values->append(choices[k] ? choices[k]->label(v)
                                      : engine::values::toText(m_fields[k], v));
        }
        m_cache.insert(p, values);
    }
    return m_cache.object(r);
}

const QStringList *RecordTableModel::moveTo(int r) const
{
    if (!m_data || !m_data->isOpen())
        return nullptr;
    engine::Recordset &set = m_data->recordset();
    try {
        // A typed cell is written before the set moves on; none is pending here.
        set.setAbsolutePosition(r);
        if (!set.hasCurrent())
            return nullptr;
        auto *values = new QStringList;
        values->reserve(m_fields.size());
        for (int k = 0; k < m_fields.size(); ++k) {
            // A look-up shows the text it stands for, as the record window's box does.
            const LookupChoices *choices = m_data->lookupFor(m_boxes.value(k));
            values->append(choices ? choices->label(set.value(m_fields[k].name)) : set.text(k));
        }
        m_cache.insert(r, values);
        return values;
    } catch (const engine::EngineError &) {
        return nullptr; // gone or locked: an empty row now, read again when asked again
    }
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole
        && role != Qt::TextAlignmentRole)
        return {};
    const engine::FieldDef &f = m_fields[index.column()];
    if (role == Qt::TextAlignmentRole)
        return engine::values::isNumeric(f.type) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList *values = row(index.row());
    const QString value = values ? values->value(index.column()) : QString();
    // A screen reader says which field the value is in.
    if (role == Qt::AccessibleTextRole)
        return tr("%1: %2").arg(f.name, value);
    return value;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_fields.size() ? QVariant(m_fields[section].name) : QVariant();
    return section + 1;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() < m_fields.size()
        && m_fields[index.column()].isUpdatable() && !(m_data && m_data->isReadOnly()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RecordTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !m_data || !m_data->isOpen())
        return false;
    const int k = index.column();
    const QString typed = value.toString();
    const QStringList *shown = row(index.row());
    if (shown && shown->value(k) == typed)
        return false; // nothing typed
    bool written = false;
    runCommand([&] {
        // The record window's check, for this one field.
        std::array<qint16, AppState::FieldSlots> types {};
        std::array<QString, AppState::FieldSlots> names {};
        std::array<QVariant, AppState::FieldSlots> values {};
        types[0] = m_data->lookupFor(m_boxes[k]) ? qint16(engine::Text) : m_fields[k].type;
        names[0] = m_fields[k].name;
        values[0] = typed;
        qint16 rejected = 0;
        if (!ValidateFieldValues(types, names, values, rejected, 1))
            return;
        engine::Recordset &set = m_data->recordset();
        set.setAbsolutePosition(index.row());
        m_data->showCurrentRecord();
        BoundTextBox *box = m_boxes[k];
        box->selectAll();
        // An emptied number is stored as the check made it, as the record window does.
        box->insert(typed.isEmpty() ? values[0].toString() : typed);
        if (!box->isDataChanged())
            return;
        try {
            written = m_data->updateRecord();
        } catch (...) {
            m_data->cancelEdits();
            throw;
        }
        if (!written)
            m_data->cancelEdits();
    });
    m_cache.remove(index.row());
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return written;
}

QString RecordTableModel::text(const QModelIndexList &cells) const
{
    std::map<int, std::map<int, QString>> byRow;
    for (const QModelIndex &i : cells)
        byRow[i.row()][i.column()] = data(i, Qt::DisplayRole).toString();
    QStringList lines;
    for (const auto &[r, columns] : byRow) {
        QStringList values;
        for (const auto &[c, v] : columns) {
            QString cell = v;
            // A tab or line break inside a value would split it in the pasted text.
            cell.replace(u'\t', u' ').replace(u'\n', u' ').remove(u'\r');
            values << cell;
        }
        lines << values.join(u'\t');
        (void)r;
    }
    return lines.join(u'\n');
}
