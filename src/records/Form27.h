#pragma once

#include "platform/Form.h"

// The look-up window: criteria built step by step become a SELECT statement.
class Form27 : public Form
{
    Q_OBJECT
public:
    Form27();
    void load() override;
};
