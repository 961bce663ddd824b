/*
 * Lets the user pick the data directory, by typing it or from a drive list and a folder list. All
 * choices meet in Text1: the lists write into it, and ok() reads it back through typedFolder().
 * Only ok() makes the folder current, stores it in the shared state and writes it with
 * DataDirectoryFile. Leaving by either button ends in exit(), which hides the lists, resets the
 * box to the current directory and hides the window.
 */
#include "Form4.h"

#include "MDIForm1.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "state/DataDirectoryFile.h"
#include "state/ShellError.h"

#include "database/ChooseDB.h"
#include "database/GrowToShowControls.h"
#include "platform/controls/DirList.h"
#include "platform/controls/DriveList.h"
#include "platform/controls/FileList.h"
#include "platform/controls/WindowParts.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace {
using parts::LightGreen;

QLabel *
greenLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width)
{
    auto *label = parts::label(parent, name, text, left, top, width, 300);
    // A label does not paint its background by default; without this the palette colour set below
    // would have no effect.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, LightGreen);
    label->setPalette(pal);
    return label;
}
} // namespace

Form4::Form4()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form4"));
    setCaption(tr("Directory Set-Up"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, LightGreen);
    setPalette(pal);
    resizeTwips(6600, 4200);

    Label4 = greenLabel(this, "Label4", tr("Current Data Directory :"), 240, 180, 3000);
    Text1 = twips::make<QLineEdit>(this, "Text1", 240, 510, 6120, 345);
    Label6 = greenLabel(this, "Label6", tr("New Data Drive :"), 240, 1020, 2880);
    Drive1 = twips::make<DriveList>(this, "Drive1", 240, 1350, 2880, 345);
    Label5 = greenLabel(this, "Label5", tr("New Data Directory :"), 3360, 1020, 3000);
    Dir1 = twips::make<DirList>(this, "Dir1", 3360, 1350, 3000, 1980);
    Command1 = twips::make<QPushButton>(this, "Command1", 240, 3540, 1215, 420);
    Command1->setText(tr("O.K."));
    Command2 = twips::make<QPushButton>(this, "Command2", 1695, 3540, 1215, 420);
    //: a button: choose the folder from the lists
    Command2->setText(tr("Change"));
    Command3 = twips::make<QPushButton>(this, "Command3", 3150, 3540, 1215, 420);
    Command3->setText(tr("Exit"));
    // The lists start hidden, and the handler for directory changes below relies on that to tell
    // whether a choice is under way.
    showLists(false);

    setTabOrder(Text1, Drive1);
    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setEscapeButton(Command3);

    connectCommand(Command1, &QPushButton::clicked, this, [this] { ok(); });
    connectCommand(Text1, &QLineEdit::returnPressed, this, [this] { ok(); });
    connectCommand(Command2, &QPushButton::clicked, this, [this] { change(); });
    connectCommand(Command3, &QPushButton::clicked, this, [this] { exit(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { exit(); });
    connectCommand(Drive1, &DriveList::driveChanged, this,
                   [this](const QString &root) { driveChanged(root); });
    connectCommand(Dir1, &DirList::entryClicked, this,
                   [this](const QString &path) { Text1->setText(path); });
    connectCommand(Dir1, &DirList::pathChanged, this,
                   [this](const QString &path) { directoryChanged(path); });
    // While the lists are hidden the window shows where the program works now.
    connect(&CurrentPlace::instance(), &CurrentPlace::directoryChanged, this,
            [this](const QString &path) {
                // Once the lists are open the box holds a choice not yet confirmed, which a
                // directory change elsewhere must not overwrite. isHidden() is true only for a
                // widget hidden itself, whereas isVisible() would also be false whenever the whole
                // window is out of sight.
                if (Dir1->isHidden())
                    Text1->setText(path);
            });
}

void Form4::open()
{
    auto &setup = Forms::get<Form4>();
    setup.Text1->setText(QDir::currentPath());
    // A window already on screen stays where the user put it; only one about to appear is centred.
    if (!setup.isVisible()) {
        // Over the middle of the main window, where the user is looking.
        const QWidget *over = MDIForm1::instance();
        const QRect area = over ? over->geometry() : setup.screen()->availableGeometry();
        // For a main window of 1200 by 800 at 0,0 the centre is 599,399, so a set-up window of 440
        // by 280 goes to 379,259.
        setup.move(area.center() - QPoint(setup.width() / 2, setup.height() / 2));
    }
    setup.showForm();
}

void Form4::showLists(bool visible)
{
    Label5->setVisible(visible);
    Label6->setVisible(visible);
    Drive1->setVisible(visible);
    Dir1->setVisible(visible);
}

// The lists only choose: nothing is made current or remembered until O.K., so Exit
// leaves the data directory and the current directory as they were.
void Form4::change()
{
    const QString home = QDir::homePath();
    {
        // Only show the drive the home folder is on; choosing it would move the list.
        const QSignalBlocker quiet(Drive1);
        Drive1->setDrive(home);
    }
    // Tested before the box and the lists are touched: if the home folder cannot be listed, Text1
    // keeps its text and hidden lists stay hidden.
    if (!Dir1->setPath(home))
        throw ShellError(ShellError::FolderNotFound, home);
    Text1->setText(Dir1->path());
    showLists(true);
}

void Form4::driveChanged(const QString &root)
{
    // Text1 is not set here; it changes when Dir1 reports its new path through pathChanged.
    if (!Dir1->setPath(root))
        throw ShellError(ShellError::FolderNotFound, root);
}

void Form4::directoryChanged(const QString &path)
{
    Text1->setText(path);
}

// The box shows what the lists chose, or the current directory, wherever another window
// has moved it since; a folder typed over it is taken as well, once it is found.
std::optional<QString> Form4::typedFolder()
{
    QString typed = QDir::fromNativeSeparators(Text1->text().trimmed());
    // Shared ending for each refusal: it shows the message, then puts the focus in the box with
    // its text selected, so the user can type over it. Returning nullopt lets a check refuse in a
    // single return statement.
    const auto refuse = [this](const QString &text) -> std::optional<QString> {
        MsgBox(text, MsgBoxStyle::Notice, tr("Directory Set-Up"));
        Text1->setFocus();
        Text1->selectAll();
        return std::nullopt;
    };
    if (typed.isEmpty())
        return refuse(tr("Type the folder of the data, or choose it with Change."));
    // Only the user's own home is expanded: "~/data" becomes the home path plus "/data", and "~"
    // alone the home path. A name such as "~other" is taken as an ordinary relative folder.
    if (typed == u'~' || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    // A relative entry counts from the current directory: with /data/shop current, "../books"
    // gives /data/books. An absolute path is only tidied.
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(typed));
    const QFileInfo info(folder);
    // Existence is tested first because isDir() is also false for a missing path, and the two
    // cases get different messages.
    if (!info.exists())
        return refuse(tr("The folder \"%1\" does not exist.").arg(folder));
    if (!info.isDir())
        return refuse(tr("\"%1\" is a file, not a folder.").arg(folder));
    return folder;
}

void Form4::ok()
{
    const std::optional<QString> chosen = typedFolder();
    if (!chosen)
        return;
    // Comes before anything is stored. It throws if the folder cannot be made current, for
    // instance for lack of access rights, and then the data directory in the state and in the file
    // stays as it was.
    CurrentPlace::setDirectory(*chosen);
    AppState &s = appState();
    // Taken from the working directory just set, so the state, the file and the current directory
    // agree on one spelling.
    s.DataDirectory = QDir::currentPath();
    DataDirectoryFile::write(s.DataDirectory);
    s.KeepStartupDirectory = false;
    exit();
}

void Form4::exit()
{
    showLists(false);
    // After ok() this is the folder just chosen; after the Exit button it is still the old one, so
    // an unconfirmed choice is dropped from the box.
    const QString current = QDir::currentPath();
    Text1->setText(current);
    // The main window may not exist, in which case there is no panel to update.
    if (MDIForm1 *frame = MDIForm1::instance())
        frame->setDirectoryPanel(current);
    // Loads the chooser, whose file list follows the current directory from then on.
    auto &chooser = Forms::get<ChooseDB>();
    if (chooser.File1)
        chooser.File1->setPath(current);
    hideForm();
}
