/*
 * Turns the records of a look-up table into unique labels and translates between label and record
 * ID both ways. reload builds two hashes and one sorted list from the same rows; label and idOf
 * read the hashes, while the completer searches the list through its model. The three are rebuilt
 * together, so they describe the same reading of the table until the next reload.
 */
#include "LookupChoices.h"

#include <QCompleter>
#include <QListView>
#include <QStringListModel>

LookupChoices::LookupChoices(const engine::Database &database,
                             const engine::FieldDef &field,
                             QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_field(field)
    , m_model(new QStringListModel(this))
    , m_completer(new QCompleter(this))
{
    m_completer->setModel(m_model);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // A sorted list is searched by halves: the answer to a keystroke stays quick on a
    // table of many records.
    m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setMaxVisibleItems(12);
    // Rows of one height: the popup lays out thousands of matches without measuring each.
    auto *list = new QListView;
    list->setUniformItemSizes(true);
    // A string list model's rows are editable, so without this a row could be rewritten in the
    // popup.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_completer->setPopup(list);
    reload();
}

void LookupChoices::reload()
{
    const QList<engine::Database::LookupChoice> choices = m_database.lookupChoices(m_field);
    // Counted without regard to case, because idOf looks labels up that way: "Smith" and "smith"
    // would otherwise share one key.
    QHash<QString, int> seen;
    for (const auto &c : choices)
        ++seen[c.shown.toLower()];
    m_byId.clear();
    m_byLabel.clear();
    m_labels.clear();
    m_byId.reserve(choices.size());
    m_byLabel.reserve(choices.size());
    m_labels.reserve(choices.size());
    for (const auto &c : choices) {
        // If records 3 and 8 both show "Smith", they become "Smith (3)" and "Smith (8)"; record 5
        // with no text becomes "(5)".
        const QString label = c.shown.isEmpty() ? QStringLiteral("(%1)").arg(c.id)
            : seen.value(c.shown.toLower()) > 1 ? QStringLiteral("%1 (%2)").arg(c.shown).arg(c.id)
                                                : c.shown;
        m_byId.insert(c.id, label);
        m_byLabel.insert(label.toLower(), c.id);
        m_labels.append(label);
    }
    // Folded once, not in every comparison: the order QCompleter searches in.
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(m_labels.size());
    for (const QString &label : std::as_const(m_labels))
        keyed.append({label.toCaseFolded(), label});
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        m_labels[i] = keyed[i].second;
    m_model->setStringList(m_labels);
}

QString LookupChoices::label(const QVariant &id) const
{
    if (id.isNull() || !id.isValid())
        return QString();
    const qint64 key = id.toLongLong();
    return m_byId.value(key, QStringLiteral("(%1)").arg(key));
}

std::optional<QVariant> LookupChoices::idOf(const QString &text) const
{
    const QString wanted = text.trimmed();
    // Blank text is a valid answer, a null value to store, and differs from nullopt, which means
    // no match.
    if (wanted.isEmpty())
        return QVariant();
    const auto it = m_byLabel.constFind(wanted.toLower());
    if (it == m_byLabel.cend())
        return std::nullopt;
    return QVariant(*it);
}
