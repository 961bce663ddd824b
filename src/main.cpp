#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Filemint"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Filemint !"));
    window.showMaximized();
    return app.exec();
}
