#include "ProgressWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProgressDialog>

#include <limits>

namespace {
// Each count whole, so that a language puts the number where its grammar wants it.
struct CountText
{
    const char *singular;
    const char *plural;
    const char *one;
    const char *many;
};
constexpr CountText CountTexts[] = {
    {"record", "records", QT_TRANSLATE_NOOP("ProgressWindow", "%1 record"),
     QT_TRANSLATE_NOOP("ProgressWindow", "%1 records")},
    {"table", "tables", QT_TRANSLATE_NOOP("ProgressWindow", "%1 table"),
     QT_TRANSLATE_NOOP("ProgressWindow", "%1 tables")},
};
} // namespace

QString counted(qint64 n, const char *singular, const char *plural)
{
    const QString number = QLocale().toString(n);
    for (const CountText &t : CountTexts)
        if (qstrcmp(t.singular, singular) == 0 && qstrcmp(t.plural, plural) == 0)
            return QCoreApplication::translate("ProgressWindow", n == 1 ? t.one : t.many)
                .arg(number);
    return number + u' ' + QString::fromUtf8(n == 1 ? singular : plural);
}

struct ProgressWindow::Impl
{
    QProgressDialog dialog;
    QElapsedTimer clock;
};

ProgressWindow::ProgressWindow(QWidget *parent, const QString &label)
    : m_impl(new Impl)
{
    QProgressDialog &d = m_impl->dialog;
    d.setParent(parent, d.windowFlags());
    d.setObjectName(QStringLiteral("CsvProgress"));
    d.setWindowTitle(QStringLiteral("Filemint"));
    d.setLabelText(label);
    d.setCancelButtonText(QCoreApplication::translate("ProgressWindow", "Cancel"));
    d.setRange(0, 1000);
    d.setWindowModality(Qt::ApplicationModal);
    // Shown by progress() once the work has lasted: a modal dialog lets events through
    // (and with them the Cancel click) only while it blocks every other window, so no
    // other command can write into the open transaction.
    d.setMinimumDuration(std::numeric_limits<int>::max());
    d.setAutoReset(false);
    d.setAutoClose(false);
    m_impl->clock.start();
}

ProgressWindow::~ProgressWindow()
{
    delete m_impl;
}

csvtransfer::Progress ProgressWindow::progress()
{
    Impl *impl = m_impl;
    return [impl](qint64 done, qint64 total) {
        QProgressDialog *d = &impl->dialog;
        if (!d->isVisible()) {
            if (impl->clock.elapsed() < 500)
                return true;
            d->show();
        }
        d->setValue(total > 0 ? int(qBound(qint64(0), done * 1000 / total, qint64(999))) : 0);
        // The dialog was shown here, not by setValue, which then leaves the events alone.
        QCoreApplication::processEvents();
        return !d->wasCanceled();
    };
}
