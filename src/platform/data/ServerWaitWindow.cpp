/*
 * Shows a cancellable window while the engine waits for a slow server. The engine calls waiting
 * repeatedly, which creates the window once, then refreshes its text and runs events; ended
 * removes it, so the next wait starts with a new one.
 */
#include "ServerWaitWindow.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSettings>

void ServerWaitWindow::install()
{
    static ServerWaitWindow wait;
    bool ok = false;
    const int seconds = QSettings().value(QLatin1String(WaitSetting), 2).toInt(&ok);
    // A setting of 5 gives 5000 ms; 0, 601 or text that is no number falls back to 2000.
    engine::ServerWait::setDelay(ok && seconds >= 1 && seconds <= 600 ? seconds * 1000 : 2000);
    engine::ServerWait::install(&wait);
}

bool ServerWaitWindow::waiting(int waitedMs)
{
    const int seconds = waitedMs / 1000;
    const QString text = QCoreApplication::translate(
        "ServerWaitWindow",
        "The database server has not answered for %n seconds.\nCancel gives the work up; "
        "what you typed stays in the window.",
        nullptr, seconds);
    if (!m_dialog) {
        m_dialog
            = new QProgressDialog(text, QCoreApplication::translate("ServerWaitWindow", "Cancel"),
                                  0, 0, QApplication::activeWindow());
        m_dialog->setObjectName(QStringLiteral("waitingForServer"));
        m_dialog->setWindowTitle(
            QCoreApplication::translate("ServerWaitWindow", "Waiting for the server"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setValue(0);
        m_dialog->show();
    } else {
        m_dialog->setLabelText(text);
    }
    // The window is modal: input reaches only its Cancel.
    QCoreApplication::processEvents();
    // Running events can destroy the window along with its parent; the QPointer is then null and
    // the answer is false, as for Cancel.
    return m_dialog && !m_dialog->wasCanceled();
}

void ServerWaitWindow::ended()
{
    delete m_dialog.data();
}
