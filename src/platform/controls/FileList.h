#pragma once

#include <QListWidget>

class FileSystemSource;

// The file list: the files of its folder that match its pattern, ignoring case
// ("*.MDB" shows BOOKS.MDB, books.mdb and NEWBOOKS.Mdb), sorted ignoring case.
// Several patterns are separated by ";". Without a path it lists the process's
// current directory as it is at each refresh.
//
// fileClicked() comes from a click on a file or the space bar, fileDoubleClicked()
// from a double click or Enter; clickedWithoutFile() from a mouse click that ends
// with no file selected (an empty list, or a click below the entries).
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    explicit FileList(const QString &pattern, QWidget *parent = nullptr);

    void setSource(FileSystemSource *source);

    // The folder set with setPath(), or the current directory when none is set.
    QString path() const;
    void setPath(const QString &path);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    void refresh();

    // The selected file's name without its folder; empty when none is selected.
    QString fileName() const;
    int listIndex() const;
    void setListIndex(int index);
    QStringList fileNames() const;

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    void fileClicked(const QString &fileName);
    void fileDoubleClicked(const QString &fileName);
    void clickedWithoutFile();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FileSystemSource *source() const;

    FileSystemSource *m_source = nullptr;
    QString m_path;
    QString m_pattern = QStringLiteral("*");
};
