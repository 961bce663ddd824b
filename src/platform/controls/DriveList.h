#pragma once

#include <QComboBox>

class FileSystemSource;

// The drive list: the mounted volumes by their root folders, the home folder first.
// driveChanged() reports every change of the selected drive, by the user or by setDrive().
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    // Uses `source` from now on (nullptr: the current one) and lists its drives afresh.
    void setSource(FileSystemSource *source);
    void refresh();

    QString drive() const { return currentText(); }
    // Selects the drive whose root holds `path` (the longest matching root).
    void setDrive(const QString &path);

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    void driveChanged(const QString &root);

private:
    FileSystemSource *m_source = nullptr;
    bool m_filling = false;
};
