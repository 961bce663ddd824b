#pragma once

#include "engine/Recordset.h"

#include <QPointer>
#include <functional>

class QProgressDialog;
class QWidget;

// Waiting for a record set's ids without freezing the window. The set calls handler()
// between the slices of a read; events run there, and once a wait has lasted a moment
// (300 ms) a modal progress bar with Cancel shows over the owner's window (a busy bar
// while the handler is given -1: how far is not known). Cancel makes the set throw
// ReadCancelled, having moved nothing.
//
// A wait is a command in progress (a Wait in scope): the bar belongs to the outermost one
// and goes when it ends. Outside a wait the handler lets events other than input run, so
// a set read between events never shows a bar of its own.
class ReadProgress
{
public:
    explicit ReadProgress(QWidget *owner = nullptr);
    // A wait for other work than reading records says what it waits for.
    ReadProgress(QWidget *owner, QString label, QString title);
    ~ReadProgress();
    ReadProgress(const ReadProgress &) = delete;
    ReadProgress &operator=(const ReadProgress &) = delete;

    // For the record set; valid while this object lives.
    engine::Recordset::ProgressHandler handler();

    class Wait
    {
    public:
        explicit Wait(ReadProgress &progress);
        ~Wait();
        Wait(const Wait &) = delete;
        Wait &operator=(const Wait &) = delete;

    private:
        ReadProgress &m_progress;
    };

    // Runs work as one wait; false when the user cancelled it (the set's ReadCancelled,
    // which ends the work quietly). Other errors pass on.
    bool wait(const std::function<void()> &work);

    bool waiting() const { return m_depth > 0; }
    // True while events run between two slices of a read.
    bool betweenSlices() const { return m_betweenSlices; }

    // How long a wait runs before the bar shows; for tests.
    static void setDelay(int milliseconds);

private:
    bool tick(int percent);

    QPointer<QWidget> m_owner;
    QString m_label;
    QString m_title;
    QPointer<QProgressDialog> m_dialog;
    int m_depth = 0;
    qint64 m_start = 0; // when the outermost wait began (ms since epoch)
    bool m_betweenSlices = false;
};
