#pragma once

#include "platform/Form.h"

#include <array>

class BoundTextBox;
class DataControl;
class QAction;
class QLabel;
class QPushButton;
class QWidget;

// The record window: one record at a time, 48 field slots on three pages of 16.
class Form5 : public Form
{
    Q_OBJECT
public:
    static constexpr int Slots = 48;

    Form5();
    void load() override;

    // Laid out when entry box 0 is visible.
    bool isLaidOut() const;
    // Lays the slots out for FieldCount fields of FieldNames (hiding and unbinding the
    // rest) and shows the Next Page buttons the field count asks for.
    void layoutSlots();
    // Add Record after the caption is set: bind to CurrentTable, lay out, start a new
    // record, cursor into box 1, disable this window's own Add Record item.
    void beginAddRecord();
    QAction *addRecordAction() const;

    DataControl *Data1 = nullptr;
    std::array<QLabel *, Slots> Label3{};
    std::array<BoundTextBox *, Slots> Text1{};
    QWidget *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
    QPushButton *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr;
};
