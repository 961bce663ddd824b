#include "StartUp.h"

#include "AppState.h"
#include "DataDirectoryFile.h"
#include "Form2.h"
#include "MDIForm1.h"

#include "platform/FormRegistry.h"
#include "platform/MsgBox.h"
#include "CurrentPlace.h"
#include "ShellError.h"

#include <QDir>
#include <QTimer>

namespace {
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
    if (!s.KeepStartupDirectory) {
        auto &splash = Forms::get<Form2>();
        splash.showForm();
        splash.Timer1->start();

        const std::optional<QString> remembered = DataDirectoryFile::read();
        if (remembered)
            s.DataDirectory = *remembered;
        if (!remembered || !tryDirectory(s.DataDirectory)) {
            // "C:\" of the old system is the home folder here.
            const QString fallback = QDir::homePath();
            bool failed = false;
            try {
                DataDirectoryFile::write(fallback);
            } catch (const ShellError &) {
                failed = true;
            }
            s.DataDirectory = fallback;
            if (!remembered && !tryDirectory(fallback))
                failed = true;
            if (failed) {
                MsgBox(QStringLiteral("You must run SETUP before proceding !"), MsgBoxStyle::Notice,
                       QStringLiteral("Path Error"));
                s.KeepStartupDirectory = false;
            }
        }
    }
    s.KeepStartupDirectory = true;
    // Through the owner of the directory, so the status bar and every list follow.
    CurrentPlace::setDirectory(QDir::currentPath());
}
