#include "platform/Help.h"
#include "shell/MDIForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Filemint"));
    help::installF1Handler();
    auto *frame = new MDIForm1;
    frame->start();
    const int result = app.exec();
    // Open windows close without questions.
    delete frame;
    return result;
}
