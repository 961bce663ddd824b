#pragma once

#include <QListWidget>

class FileSystemSource;

// The directory list: the folders from the root down to its path, each indented one
// step further, then the path's subfolders, sorted ignoring case. A click on an
// entry (or Enter on it) opens it: the list's path becomes that folder. pathChanged()
// comes first, then entryClicked() with the same folder. The list starts on the
// process's current directory.
class DirList : public QListWidget
{
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    void setSource(FileSystemSource *source);

    QString path() const { return m_path; }
    // Makes `path` the list's folder (relative paths against the current directory,
    // empty text: the current directory). A folder that does not exist is refused:
    // the list keeps its path and the call returns false.
    bool setPath(const QString &path);
    // Reads the subfolders of the path again.
    void refresh();

    // The folder an entry stands for, and the entry of the list's own path.
    QString entryPath(int row) const;
    int pathRow() const { return m_pathRow; }

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    void pathChanged(const QString &path);
    void entryClicked(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void open(QListWidgetItem *item);
    FileSystemSource *source() const;

    FileSystemSource *m_source = nullptr;
    QString m_path;
    int m_pathRow = -1;
};
