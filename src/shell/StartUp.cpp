/*
 * Prepares the first screen and opens a database named on the command line. RunStartUp shows the
 * splash, tries the remembered data directory, falls back to the home folder, and ends by
 * announcing the working directory through CurrentPlace. openDatabaseFromCommandLine hands server
 * names to ServerCommands; a file is test-opened before anything changes, then goes through the
 * same chooser command as the menus. The chooser is moved clear of the splash if that is still
 * showing.
 */
#include "StartUp.h"

#include "Form2.h"
#include "MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/DataDirectoryFile.h"

#include "ServerCommands.h"
#include "database/ChooseDB.h"
#include "platform/controls/FileList.h"
#include "platform/data/DataControl.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "state/CurrentPlace.h"
#include "state/ShellError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTimer>

namespace {
// The chooser opened for a file named on the command line would cover the splash, which
// is on screen for its ten seconds: it goes below the splash, or beside it when the
// frame has no room below. Both stay readable.
void placeBesideSplash(Form &chooser)
{
    const Form2 *splash = Forms::ifLoaded<Form2>();
    QMdiSubWindow *covered = splash ? splash->subWindow() : nullptr;
    QMdiSubWindow *window = chooser.subWindow();
    // A null covered also stands for a missing splash, so the later tests may use the splash
    // pointer. Nothing moves unless the two windows really overlap.
    if (!covered || !window || !splash->isFormVisible()
        || !window->geometry().intersects(covered->geometry()))
        return;
    const QRect area = window->parentWidget()->rect();
    const int gap = twips::toPixelsY(120);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A splash at y 100 with
    // height 200 has bottom() 299, and a gap of 8 puts the chooser at 308. This place keeps the
    // chooser's x, the one beside keeps its y; if neither fits the frame, the chooser stays where
    // it is.
    const QRect below(QPoint(window->x(), covered->geometry().bottom() + 1 + gap), window->size());
    const QRect beside(QPoint(covered->geometry().right() + 1 + gap, window->y()), window->size());
    if (area.contains(below))
        window->move(below.topLeft());
    else if (area.contains(beside))
        window->move(beside.topLeft());
}

// Turns the ShellError of a directory that cannot be used into false. A true result has already
// made path the current directory.
bool tryDirectory(const QString &path)
{
    try {
        CurrentPlace::setDirectory(path);
        return true;
    } catch (const ShellError &) {
        return false;
    }
}
} // namespace

void RunStartUp()
{
    AppState &s = appState();
    // The flag is set further down, so a later call skips the splash and the search and only
    // announces the current directory again.
    if (!s.KeepStartupDirectory) {
        auto &splash = Forms::get<Form2>();
        splash.showForm();
        splash.Timer1->start();

        const std::optional<QString> remembered = DataDirectoryFile::read();
        if (remembered)
            s.DataDirectory = *remembered;
        // With nothing remembered the first test decides and no directory is tried.
        if (!remembered || !tryDirectory(s.DataDirectory)) {
            // "C:\" of the old system is the home folder here.
            const QString fallback = QDir::homePath();
            bool failed = false;
            try {
                // Written back so that the next start finds a usable directory. A failed write is
                // only noted here, and the home folder is still used for this run.
                DataDirectoryFile::write(fallback);
            } catch (const ShellError &) {
                failed = true;
            }
            s.DataDirectory = fallback;
            if (!remembered && !tryDirectory(fallback))
                failed = true;
            if (failed) {
                MsgBox(
                    QCoreApplication::translate("StartUp", "You must run SETUP before proceding !"),
                    MsgBoxStyle::Notice, QCoreApplication::translate("StartUp", "Path Error"));
                s.KeepStartupDirectory = false;
            }
        }
    }
    s.KeepStartupDirectory = true;
    // Through the owner of the directory, so the status bar and every list follow.
    CurrentPlace::setDirectory(QDir::currentPath());
}

bool openDatabaseFromCommandLine(const QString &path)
{
    if (engine::Database::isServerName(path))
        return ServerCommands::OpenFromCommandLine(path);
    const QFileInfo file(path);
    const QString title = QCoreApplication::translate("StartUp", "Open DataBase");
    if (!file.exists()) {
        MsgBox(QCoreApplication::translate("StartUp", "The file \"%1\" does not exist.").arg(path),
               MsgBoxStyle::Notice, title);
        return false;
    }
    bool isDatabase = file.isFile();
    if (isDatabase) {
        try {
            // Opening alone is not taken as proof: the table definitions are read as well, and
            // their result dropped, so that a file of another kind fails here, while the current
            // directory is still unchanged.
            engine::Database::open(file.absoluteFilePath(), engine::Database::Access::ReadOnly)
                .tableDefs();
        } catch (const engine::EngineError &) {
            isDatabase = false;
        }
    }
    bool madeCurrent = false;
    if (isDatabase) {
        try {
            // Comes before the chooser is run, so that its file list shows this folder and the
            // file can be found in it below.
            CurrentPlace::setDirectory(file.absolutePath());
            madeCurrent = true;
        } catch (const ShellError &) { }
    }
    if (!madeCurrent) {
        MsgBox(QCoreApplication::translate("StartUp",
                                           "\"%1\" is not a database that Filemint can open.")
                   .arg(path),
               MsgBoxStyle::Notice, title);
        return false;
    }

    // The command has to run first: the lines below work on the chooser window it brings up.
    commands::run(CommandId::ChooseTable);
    auto &chooser = Forms::get<ChooseDB>();
    placeBesideSplash(chooser);
    // indexOf gives -1 for a file that is not in the list; the selection is then left alone.
    const int row = chooser.File1->fileNames().indexOf(file.fileName());
    if (row >= 0)
        chooser.File1->setCurrentRow(row);
    // A database under another extension is not in the list; its tables show all the same.
    chooser.openFile(file.absoluteFilePath());
    return true;
}
