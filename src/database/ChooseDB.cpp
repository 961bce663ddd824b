#include "ChooseDB.h"

#include "GrowToShowControls.h"
#include "TableDeletion.h"

#include "platform/ControlColors.h"
#include "platform/DataControl.h"
#include "platform/ErrorHandling.h"
#include "platform/FileList.h"
#include "platform/Twips.h"
#include "platform/engine/Database.h"
#include "platform/WindowParts.h"
#include "shell/AppState.h"
#include "shell/ChildCommands.h"
#include "shell/ChildMenu.h"
#include "shell/MDIForm1.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {
using parts::LightYellow;
using parts::Blue;
using parts::DarkRed;
using parts::White;

QLabel *makeLabel(QWidget *parent, const char *name, const char *text, int left, int top,
                  int width, int height)
{
    auto *label = parts::label(parent, name, QString::fromLatin1(text), left, top, width, height);
    controlcolors::setForeColor(label, Blue);
    return label;
}
} // namespace

ChooseDB::ChooseDB() : Form(Kind::Child)
{
    setObjectName(QStringLiteral("ChooseDB"));
    setCaption(QStringLiteral("Choose DataBase"));
    setHelpContextId(2000);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(5055, 2280);

    Label2 = makeLabel(this, "Label2", "DataBases", 600, 240, 1335, 255);
    Label3 = makeLabel(this, "Label3", "Tables", 3240, 240, 855, 255);

    File1 = twips::make<FileList>(this, "File1", 360, 600, 1935, 1230);
    File1->setPattern(QStringLiteral("*.MDB"));
    File1->setBackColor(White);
    File1->setForeColor(DarkRed);
    File1->setFont(parts::windowFont(9));

    List1 = twips::make<QListWidget>(this, "List1", 2760, 600, 1935, 1230);
    controlcolors::setBackColor(List1, White);
    controlcolors::setForeColor(List1, DarkRed);
    List1->setFont(parts::windowFont(9));

    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    // The chooser only reads through its connection; the deletion opens the file itself.
    Data1->setReadOnly(true);
    Data1->hide();

    setTabOrder(File1, List1);

    connectCommand(File1, &FileList::fileClicked, this, [this] { pickFile(); });
    connectCommand(File1, &FileList::fileDoubleClicked, this, [this] { pickFile(); });
    connectCommand(List1, &QListWidget::itemClicked, this, [this] { pickTable(); });
    connectCommand(List1, &QListWidget::itemDoubleClicked, this, [this] { pickTable(); });
    // Enter on a table picks it as a double click would.
    connectCommand(List1, &QListWidget::itemActivated, this, [this] { pickTable(); });

    buildMenu();
}

void ChooseDB::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 1);
    menu.setState(C::ChooseTable, ChildMenu::State::Greyed)
        .setState(C::PrintReport, ChildMenu::State::Inert)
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
    AppState &s = appState();
    List1->clear();
    s.CurrentTable.clear();

    Data1->setDatabaseName(file);
    Data1->setRecordSource(QString());
    Data1->refresh();
    s.CurrentDatabase = Data1->databaseName();

    for (const engine::TableDef &def : Data1->database().tableDefs())
        if ((def.attributes & engine::SystemObjectMask) == 0)
            List1->addItem(def.name);
}

void ChooseDB::pickTable()
{
    QListWidgetItem *item = List1->currentItem();
    if (!item)
        return;
    const QString table = item->text();
    AppState &s = appState();
    s.CurrentTable = table;
    s.RecordSource = table;

    Data1->setRecordSource(table);
    Data1->refresh();

    const QList<engine::FieldDef> fields = Data1->database().fieldDefs(table);
    constexpr int LastSlot = AppState::FieldSlots - 1; // 48
    int i = 0;
    for (; i < fields.size() && i <= LastSlot; ++i) {
        s.FieldNames[i] = fields[i].name;
        s.FieldSizes[i] = fields[i].size;
        s.FieldTypes[i] = fields[i].type;
    }
    s.FieldCount = qint16(qMin<qsizetype>(fields.size(), LastSlot));

    if (m_reports)
        m_reports->setEnabled(true);
    StatusPanels::setDatabase(s.CurrentDatabase + QStringLiteral(" - ") + s.CurrentTable);
    ChildCommands::minimise(*this);
}

void ChooseDB::deleteTable()
{
    TableDeletionVariant variant;
    variant.afterDatabaseMessage = [this] {
        if (File1->isVisible())
            File1->setFocus();
    };
    variant.afterTableMessage = [this] {
        if (List1->isVisible())
            List1->setFocus();
    };
    RunTableDeletion(*Data1, variant);
}

void ChooseDB::closeWindow()
{
    unload();
    if (MDIForm1 *frame = MDIForm1::instance())
        frame->setWindowButtonsEnabled(false);
}
