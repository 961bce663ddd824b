#pragma once

#include <QString>
#include <functional>

class QWidget;

// The system's file dialogs, for choosing a file to read or a file to write. Cancelling
// gives an empty path. Tests replace the dialogs with setFileDialogHandler, so no real
// dialog ever opens there.
namespace filedialog {

enum class Purpose { Open, Save };

QString getOpenFileName(QWidget *parent,
                        const QString &caption,
                        const QString &directory,
                        const QString &filter);
// Asks before an existing file is replaced.
QString getSaveFileName(QWidget *parent,
                        const QString &caption,
                        const QString &directory,
                        const QString &filter);

using Handler = std::function<QString(
    Purpose, const QString &caption, const QString &directory, const QString &filter)>;
void setFileDialogHandler(Handler handler); // an empty handler restores the real dialogs

} // namespace filedialog
