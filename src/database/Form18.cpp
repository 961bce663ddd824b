/*
 * Leads the user step by step to a new database file, each step revealing the controls of the
 * next. One check box opens the folder list, the other the name box; processName turns the typed
 * name into a full path and shows Create, create makes the file and makes it current, and goOn
 * moves on to defining a table. m_newDatabasePath is the file still to be made, while m_shownPath
 * remembers the path put into the name box, so that clicks and Enter can tell it from a new name.
 */
#include "Form18.h"

#include "Form9.h"
#include "GrowToShowControls.h"
#include "NewDatabasePath.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/DirList.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/SSCommand.h"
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
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
using parts::Blue;
using parts::LightYellow;
using parts::Red;

// The caption arrives untranslated and is looked up here under "Form18", the context to which
// QT_TR_NOOP assigns the constructor's strings.
SSCommand *makeButton(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *button = twips::make<SSCommand>(parent, name, left, top, 975, 375);
    button->setCaption(QCoreApplication::translate("Form18", caption));
    button->setFont(parts::windowFont(9, true));
    return button;
}

SSCheck *makeCheck(QWidget *parent, const char *name, const char *caption, int left)
{
    return parts::check(parent, name, QCoreApplication::translate("Form18", caption), left, 3120,
                        855, 255, parts::windowFont(9, true), QColor(), LightYellow);
}
} // namespace

Form18::Form18()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form18"));
    setCaption(tr("Create DataBase"));
    setHelpContextId(3100);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(6075, 3555);

    Label1
        = parts::label(this, "Label1", tr("Current Data Directory :"), 240, 240, 2535, 255, Blue);
    Text1 = parts::textBox(this, "Text1", 3000, 120, 2175, 360, Red, LightYellow);
    Label4 = parts::label(this, "Label4", tr("Name for New DataBase:"), 240, 720, 2655, 255, Blue);
    Label4->hide();
    Text2 = parts::textBox(this, "Text2", 3000, 600, 2655, 375, Red, LightYellow);
    Text2->hide();
    Command3D1 = makeButton(this, "Command3D1", QT_TR_NOOP("Create"), 2520, 1320);
    Command3D1->hide();
    Label2 = parts::label(this, "Label2", tr("Define Table ?"), 2040, 1560, 2175, 255, Blue);
    Label2->hide();
    // Wider than given, to the window's margin, and in small type with small icons: at
    // the given size only two folders showed, cut, above a scroll bar.
    Dir1 = twips::make<DirList>(this, "Dir1", 2160, 1680, 3600, 930);
    Dir1->setIconSize(QSize(10, 10));
    Dir1->setForeColor(Red);
    Dir1->setBackColor(LightYellow);
    Dir1->setFont(parts::windowFont(7));
    Dir1->hide();
    Command3D2 = makeButton(this, "Command3D2", QT_TR_NOOP("Yes"), 2400, 1800);
    Command3D2->hide();
    Label3 = parts::label(this, "Label3", tr("Do you wish to change this ?"), 1560, 2640, 3015, 255,
                          Blue);
    Check3D1 = makeCheck(this, "Check3D1", QT_TR_NOOP("Yes"), 1800);
    Check3D2 = makeCheck(this, "Check3D2", QT_TR_NOOP("No"), 3240);
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();

    parts::readingTabOrder(this);

    // The two check boxes serve as buttons: the click itself starts the step, and their value is
    // not read.
    connectCommand(Check3D1, &SSCheck::clicked, this, [this] { Dir1->show(); });
    connectCommand(Check3D2, &SSCheck::clicked, this, [this] {
        Label4->show();
        Text2->show();
        Text2->setFocus();
    });
    connectCommand(Dir1, &DirList::entryClicked, this,
                   [this](const QString &path) { changeDirectory(path); });
    connectCommand(Command3D1, &SSCommand::clicked, this, [this] { create(); });
    connectCommand(Command3D2, &SSCommand::clicked, this, [this] { goOn(); });
    Text2->installEventFilter(this);
    // Paths are longer today than the boxes were made for: each box shows its path whole.
    for (QLineEdit *box : {Text1, Text2})
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            GrowToShowText(*this, box);
            // Setting the cursor back while the user types would put the next letter at the front,
            // so only a box without the focus is shown from its start.
            if (!box->hasFocus())
                box->setCursorPosition(0);
        });
    // Enter does what the click does; once the name has become the path, what follows
    // it is Create.
    connect(Text2, &QLineEdit::returnPressed, this, [this] {
        // With "orders" typed, the first Enter runs processName, which replaces the name by its
        // path and shows Create; the second finds the text equal to m_shownPath and presses
        // Create. The click reaches create through its own command connection, so only processName
        // needs runCommand here.
        if (Command3D1->isVisible() && Text2->text() == m_shownPath)
            Command3D1->click();
        else
            runCommand([this] { processName(); });
    });

    buildMenu();

    // Keeps the box and the folder list in step when the current folder is changed from another
    // place. With this as context, the connection ends with the window.
    connect(&CurrentPlace::instance(), &CurrentPlace::directoryChanged, this,
            [this](const QString &path) {
                Text1->setText(path);
                Dir1->setPath(path);
            });
}

void Form18::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 3);
    menu.insertBefore(C::ChooseTable, C::CreateDatabase, tr("&Create DataBase"))
        .setState(C::CreateDatabase, ChildMenu::State::Greyed)
        .setText(C::ChooseTable, tr("C&hoose Table"))
        .setState(C::ChooseTable, ChildMenu::State::Greyed)
        .setText(C::DeleteTable, tr("Delete &Table"))
        .setState(C::DeleteTable, ChildMenu::State::Greyed)
        .setText(C::Change, tr("Cha&nge"))
        .handle(C::Close, [this] { closeWindow(); })
        .clearMenu(ChildMenu::Menu::Reports)
        .setMenuEnabled(ChildMenu::Menu::Reports, false);
    menu.build();
}

void Form18::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    GrowToShowControls(*this);
    // Covers paths that were put into the boxes before the window was on screen.
    GrowToShowText(*this, Text1);
    GrowToShowText(*this, Text2);
}

void Form18::load()
{
    moveTwips(1500, 500);
}

bool Form18::eventFilter(QObject *watched, QEvent *event)
{
    // A left click or double click in the name box processes the name typed there.
    if (watched == Text2
        && (event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        runCommand([this] { processName(); });
    return Form::eventFilter(watched, event);
}

// Reads the path back from the list instead of using the argument, so the box and the current
// folder get exactly what the list shows. Both check boxes are unticked so that the question can
// be answered again.
void Form18::changeDirectory(const QString &directory)
{
    Dir1->setPath(directory);
    Text1->setText(Dir1->path());
    Check3D1->setValue(0);
    Check3D2->setValue(0);
    CurrentPlace::setDirectory(Dir1->path());
    Dir1->hide();
}

void Form18::processName()
{
    // The folder list covers the place of Label2 and the Yes button, which create shows next.
    Dir1->hide();
    // The box already shows a processed path (before or after Create): a second click, or
    // the second half of a double click, must not take that path for a new name.
    if (!m_shownPath.isEmpty() && Text2->text() == m_shownPath)
        return;
    QString name = Text2->text();
    // The cut name names no file yet: the current database stays what it is until
    // Create has made the file.
    const bool cut = name.size() > MaxNameLength;
    // Cutting comes before the checks, so a dot or separator beyond the limit is dropped with the
    // rest and not refused.
    if (cut)
        name = name.left(MaxNameLength);
    // A refused name is cleared and the focus returns to the box; the paths kept from an earlier
    // name are not touched.
    const auto refuse = [this](const QString &text) {
        MsgBox(text, MsgBoxStyle::Notice, tr("Invalid Name"));
        Text2->clear();
        Text2->setFocus();
    };
    if (name.contains(u'.'))
        return refuse(tr("Cannot use '.' in file name"));
    // A separator would put the file into another folder than the one shown.
    for (const QChar separator : {QChar(u'/'), QChar(u'\\')})
        if (name.contains(separator))
            return refuse(tr("Cannot use '%1' in file name").arg(separator));
    // Blanks are trimmed for this test only: a name of nothing but blanks is refused, while blanks
    // around other characters are passed on as typed.
    if (name.trimmed().isEmpty())
        return refuse(tr("Must Enter a Name"));
    m_baseName = name;
    // The folder is the current directory of the process, not the text of Text1.
    m_newDatabasePath = NewDatabasePath(QDir::currentPath(), name);
    Label4->setText(cut ? tr("Create New DataBase (cut to %1) - ").arg(MaxNameLength)
                        : tr("Create New DataBase - "));
    // The longer caption would run under the box: the box makes room for it.
    const int captionWidth = Label4->fontMetrics().horizontalAdvance(Label4->text());
    if (captionWidth > Label4->width()) {
        Label4->resize(captionWidth, Label4->height());
        // The right edge of a QRect is its last pixel inside, hence the + 1. The 105 twips repeat
        // the gap of the constructor's layout: the caption ends at 240 + 2655 = 2895 and the box
        // starts at 3000.
        Text2->move(Label4->geometry().right() + 1 + twips::toPixelsX(105), Text2->y());
    }
    m_shownPath = m_newDatabasePath;
    Text2->setText(m_newDatabasePath);
    Command3D1->show();
}

// The new file becomes current only after the engine has made it. On failure the user is sent back
// to an empty name box and the table question stays hidden.
void Form18::create()
{
    try {
        engine::Database::create(m_newDatabasePath,
                                 QString::fromLatin1(engine::Database::GeneralCollatingOrder));
        Label4->setText(tr("DataBase Created !"));
        Label2->show();
        Command3D2->show();
        CurrentPlace::setDatabase(m_newDatabasePath);
        CurrentPlace::announceNewDatabase(m_newDatabasePath);
    } catch (const engine::EngineError &error) {
        reportError(error);
        Text2->clear();
        Command3D2->hide();
        Label2->hide();
        Text2->setFocus();
    }
    // Holds for both outcomes: the path is used up, so Create cannot run twice for it. After
    // success the box still equals m_shownPath and further clicks in it do nothing; after a
    // failure it is empty and a new name is processed as usual.
    Command3D1->hide();
    m_newDatabasePath.clear();
}

// The focus goes to the other window's box only after the command has run. Unloading comes last
// because the command is given this window as an argument.
void Form18::goOn()
{
    Label2->hide();
    Form9 &createTable = Forms::get<Form9>();
    commands::run(CommandId::CreateTable, this);
    parts::focusIfShown(createTable.Text3);
    unload();
}

// Hides the controls of the folder and name steps again, as the constructor left them, before the
// window goes.
void Form18::closeWindow()
{
    Label4->hide();
    Text2->hide();
    Dir1->hide();
    unload();
}
