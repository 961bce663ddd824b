#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// Save Look-up... names the record source in force (its criteria and its order) and keeps
// it in the database; Saved Look-ups... lists the database's saved look-ups to run,
// rename and delete. Running one makes it the record source, so the record window, the
// reports and the exports take it; one naming a field its table no longer has says which
// and runs nothing.
class SavedLookupsWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose { Save, List };
    explicit SavedLookupsWindow(Purpose purpose, QWidget *parent = nullptr);

    // The commands: the guards, then the window over the main window.
    static void save();
    static void list();
    // Makes the saved look-up the record source and shows it in the record window; false
    // (with a message) when it names a field its table lacks.
    static bool runLookup(const QString &name);

    QLineEdit *NameBox; // the name to save under, or the new name for Rename
    QListWidget *LookupList; // the saved look-ups, "name (table)"; the list window only
    QPushButton *OKButton; // Save, or Run
    QPushButton *RenameButton;
    QPushButton *DeleteButton;
    QPushButton *CancelButton;

private:
    void fill();
    QString selected() const;
    void saveNow();
    void runSelected();
    void renameSelected();
    void deleteSelected();

    Purpose m_purpose;
};
