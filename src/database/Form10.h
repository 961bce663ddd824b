#pragma once

#include "platform/Form.h"

// The table definition editor.
class Form10 : public Form
{
    Q_OBJECT
public:
    Form10();
    void load() override;
};
