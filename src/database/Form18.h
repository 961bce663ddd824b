#pragma once

#include "platform/Form.h"

class QLineEdit;

// The create-database window.
class Form18 : public Form
{
    Q_OBJECT
public:
    Form18();
    void load() override;

    QLineEdit *Text1 = nullptr; // the current directory
};
