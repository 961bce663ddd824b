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
// Who asks before an existing file is replaced: the dialog, or the caller (which may
// still change the name, and asks with its own message box, so tests see the question).
enum class Replace { DialogAsks, CallerAsks };
QString getSaveFileName(QWidget *parent,
                        const QString &caption,
                        const QString &directory,
                        const QString &filter,
                        Replace replace = Replace::DialogAsks,
                        QString *selectedFilter = nullptr); // the type chosen, when asked

using Handler = std::function<QString(
    Purpose, const QString &caption, const QString &directory, const QString &filter)>;
void setFileDialogHandler(Handler handler); // an empty handler restores the real dialogs

} // namespace filedialog
