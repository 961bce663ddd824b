#pragma once

#include "platform/Form.h"

class QLineEdit;

// The create-table window: names the new table, then hands over to the definition editor.
class Form9 : public Form
{
    Q_OBJECT
public:
    Form9();
    void load() override;

    QLineEdit *Text1 = nullptr; // current directory
    QLineEdit *Text2 = nullptr; // current database
    QLineEdit *Text3 = nullptr; // new table name
};
