#pragma once

#include "platform/frame/MdiFrame.h"

#include <array>

class QLabel;
class SSCommand;
class SSPanel;

// The program's frame: menus, the tool bar of ten buttons with its hint label, and
// the status bar with the current directory and the current database and table.
class MDIForm1 : public MdiFrame
{
    Q_OBJECT
public:
    MDIForm1();
    ~MDIForm1() override;

    // The frame of this run, or nullptr (a window tested on its own has none).
    static MDIForm1 *instance();

    // Runs start-up and shows the frame maximised.
    void start();

    // The "Current Directory :" and "DataBase :" status panels.
    void setDirectoryPanel(const QString &text);
    QString directoryPanel() const;
    void setDatabasePanel(const QString &text);
    QString databasePanel() const;
    // A line about what was just done ("3 pages to Customers labels.pdf"), at the right of
    // the status bar, or inside the database panel's free part where the bar is narrow.
    void setMessagePanel(const QString &text);
    QString messagePanel() const;

    // Tool buttons 1 (minimise) and 2 (restore), enabled by Choose Table and disabled
    // again by the chooser's Close.
    void setWindowButtonsEnabled(bool enabled);

    // Tool buttons Command3D1 .. Command3D10 (index 1..10; 0 unused), hint and panels.
    std::array<SSCommand *, 11> Command3D {};
    QLabel *Label1 = nullptr; // hint
    QLabel *Label2 = nullptr; // current directory
    QLabel *Label5 = nullptr; // database - table
    QLabel *StatusMessage = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenuBar();
    QWidget *buildToolBar();
    QWidget *buildStatusBar();
    void placeMessage();

    QWidget *m_statusBar = nullptr;
    QString m_message;
};
