/*
 * Keeps look-ups under names: one dialog either saves the record source in force, or lists the
 * saved ones to run, rename or delete. The static functions save and list check that the window
 * makes sense now, then open it for its purpose, which decides the labels, the visible buttons and
 * the connections. The list is filled from the database and filled again after a rename or
 * deletion. Running a look-up makes its table and statement the current ones in the application
 * state, restarts the counts and opens the records through the Browse command.
 */
#include "SavedLookupsWindow.h"

#include "LookupCount.h"

#include "engine/Database.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString saveTitle()
{
    return QCoreApplication::translate("SavedLookupsWindow", "Save Look-up");
}

QString listTitle()
{
    return QCoreApplication::translate("SavedLookupsWindow", "Saved Look-ups");
}

// Opened for each use from the database named in the application state at that moment, so a window
// left open works on whichever database is current then.
engine::Database currentDatabase()
{
    return engine::Database::open(appState().CurrentDatabase);
}
} // namespace

SavedLookupsWindow::SavedLookupsWindow(Purpose purpose, QWidget *parent)
    : QDialog(parent)
    , m_purpose(purpose)
{
    const bool saving = purpose == Purpose::Save;
    setObjectName(saving ? QStringLiteral("SaveLookup") : QStringLiteral("SavedLookups"));
    setWindowTitle(saving ? saveTitle() : listTitle());
    // The window is made with new and shown without anyone keeping a pointer to it. Accepting,
    // rejecting or closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    LookupList = new QListWidget(this);
    LookupList->setObjectName(QStringLiteral("LookupList"));
    LookupList->setAccessibleName(tr("Saved look-ups"));
    auto *listLabel = new QLabel(tr("&Saved look-ups:"), this);
    listLabel->setBuddy(LookupList);
    layout->addWidget(listLabel);
    layout->addWidget(LookupList);
    auto *nameLabel = new QLabel(saving ? tr("&Name:") : tr("&New name:"), this);
    NameBox = new QLineEdit(this);
    NameBox->setObjectName(QStringLiteral("NameBox"));
    NameBox->setMaxLength(64);
    nameLabel->setBuddy(NameBox);
    layout->addWidget(nameLabel);
    layout->addWidget(NameBox);
    auto *buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(saving ? tr("&Save") : tr("&Run"), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    RenameButton = buttons->addButton(tr("Re&name"), QDialogButtonBox::ActionRole);
    RenameButton->setObjectName(QStringLiteral("RenameButton"));
    DeleteButton = buttons->addButton(tr("&Delete"), QDialogButtonBox::ActionRole);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    CancelButton
        = buttons->addButton(saving ? tr("Cancel") : tr("&Close"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(buttons);
    // Both buttons are made for either purpose and only hidden when saving, so their pointers can
    // be used in both.
    RenameButton->setVisible(!saving);
    DeleteButton->setVisible(!saving);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (saving) {
        connectCommand(OKButton, &QPushButton::clicked, this, [this] { saveNow(); });
        // Choosing a saved look-up copies its name into the box, so replacing it needs no typing.
        // The item is null when the list has no current row.
        connect(LookupList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
            if (item)
                NameBox->setText(item->data(Qt::UserRole).toString());
        });
    } else {
        connectCommand(OKButton, &QPushButton::clicked, this, [this] { runSelected(); });
        connectCommand(LookupList, &QListWidget::itemActivated, this, [this] { runSelected(); });
        connectCommand(RenameButton, &QPushButton::clicked, this, [this] { renameSelected(); });
        connectCommand(DeleteButton, &QPushButton::clicked, this, [this] { deleteSelected(); });
    }
    // Comes last because it needs the list, and because a row it selects should reach handlers
    // already connected.
    fill();
}

void SavedLookupsWindow::fill()
{
    LookupList->clear();
    for (const engine::Database::SavedLookup &l : currentDatabase().savedLookups()) {
        // The shown text adds the table, as in "Unpaid (Orders)", so the bare name is kept as the
        // item's data. Saving, running, renaming and deleting take the name from there, not from
        // the text.
        auto *item = new QListWidgetItem(tr("%1 (%2)").arg(l.name, l.table), LookupList);
        item->setData(Qt::UserRole, l.name);
    }
    // The list starts with a row chosen, so that its buttons have something to act on. No row is
    // chosen here when saving, because that would put an existing name into the name box.
    if (LookupList->count() > 0 && m_purpose == Purpose::List)
        LookupList->setCurrentRow(0);
}

QString SavedLookupsWindow::selected() const
{
    const QListWidgetItem *item = LookupList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void SavedLookupsWindow::save()
{
    if (!DatabaseAndTableGuard())
        return;
    const AppState &s = appState();
    // A source equal to the table's name means all its records in their own order, which leaves
    // nothing to save.
    if (s.RecordSource == s.CurrentTable) {
        MsgBox(tr("There is no look-up to save: look up records with Query, or sort them, first."),
               MsgBoxStyle::Notice, saveTitle());
        return;
    }
    (new SavedLookupsWindow(Purpose::Save, commands::mainWindow()))->show();
}

void SavedLookupsWindow::list()
{
    // A current table is not required, unlike in save: runLookup sets the table the look-up
    // belongs to.
    if (!DatabaseGuard())
        return;
    (new SavedLookupsWindow(Purpose::List, commands::mainWindow()))->show();
}

void SavedLookupsWindow::saveNow()
{
    const QString name = NameBox->text().trimmed();
    if (name.isEmpty()) {
        MsgBox(tr("Type a name for the look-up."), MsgBoxStyle::Notice, saveTitle());
        NameBox->setFocus();
        return;
    }
    engine::Database db = currentDatabase();
    // Names are compared without regard to case: typing "unpaid" finds "Unpaid", and the question
    // shows the stored spelling. An answer other than Yes leaves the window open with the typed
    // name still in it.
    for (const engine::Database::SavedLookup &l : db.savedLookups()) {
        if (l.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (MsgBox(tr("A look-up called \"%1\" is saved already. Replace it?").arg(l.name),
                   MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2, saveTitle())
            != MsgBoxAnswer::Yes)
            return;
    }
    // The table and statement are read now, not when the window opened, so what is saved is the
    // source in force at this moment.
    const AppState &s = appState();
    db.saveLookup({name, s.CurrentTable, s.RecordSource});
    CurrentPlace::showMessage(tr("Look-up \"%1\" saved").arg(name));
    accept();
}

// Returns true only once the look-up has been started. An unknown name gives false without a
// message, and a missing field gives false after one. Both checks come before the application
// state is touched, so a look-up that is turned down leaves the current table and source as they
// were.
bool SavedLookupsWindow::runLookup(const QString &name)
{
    engine::Database db = currentDatabase();
    std::optional<engine::Database::SavedLookup> found;
    for (const engine::Database::SavedLookup &l : db.savedLookups())
        if (l.name.compare(name, Qt::CaseInsensitive) == 0)
            found = l;
    if (!found)
        return false;
    const QString missing = db.missingField(found->statement); // throws for a table gone
    if (!missing.isEmpty()) {
        MsgBox(tr("The look-up \"%1\" uses the field \"%2\", which the table %3 no longer has.")
                   .arg(found->name, missing, found->table),
               MsgBoxStyle::Notice, listTitle());
        return false;
    }
    AppState &s = appState();
    // The table is switched before the source is set, so the saved statement is what stands in
    // RecordSource when the counts and Browse start. A table that differs only in case counts as
    // the current one.
    if (s.CurrentTable.compare(found->table, Qt::CaseInsensitive) != 0)
        CurrentPlace::setTable(found->table);
    s.RecordSource = found->statement;
    LookupCount::instance().recount();
    commands::run(CommandId::Browse);
    return true;
}

void SavedLookupsWindow::runSelected()
{
    // The window closes only after a successful run; otherwise it stays for another choice.
    const QString name = selected();
    if (!name.isEmpty() && runLookup(name))
        accept();
}

void SavedLookupsWindow::renameSelected()
{
    // The selected row says which look-up is meant, and the box gives its new name.
    const QString name = selected();
    const QString to = NameBox->text().trimmed();
    if (name.isEmpty())
        return;
    if (to.isEmpty()) {
        MsgBox(tr("Type the new name into the box."), MsgBoxStyle::Notice, listTitle());
        NameBox->setFocus();
        return;
    }
    currentDatabase().renameLookup(name, to);
    // The items still hold the old name until the list is read again. Should the rename throw,
    // neither this nor the clearing is reached, and the typed name stays in the box.
    fill();
    NameBox->clear();
}

void SavedLookupsWindow::deleteSelected()
{
    const QString name = selected();
    if (name.isEmpty())
        return;
    // The name was taken before the question, so the look-up deleted is the one the question
    // names. No is the default button.
    if (MsgBox(tr("Delete the saved look-up \"%1\"?").arg(name),
               MsgBoxStyle::YesNo | MsgBoxStyle::StopIcon | MsgBoxStyle::DefaultButton2,
               listTitle())
        != MsgBoxAnswer::Yes)
        return;
    currentDatabase().deleteLookup(name);
    // Reading the list again also selects its first row, so a further Delete would ask about that
    // one.
    fill();
}
