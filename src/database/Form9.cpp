/*
 * Lets the user pick a directory and a database file, takes the name of a new table and passes it
 * on to Form10; no table is created here. The check boxes open the two lists, and a choice there
 * goes through changeDirectory() or pickFile() to CurrentPlace, whose signals bring changes from
 * other windows back into the same boxes and lists. createTable() reads the file from
 * CurrentDatabase in AppState, not from the database box, which holds only a short name. Exit
 * hides the boxes and minimises the window, and the next showEvent() brings them back.
 */
#include "Form9.h"

#include "Form10.h"
#include "GrowToShowControls.h"
#include "TableDeletion.h"

#include "engine/Database.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/DirList.h"
#include "platform/controls/FileList.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using parts::Blue;
using parts::LightYellow;
using parts::Red;

// Labels and boxes share the tops 120, 600 and 1080, which makes the rows. A label ends at 720 +
// 1935 = 2655, just short of the boxes' left edge at 2760.
QLabel *makeLabel(QWidget *parent, const char *name, const char *text, int top)
{
    return parts::label(parent, name, QCoreApplication::translate("Form9", text), 720, top, 1935,
                        255, Red);
}

QLineEdit *makeBox(QWidget *parent, const char *name, int top)
{
    return parts::textBox(parent, name, 2760, top, 2415, 285, Blue);
}

SSCheck *makeCheck(QWidget *parent, const char *name, const char *caption, int left)
{
    // Regular 8 points: the bold caption would not fit the box's width.
    return parts::check(parent, name, QCoreApplication::translate("Form9", caption), left, 1680,
                        1825, 255, parts::windowFont(8), Blue, LightYellow);
}

// The button at 1440 ends at 1440 + 1455 = 2895, 15 past the left edge of the one at 2880, so the
// two stand side by side without a gap.
QPushButton *makeButton(QWidget *parent, const char *name, const char *text, int left)
{
    return parts::button(parent, name, QCoreApplication::translate("Form9", text), left, 3360, 1455,
                         375);
}
using parts::focusIfShown;
} // namespace

Form9::Form9()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form9"));
    setCaption(tr("Create Table"));
    setHelpContextId(3200);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(6060, 4455);

    // QT_TR_NOOP only marks the text for the translation tools; the look-up happens in the helper,
    // under the context "Form9". A plain string here would not be collected for translation.
    Label3 = makeLabel(this, "Label3", QT_TR_NOOP("Current Directory :"), 120);
    Text1 = makeBox(this, "Text1", 120);
    Label4 = makeLabel(this, "Label4", QT_TR_NOOP("Current DataBase :"), 600);
    Text2 = makeBox(this, "Text2", 600);
    Label7 = makeLabel(this, "Label7", QT_TR_NOOP("New Table Name :"), 1080);
    Text3 = makeBox(this, "Text3", 1080);
    Check3D1 = makeCheck(this, "Check3D1", QT_TR_NOOP("Change Directory"), 600);
    Check3D2 = makeCheck(this, "Check3D2", QT_TR_NOOP("Change DataBase"), 3120);

    // Both lists take the same place above the buttons (they end at 3240 and 3210, the buttons
    // begin at 3360), so at most one may be visible: whatever shows one hides the other.
    File1 = twips::make<FileList>(this, "File1", 1920, 2040, 1815, 1200);
    File1->setPattern(QStringLiteral("*.MDB"));
    File1->setFont(parts::windowFont(9));
    File1->hide();
    Dir1 = twips::make<DirList>(this, "Dir1", 1920, 2280, 1815, 930);
    Dir1->setFont(parts::windowFont(9));
    Dir1->hide();

    Command1 = makeButton(this, "Command1", QT_TR_NOOP("Create Table"), 1440);
    Command2 = makeButton(this, "Command2", QT_TR_NOOP("Exit"), 2880);
    // Hidden from the start: here it is only the data connection that deleteTable() hands to
    // RunTableDeletion().
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();

    parts::readingTabOrder(this);
    setEscapeButton(Command2);

    connectCommand(Check3D1, &SSCheck::clicked, this, [this] {
        Dir1->show();
        File1->hide();
    });
    // The file list takes its path from the directory list each time it opens, so it shows the
    // files of the directory chosen last.
    connectCommand(Check3D2, &SSCheck::clicked, this, [this] {
        File1->setPath(Dir1->path());
        File1->show();
        Dir1->hide();
    });
    connectCommand(Dir1, &DirList::entryClicked, this,
                   [this](const QString &path) { changeDirectory(path); });
    connectCommand(File1, &FileList::fileClicked, this, [this] { pickFile(); });
    connectCommand(File1, &FileList::fileDoubleClicked, this, [this] { pickFile(); });
    connectCommand(File1, &FileList::clickedWithoutFile, this, [this] { noDatabaseFile(); });
    connectCommand(Command1, &QPushButton::clicked, this, [this] { createTable(); });
    // Enter in the name box presses the button instead of calling createTable(), so it takes the
    // same connectCommand path as a mouse click.
    connect(Text3, &QLineEdit::returnPressed, Command1, &QPushButton::click);
    connectCommand(Command2, &QPushButton::clicked, this, [this] { exitWindow(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { exitWindow(); });

    buildMenu();

    // The window stays loaded while other windows move the directory: its lists and
    // its directory box follow.
    connect(&CurrentPlace::instance(), &CurrentPlace::directoryChanged, this,
            [this](const QString &path) {
                Text1->setText(path);
                Dir1->setPath(path);
                File1->setPath(path);
            });
    // The name step creates in CurrentDatabase: the box shows that file, whichever
    // window made it current.
    connect(&CurrentPlace::instance(), &CurrentPlace::databaseChanged, this,
            [this](const QString &path) {
                // The box gets the short display name and the tool tip the full path, which tells
                // apart two files of one name in different directories.
                Text2->setText(CurrentPlace::displayName(path));
                Text2->setToolTip(path);
            });
}

// Fits the child menu to this window: Create Table is greyed because this is its window, and
// Choose Table gets an empty handler, so it does nothing here. The separator is found through
// PrintReport, so it has to go before PrintReport itself is removed.
void Form9::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 4);
    menu.insertBefore(C::ChooseTable, C::CreateDatabase, tr("Crea&te DataBase"), true)
        .setText(C::ChooseTable, tr("C&hoose Table"))
        .handle(C::ChooseTable, [] {})
        .setText(C::CreateTable, tr("&Create Table"))
        .setState(C::CreateTable, ChildMenu::State::Greyed)
        .setText(C::Change, tr("Cha&nge "))
        .handle(C::DeleteTable, [this] { deleteTable(); })
        .handle(C::Close, [this] { unload(); })
        .setMenuText(ChildMenu::Menu::Reports, tr("&Reports"))
        .removeSeparatorBefore(C::PrintReport)
        .remove(C::PrintReport);
    menu.build();
}

void Form9::load()
{
    moveTwips(1500, 1770);
    // The name is what the window is opened for: typing goes there at once.
    Text3->setFocus();
}

// The window is grown at each show, with the hidden lists counted in, so they fit when a check box
// opens them later. After Exit the six labels and boxes come back, but the two lists stay hidden
// until asked for.
void Form9::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    GrowToShowControls(*this);
    if (!m_exited)
        return;
    m_exited = false;
    for (QWidget *w :
         std::initializer_list<QWidget *> {Label3, Text1, Label4, Text2, Label7, Text3})
        w->show();
}

// The path is read back from Dir1 after it is set, so the box, the file list and CurrentPlace all
// get the list's own form of it rather than the argument as passed.
void Form9::changeDirectory(const QString &directory)
{
    Check3D1->setValue(0);
    Dir1->setPath(directory);
    Text1->setText(Dir1->path());
    File1->setPath(Dir1->path());
    CurrentPlace::setDirectory(Dir1->path());
    Dir1->hide();
}

// Runs for a click and for a double click alike; without a file name nothing changes. With the
// list at "/data" and the file "SHOP.Mdb", the current database becomes "/data/SHOP.Mdb". The box
// is set after setDatabase(), so the name as listed replaces what the databaseChanged handler
// wrote there.
void Form9::pickFile()
{
    const QString file = File1->fileName();
    if (file.isEmpty())
        return;
    Check3D2->setValue(0);
    CurrentPlace::setDatabase(QDir(File1->path()).filePath(file));
    Text2->setText(file);
    File1->hide();
    focusIfShown(Text3);
}

void Form9::noDatabaseFile()
{
    MsgBox(tr("No DataBase Exists"), MsgBoxStyle::Notice, tr("Non-Existant"));
    File1->hide();
    Label4->hide();
    Text2->hide();
}

void Form9::createTable()
{
    AppState &s = appState();
    // Opened before the name is looked at: a database that cannot be opened ends the command here,
    // even when the name box is empty. The handle serves only for the duplicate check below.
    const engine::Database database = engine::Database::open(s.CurrentDatabase);
    const QString name = Text3->text();
    if (name.isEmpty()) {
        MsgBox(tr("Must Name !"), MsgBoxStyle::Notice, tr("Name Table"));
        focusIfShown(Text3);
        return;
    }
    // Every table counts, the engine's own too, compared as the engine compares names.
    if (database.hasTable(name)) {
        MsgBox(tr("Must Choose Another Name !"), MsgBoxStyle::Notice, tr("Duplicate Name"));
        // A name already taken is cleared so that another can be typed at once.
        Text3->clear();
        focusIfShown(Text3);
        return;
    }
    // The new name becomes the current table only once the table is saved: until then
    // the commands and the status bar go on with the table that exists.
    Form10 &editor = Forms::get<Form10>();
    // The editor gets its file and table name before it is shown, so it never appears without
    // them.
    editor.setNewTable(s.CurrentDatabase, name);
    editor.showForm();
}

// Exit does not unload the window, as Close in the menu does: it stays in memory, minimised, with
// its signal connections alive. The flag is set before minimising, so that whichever show comes
// next finds it and restores the boxes. The name is cleared, so the next table starts from an
// empty box.
void Form9::exitWindow()
{
    for (QWidget *w : std::initializer_list<QWidget *> {Label3, Text1, Label4, Text2, Label7, Text3,
                                                        Dir1, File1})
        w->hide();
    Text3->clear();
    m_exited = true;
    setFormState(Form::State::Minimized);
}

// Deletes the table named by CurrentTable, not the one typed in the name box. The callbacks left
// unset in the variant are skipped by RunTableDeletion(), which returns before the local variant
// goes out of scope.
void Form9::deleteTable()
{
    TableDeletionVariant variant;
    // The file list may be hidden: then the focus stays where it is.
    variant.afterDatabaseMessage = [this] { focusIfShown(File1); };
    RunTableDeletion(*Data1, variant);
}
