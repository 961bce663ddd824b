/*
 * Drives a progress dialog, or a hook in its place, from the step() calls of a print loop. The
 * hook must stay set as long as an object built under it is stepped, because that object has no
 * dialog.
 */
#include "PrintProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
PrintProgress::Hook &hook()
{
    static PrintProgress::Hook h;
    return h;
}
} // namespace

PrintProgress::PrintProgress(const QString &label, int total, QWidget *owner)
    : m_total(total)
{
    if (hook())
        return;
    // A range of 0 to 0 would show a busy indicator, so an empty job counts as one step.
    m_dialog = std::make_unique<QProgressDialog>(
        label, QCoreApplication::translate("PrintProgress", "Cancel"), 0, std::max(1, total),
        owner);
    m_dialog->setWindowTitle(QCoreApplication::translate("PrintProgress", "Printing"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

PrintProgress::~PrintProgress() = default;

bool PrintProgress::step(int done)
{
    // A cancel is final: later steps return false without asking the hook or dialog again.
    if (m_cancelled)
        return false;
    if (hook()) {
        m_cancelled = !hook()(done, m_total);
        return !m_cancelled;
    }
    // The dialog moves (and lets events through) every few records only: an update per
    // record would cost more than the print.
    if (done % 64 == 0 || done == m_total)
        m_dialog->setValue(std::min(done, std::max(1, m_total)));
    // With 100 records the dialog moves at 0, 64 and 100, so a click on Cancel is noticed at one
    // of those steps.
    m_cancelled = m_dialog->wasCanceled();
    return !m_cancelled;
}

void PrintProgress::setHook(Hook h)
{
    hook() = std::move(h);
}
