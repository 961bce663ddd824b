#pragma once

#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Form.h"

class QLabel;
class QLineEdit;
class SSCommand;

// The label settings window: how many labels stand across, the print columns from one
// label column to the next, and the blank lines between rows of labels.
class Form15 : public Form
{
    Q_OBJECT
public:
    Form15();
    void load() override;

    // Shows the window with the focus in the "Number of Labels across :" box.
    void showForm15();
    void ok();
    void cancel();
    // Closing is Cancel.
    void closeRequested() override
    {
        runCommand([this] { cancel(); });
    }

    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *Text1 = nullptr; // labels across
    QLineEdit *Text2 = nullptr; // spacing
    QLineEdit *Text3 = nullptr; // lines between
    SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr;

private:
    void emptyBoxes();
};
