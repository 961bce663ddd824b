#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Edit, Language...: the languages the program speaks, each named in its own words; OK
// stores the choice in the setting "Language" (language::choose), which the next start
// puts in place. The windows already open keep their texts: they are made once.
class LanguageWindow : public QDialog
{
    Q_OBJECT
public:
    explicit LanguageWindow(QWidget *parent = nullptr);

    QLabel *LanguageLabel = nullptr;
    QListWidget *LanguageList = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // The codes of the list's entries, in its order: "en", "de", "fr", "es".
    static QStringList codes();

private:
    void accept() override;
};
