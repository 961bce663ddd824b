#pragma once

#include "platform/frame/Form.h"

class QLabel;
class QTimer;

// The splash window: a child of the frame without a menu bar, closed by its timer
// ten seconds after start-up starts it. It never blocks the main window.
class Form2 : public Form
{
    Q_OBJECT
public:
    Form2();
    void load() override;

    QLabel *Label1 = nullptr; // "Filemint !"
    QLabel *Label2 = nullptr; // "DataBase Management System"
    QLabel *Label3 = nullptr; // the maker's notice, three lines
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QTimer *Timer1 = nullptr; // 10000 ms, disabled until start-up starts it
};
