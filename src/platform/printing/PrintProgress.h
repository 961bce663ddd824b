#pragma once

#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// Progress of a long print, with Cancel. The dialog appears only when the work takes
// longer than a moment; until then step() costs next to nothing. The window stays
// responsive: step() lets events through.
class PrintProgress
{
public:
    PrintProgress(const QString &label, int total, QWidget *owner = nullptr);
    ~PrintProgress();

    // Reports `done` of the total; false once the user chose Cancel.
    bool step(int done);
    bool cancelled() const { return m_cancelled; }

    // Stands in for the dialog, for tests: called on each step with done and total;
    // returning false is the user's Cancel. An empty hook restores the dialog.
    using Hook = std::function<bool(int done, int total)>;
    static void setHook(Hook hook);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_total;
    bool m_cancelled = false;
};
