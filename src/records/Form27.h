#pragma once

#include "platform/frame/Form.h"
#include "state/AppState.h"

#include <QStringList>

class PictureBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The look-up window: criteria built step by step become a SELECT statement.
class Form27 : public Form
{
    Q_OBJECT
public:
    Form27();
    void load() override;

    // The user's steps, in the order the window leads through them.
    void define();
    void fieldChosen(const QString &field);
    void comparisonChosen(const QString &comparison);
    void valueEntered();
    void answerChosen(const QString &answer);
    void connectorChosen(const QString &connector);
    void confirm();
    // Cancel, the double click on the background and the end of O.K.
    void reset();
    // The close button runs the reset too.
    void closeRequested() override;

    qint16 criterionNumber() const { return m_n; }
    // The display's printed lines, as the user reads them.
    QStringList displayLines() const;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr, *List4 = nullptr;
    QLineEdit *Text1 = nullptr;
    PictureBox *Picture1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Prints the criteria complete so far on the display.
    void redrawDisplay();
    void setHeadingsVisible(bool visible);
    void handOn();
    void growLists();

    qint16 m_n = 0;
    // Indexed from 1, one entry per criterion.
    QStringList m_fields, m_comparisons, m_values, m_connectors;
    bool m_confirmed = false;
    // What the Query that showed the window asked for (the record window or Reports): a
    // command run meanwhile (Change) may have set RecordWindowMode to something else.
    RecordWindowMode m_purpose = RecordWindowMode::None;
    int m_displayHeight = 600; // twips; the reset sets it back
};
