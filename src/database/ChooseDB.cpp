#include "ChooseDB.h"

#include "GrowToShowControls.h"
#include "TableDeletion.h"

#include "engine/Database.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/FileList.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DataControl.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {
using parts::Blue;
using parts::DarkRed;
using parts::LightYellow;
using parts::White;
} // namespace

ChooseDB::ChooseDB()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("ChooseDB"));
    setCaption(tr("Choose DataBase"));
    setHelpContextId(2000);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(5055, 2280);

    Label2 = parts::label(this, "Label2", tr("DataBases"), 600, 240, 1335, 255, Blue);
    Label3 = parts::label(this, "Label3", tr("Tables"), 3240, 240, 855, 255, Blue);

    File1 = twips::make<FileList>(this, "File1", 360, 600, 1935, 1230);
    File1->setPattern(QStringLiteral("*.MDB"));
    File1->setBackColor(White);
    File1->setForeColor(DarkRed);
    File1->setFont(parts::windowFont(9));

    List1 = twips::make<QListWidget>(this, "List1", 2760, 600, 1935, 1230);
    controlcolors::setBackColor(List1, White);
    controlcolors::setForeColor(List1, DarkRed);
    List1->setFont(parts::windowFont(9));
    List1->installEventFilter(this);

    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    // The chooser only reads through its connection; the deletion opens the file itself.
    Data1->setReadOnly(true);
    Data1->hide();

    setTabOrder(File1, List1);
    // A list given focus makes its first entry current, drawn as if picked; while a
    // server database's tables show, no file is the one they belong to.
    connect(File1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && engine::Database::isServerName(m_listedDatabase)
                    && !File1->selectionModel()->isSelected(current))
                    File1->selectionModel()->clearCurrentIndex();
            });

    connectCommand(File1, &FileList::fileClicked, this, [this] { pickFile(); });
    connectCommand(File1, &FileList::fileDoubleClicked, this, [this] { pickFile(); });
    connectCommand(List1, &QListWidget::itemClicked, this, [this] { pickTable(); });
    connectCommand(List1, &QListWidget::itemDoubleClicked, this, [this] { pickTable(); });
    // Enter on a table picks it as a double click would.
    connectCommand(List1, &QListWidget::itemActivated, this, [this] { pickTable(); });

    buildMenu();

    CurrentPlace &place = CurrentPlace::instance();
    // The file list always shows the folder a picked name is opened from.
    connect(&place, &CurrentPlace::directoryChanged, this,
            [this](const QString &path) { File1->setPath(path); });
    connect(&place, &CurrentPlace::databaseCreated, this, [this] { refreshFiles(); });
    connect(&place, &CurrentPlace::tableCreated, this, [this](const QString &path) {
        if (path == m_listedDatabase)
            runCommand([this] { listTables(); });
    });
    connect(&place, &CurrentPlace::tableDeleted, this,
            [this](const QString &path, const QString &table) {
                if (path != m_listedDatabase)
                    return;
                for (QListWidgetItem *item : List1->findItems(table, Qt::MatchExactly))
                    delete item;
            });
    // Another window made another database current: these tables are no longer its
    // tables. A server database has no entry in the file list: its tables show at once.
    connect(&place, &CurrentPlace::databaseChanged, this, [this](const QString &path) {
        if (path == m_listedDatabase)
            return;
        forgetFile();
        if (engine::Database::isServerName(path))
            runCommand([this, path] { listServerDatabase(path); });
    });
}

void ChooseDB::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 1);
    menu.setState(C::ChooseTable, ChildMenu::State::Greyed)
        .handle(C::PrintReport, [this] { openReportSetUp(); })
        .handle(C::DeleteTable, [this] { deleteTable(); })
        .handle(C::Close, [this] { closeWindow(); });
    menu.build();
    m_reports = menu.menu(ChildMenu::Menu::Reports);
}

void ChooseDB::load()
{
    moveTwips(1500, 1000);
    File1->refresh();
}

void ChooseDB::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    GrowToShowControls(*this);
    refreshFiles();
    const QString &current = appState().CurrentDatabase;
    if (engine::Database::isServerName(current) && current != m_listedDatabase)
        runCommand([this, current] { listServerDatabase(current); });
}

void ChooseDB::listServerDatabase(const QString &uri)
{
    m_listedDatabase = uri;
    Data1->setDatabaseName(uri);
    Data1->setRecordSource(QString());
    Data1->refresh();
    listTables();
}

void ChooseDB::refreshFiles()
{
    // A database made since the list was read should show; the picked entry stays.
    const QString picked = File1->fileName();
    File1->refresh();
    if (!picked.isEmpty()) {
        const int row = File1->fileNames().indexOf(picked);
        if (row >= 0)
            File1->setCurrentRow(row);
    }
}

void ChooseDB::pickFile()
{
    const QString file = File1->fileName();
    if (file.isEmpty())
        return;
    // The file is the one the list shows, in the list's own folder.
    openFile(QFileInfo(QDir(File1->path()).filePath(file)).absoluteFilePath());
}

void ChooseDB::openFile(const QString &path)
{
    m_listedDatabase.clear();
    Data1->setDatabaseName(path);
    Data1->setRecordSource(QString());
    try {
        Data1->refresh();
    } catch (...) {
        List1->clear(); // no tables of another file stay listed
        throw;
    }
    m_listedDatabase = path;
    CurrentPlace::setDatabase(path);
    listTables(false);
}

void ChooseDB::listTables(bool keepPick)
{
    const QString selected
        = keepPick && List1->currentItem() ? List1->currentItem()->text() : QString();
    QStringList names;
    try {
        // The chooser's own connection when it has the file open; no second open for the names.
        const engine::Database database
            = Data1->hasDatabase() && Data1->databaseName() == m_listedDatabase
            ? Data1->database()
            : engine::Database::open(m_listedDatabase, engine::Database::Access::ReadOnly);
        names = database.userTableNames();
    } catch (...) {
        List1->clear(); // nothing listed rather than what was listed before
        throw;
    }
    bool unchanged = List1->count() == names.size();
    for (int row = 0; unchanged && row < names.size(); ++row)
        unchanged = List1->item(row)->text() == names[row];
    if (unchanged) {
        // The entries stay, sized already; the view starts afresh as after refilling it:
        // nothing current or selected, scrolled to the top.
        List1->reset();
        List1->scrollToTop();
    } else {
        List1->clear();
        List1->addItems(names);
        sizeEntries();
    }
    if (!selected.isEmpty()) {
        const QList<QListWidgetItem *> same = List1->findItems(selected, Qt::MatchExactly);
        if (!same.isEmpty())
            List1->setCurrentItem(same.first());
    }
}

void ChooseDB::sizeEntries()
{
    // A size held by each entry spares the view laying its text out again for every
    // rectangle it asks for: a change of the current entry asks for several.
    for (int row = 0; row < List1->count(); ++row) {
        QListWidgetItem *item = List1->item(row);
        if (item->sizeHint().isValid())
            item->setSizeHint(QSize()); // measured afresh, not the size held
        item->setSizeHint(List1->sizeHintForIndex(List1->indexFromItem(item)));
    }
}

bool ChooseDB::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        sizeEntries(); // the sizes held were those of the old font or style
    return Form::eventFilter(watched, event);
}

void ChooseDB::forgetFile()
{
    // A server database's connection (and any password in it) is not kept for a list
    // that no longer shows it.
    if (engine::Database::isServerName(m_listedDatabase)) {
        Data1->setDatabaseName(QString());
        Data1->setRecordSource(QString());
        Data1->refresh();
    }
    List1->clear();
    m_listedDatabase.clear();
    File1->setCurrentRow(-1);
    File1->clearSelection();
}

void ChooseDB::pickTable()
{
    QListWidgetItem *item = List1->currentItem();
    if (!item || m_listedDatabase.isEmpty())
        return;
    const QString table = item->text();
    // The tables listed are those of the file picked here, even when the connection let
    // go of it for a deletion since.
    if (appState().CurrentDatabase != m_listedDatabase)
        CurrentPlace::setDatabase(m_listedDatabase);
    // Only the table's definitions are needed here; the record window opens its records.
    // The refresh keeps the open connection unless the file was replaced since.
    Data1->setDatabaseName(m_listedDatabase);
    Data1->setRecordSource(QString());
    Data1->refresh();
    CurrentPlace::setTable(table, Data1->database().fieldDefs(table));

    if (m_reports)
        m_reports->setEnabled(true);
    setFormState(Form::State::Minimized);
}

void ChooseDB::deleteTable()
{
    TableDeletionVariant variant;
    variant.afterDatabaseMessage = [this] { parts::focusIfShown(File1); };
    variant.afterTableMessage = [this] { parts::focusIfShown(List1); };
    RunTableDeletion(*Data1, variant);
}

void ChooseDB::openReportSetUp()
{
    commands::run(CommandId::ReportSetUp, this);
}

void ChooseDB::closeWindow()
{
    unload();
    commands::run(CommandId::ChooserClosed);
}
