#pragma once

#include "engine/Database.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <optional>

class QCompleter;
class QStringListModel;

// What a box bound to a look-up field offers: one entry for each record of the other
// table, its shown field's text (with the record ID after it where two records show the
// same text), and the drop-down that completes what is typed from them.
class LookupChoices : public QObject
{
    Q_OBJECT
public:
    LookupChoices(const engine::Database &database,
                  const engine::FieldDef &field,
                  QObject *parent = nullptr);

    const engine::FieldDef &field() const { return m_field; }
    // The entry for a stored ID: empty for none, "(7)" for a record that is not there.
    QString label(const QVariant &id) const;
    // The ID an entry stands for, ignoring case: a null QVariant for an empty text,
    // nullopt for a text no record of the other table shows.
    std::optional<QVariant> idOf(const QString &text) const;
    // The other table read again: records added or changed since.
    void reload();
    QCompleter *completer() const { return m_completer; }
    const QStringList &labels() const { return m_labels; }

private:
    engine::Database m_database;
    engine::FieldDef m_field;
    QHash<qint64, QString> m_byId;
    QHash<QString, qint64> m_byLabel; // lower case
    QStringList m_labels; // sorted ignoring case, as the completer searches them
    QStringListModel *m_model = nullptr;
    QCompleter *m_completer = nullptr;
};
