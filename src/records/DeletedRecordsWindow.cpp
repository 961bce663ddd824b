/*
 * Shows one table's deleted records and restores or forgets them through engine::History. The
 * constructor picks the fields to show, sets the headings and then calls fill(), which loads the
 * deletions into m_deleted and makes one list row for each. Row i of the list stands for
 * m_deleted[i], and restoreChosen() relies on this to get from the selection back to the changes.
 * After a restore or an emptying, fill() runs again, so both sides are replaced together. The
 * window keeps the database's path and opens it by that path for each task.
 */
#include "DeletedRecordsWindow.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DatabaseHolders.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QJsonValue>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

using engine::History;

namespace {
QString title()
{
    // A free function has no tr() of its own, so the context is named here; it is the one the
    // class's tr() uses.
    return QCoreApplication::translate("DeletedRecordsWindow", "Deleted Records");
}
// An upper limit: a table with fewer fields besides its counter gets fewer columns.
constexpr int ShownFields = 3;

// A value in the words and forms the record window shows it in, whatever form the
// history keeps it in (a file's stored form, the server's JSON).
QString valueText(const engine::FieldDef &field, const QJsonValue &v)
{
    if (v.isObject())
        return QCoreApplication::translate("DeletedRecordsWindow", "(binary data)");
    QVariant value = v.toVariant();
    // When coerce throws, the assignment does not take place and value still holds the plain
    // conversion made above.
    try {
        value = engine::values::coerce(field, value);
    } catch (const engine::EngineError &) {
        // Not the field's form (another program's value): shown as it is.
    }
    return engine::values::toText(field, value);
}
} // namespace

DeletedRecordsWindow::DeletedRecordsWindow(const QString &database,
                                           const QString &table,
                                           QWidget *parent)
    : QDialog(parent)
    , m_database(database)
    , m_table(table)
{
    setObjectName(QStringLiteral("DeletedRecords"));
    setWindowTitle(title());
    // Closing deletes the window, so it has to be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFont(parts::windowFont());
    setFixedSize(twips::toPixelsX(9000), twips::toPixelsY(5400));
    controlcolors::setBackColor(this, parts::LightYellow);

    TableLabel = parts::label(this, "TableLabel",
                              tr("Records deleted from %1, the last deleted first:").arg(table),
                              120, 120, 8700);
    DeletedList = twips::make<QTreeWidget>(this, "DeletedList", 120, 480, 8700, 4200);
    DeletedList->setRootIsDecorated(false);
    DeletedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    RestoreButton = parts::button(this, "RestoreButton", tr("&Restore"), 3800, 4860, 1600);
    EmptyButton = parts::button(this, "EmptyButton", tr("&Empty the Bin"), 5500, 4860, 1800);
    CloseButton = parts::button(this, "CloseButton", tr("Close"), 7420, 4860, 1400);
    RestoreButton->setDefault(true);

    // The table's first fields besides its counter, in their order.
    QStringList shownNames;
    // With a counter ID followed by First, Last, City and Phone, this keeps First, Last and City.
    for (const engine::FieldDef &f : engine::Database::open(database).fieldDefs(table))
        if (!f.isAutoIncrement() && m_shown.size() < ShownFields)
            m_shown << f;
    for (const engine::FieldDef &f : std::as_const(m_shown))
        shownNames << f.name;
    //: Column heading: when the record was deleted.
    DeletedList->setHeaderLabels(QStringList {tr("Deleted"), tr("ID")} + shownNames);
    DeletedList->setColumnWidth(0, twips::toPixelsX(2300));
    DeletedList->setColumnWidth(1, twips::toPixelsX(800));

    connectCommand(RestoreButton, &QPushButton::clicked, this, [this] { restoreChosen(); });
    connectCommand(EmptyButton, &QPushButton::clicked, this, [this] { emptyBin(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Comes last because it needs the list, both buttons and m_shown.
    fill();
}

void DeletedRecordsWindow::fill()
{
    DeletedList->clear();
    m_deleted = History::deleted(engine::Database::open(m_database), m_table);
    for (const History::Change &c : std::as_const(m_deleted)) {
        QStringList texts {QLocale().toString(c.made.toLocalTime(), QLocale::ShortFormat),
                           QString::number(c.record)};
        // Same order as the headings, so each value lands under its field's name.
        for (const engine::FieldDef &field : std::as_const(m_shown))
            texts << valueText(field, c.before.value(field.name));
        new QTreeWidgetItem(DeletedList, texts);
    }
    // Making a row current also selects it, so Restore, the default button, has the top row to
    // work on at once.
    if (DeletedList->topLevelItemCount() > 0)
        DeletedList->setCurrentItem(DeletedList->topLevelItem(0));
    RestoreButton->setEnabled(!m_deleted.isEmpty());
    EmptyButton->setEnabled(!m_deleted.isEmpty());
}

void DeletedRecordsWindow::restoreChosen()
{
    QList<int> rows;
    // The selection's order is not that of the rows, so the row numbers are collected and sorted.
    for (QTreeWidgetItem *item : DeletedList->selectedItems())
        rows << DeletedList->indexOfTopLevelItem(item);
    std::sort(rows.begin(), rows.end());
    // Restore stays enabled while the list has rows, even when none of them is selected.
    if (rows.isEmpty())
        return;
    const engine::Database db = engine::Database::open(m_database);
    QStringList said;
    // Oldest first, so that records deleted one after another come back in that order.
    // A failure shows the list as it is now, so nothing restored stays listed.
    auto refill = qScopeGuard([this] { fill(); });
    // Walks the sorted rows backwards: rows 0, 2 and 5 are restored as 5, 2, 0, the top row being
    // the latest deletion.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        // A reference into m_deleted, which fill() replaces, so the list must not be refilled
        // inside this loop.
        const History::Change &c = m_deleted[*it];
        // The returned id tells the outcome: 12 for record 12 means it has its old id, 31 that it
        // came back as a new number.
        const qint64 id = History::restoreDeleted(db, c);
        said << (id == c.record ? tr("Record %1 is back.").arg(c.record)
                                : tr("Record %1 is back as record %2: another record "
                                     "has its old ID now.")
                                      .arg(c.record)
                                      .arg(id));
    }
    // The windows showing the table read it afresh, so the records show there too.
    if (DatabaseHolders::releaseAll(db.filePath()))
        DatabaseHolders::reopenAll(db.filePath());
    // From here the refill is done by hand, before the messages appear; the guard would otherwise
    // fill the list a second time on leaving.
    refill.dismiss();
    fill();
    CurrentPlace::showMessage(
        tr("%n deleted record(s) of %1 restored", nullptr, int(said.size())).arg(m_table));
    MsgBox(said.join(u'\n'), MsgBoxStyle::Notice, title());
}

void DeletedRecordsWindow::emptyBin()
{
    // The second button, No, is the default, and any answer other than Yes leaves the bin as it
    // is.
    if (MsgBox(tr("Forget the %1 deleted records of %2? They can then no longer be "
                  "restored or taken back with Undo.")
                   .arg(m_deleted.size())
                   .arg(m_table),
               MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title())
        != MsgBoxAnswer::Yes)
        return;
    History::emptyBin(engine::Database::open(m_database), m_table);
    fill();
}
