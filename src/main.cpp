#include "platform/data/ServerWaitWindow.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/ProgramIcon.h"
#include "platform/help/Help.h"
#include "shell/CommandLine.h"
#include "shell/Language.h"
#include "shell/MDIForm1.h"
#include "shell/Product.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    Product::nameTheProgram();
    // Read before the application object, which needs a display: --help and --version
    // work on a machine without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (const int exitCode = commandLine.finish(); exitCode >= 0)
        return exitCode;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.filemint.Filemint"));
    QApplication::setWindowIcon(ProgramIcon::icon());
    language::install(language::chosen());
    help::installF1Handler();
    // A server slow to answer shows a progress window with Cancel instead of freezing.
    ServerWaitWindow::install();
    auto *frame = new MDIForm1;
    frame->start();
    if (!commandLine.databasePath.isEmpty()) {
        // Once the frame is on screen, so a message box has it behind.
        QTimer::singleShot(0, frame, [path = commandLine.databasePath] {
            runCommand([&] { openDatabaseFromCommandLine(path); });
        });
    }
    const int result = app.exec();
    // Open windows close without questions.
    delete frame;
    return result;
}
