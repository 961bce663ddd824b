/*
 * Asks for a file name through Qt's dialogs, or through a replacement handler when one is set;
 * both functions check the handler on each call, so a change takes effect at the next request.
 */
#include "FileDialog.h"

#include <QFileDialog>

namespace filedialog {

namespace {
Handler &handler()
{
    static Handler h;
    return h;
}
} // namespace

QString getOpenFileName(QWidget *parent,
                        const QString &caption,
                        const QString &directory,
                        const QString &filter)
{
    if (handler())
        return handler()(Purpose::Open, caption, directory, filter);
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString getSaveFileName(QWidget *parent,
                        const QString &caption,
                        const QString &directory,
                        const QString &filter,
                        Replace replace,
                        QString *selectedFilter)
{
    // The handler gets neither replace nor selectedFilter, so the caller's selectedFilter string
    // stays as it was.
    if (handler())
        return handler()(Purpose::Save, caption, directory, filter);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter,
                                        replace == Replace::CallerAsks
                                            ? QFileDialog::DontConfirmOverwrite
                                            : QFileDialog::Options());
}

// Replaces the one handler of the whole program; one that tests false brings Qt's dialogs back.
void setFileDialogHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace filedialog
