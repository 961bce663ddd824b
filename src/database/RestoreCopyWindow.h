#pragma once

#include "engine/SafetyCopies.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Restore a Safety Copy": the safety copies of a database file, newest first, each with
// when it was made, why, and its tables with their record counts; Restore puts the chosen
// one in the file's place (SafetyCopy::restore) after a question.
class RestoreCopyWindow : public QDialog
{
    Q_OBJECT
public:
    RestoreCopyWindow(const QString &database, QWidget *parent = nullptr);

    QLabel *FileLabel = nullptr;
    QTreeWidget *CopyList = nullptr;
    QPushButton *RestoreButton = nullptr;
    QPushButton *CloseButton = nullptr;

    // The text of a copy's tables column: "Customers 120, Orders 3", "no tables", or why
    // it cannot be read.
    static QString contentsText(const QString &copy);

private:
    void fill();
    void restoreChosen();

    QString m_database;
    QList<engine::SafetyCopies::Copy> m_copies;
};
