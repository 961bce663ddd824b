/*
 * Keeps the program responsive during long reads by running events each time the reader reports
 * progress. Wait objects count nesting, and the outermost one sets the start time and removes the
 * bar. tick creates the bar once the delay has passed, and its false return asks the reader to
 * stop; wait then turns the resulting cancellation error into false.
 */
#include "ReadProgress.h"

#include "engine/EngineError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProgressDialog>
#include <utility>

namespace {
// A wait shorter than this shows no progress bar.
qint64 delayMs = 300;
} // namespace

ReadProgress::ReadProgress(QWidget *owner)
    : ReadProgress(owner,
                   QCoreApplication::translate("ReadProgress", "Reading records..."),
                   QCoreApplication::translate("ReadProgress", "Reading records"))
{ }

ReadProgress::ReadProgress(QWidget *owner, QString label, QString title)
    : m_owner(owner)
    , m_label(std::move(label))
    , m_title(std::move(title))
{ }

ReadProgress::~ReadProgress()
{
    // The dialog is a child of the owner's window and may have gone with it; the QPointer is then
    // null and the delete does nothing.
    delete m_dialog.data();
}

engine::Recordset::ProgressHandler ReadProgress::handler()
{
    return [this](int percent) { return tick(percent); };
}

void ReadProgress::setDelay(int milliseconds)
{
    delayMs = milliseconds;
}

ReadProgress::Wait::Wait(ReadProgress &progress)
    : m_progress(progress)
{
    if (m_progress.m_depth++ == 0)
        m_progress.m_start = QDateTime::currentMSecsSinceEpoch();
}

ReadProgress::Wait::~Wait()
{
    if (--m_progress.m_depth == 0)
        delete m_progress.m_dialog.data();
}

bool ReadProgress::wait(const std::function<void()> &work)
{
    // Leaves scope on the throwing paths too, so the depth is lowered and the bar removed however
    // work ends.
    Wait wait(*this);
    try {
        work();
    } catch (const engine::EngineError &error) {
        if (error.code() == engine::ErrorCode::ReadCancelled)
            return false;
        throw;
    }
    return true;
}

bool ReadProgress::tick(int percent)
{
    // An event run below may enter tick again; restoring the earlier value, not plain false, keeps
    // the flag true until the outer call ends.
    const bool wasBetween = std::exchange(m_betweenSlices, true);
    if (!m_dialog && m_depth > 0 && QDateTime::currentMSecsSinceEpoch() - m_start >= delayMs) {
        m_dialog
            = new QProgressDialog(m_label, QCoreApplication::translate("ReadProgress", "Cancel"), 0,
                                  100, m_owner ? m_owner->window() : nullptr);
        m_dialog->setObjectName(QStringLiteral("readingRecords"));
        m_dialog->setWindowTitle(m_title);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        // Reaching 100 would otherwise hide and reset the dialog while the wait may still go on.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->show();
    }
    if (m_dialog) {
        if (percent < 0) {
            m_dialog->setRange(0, 0); // moving to and fro
        } else {
            if (m_dialog->maximum() == 0)
                m_dialog->setRange(0, 100);
            m_dialog->setValue(percent);
        }
        // The dialog is modal: input reaches only its Cancel.
        QCoreApplication::processEvents();
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    m_betweenSlices = wasBetween;
    return !(m_dialog && m_dialog->wasCanceled());
}
