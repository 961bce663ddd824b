#pragma once

#include "platform/frame/Form.h"
#include "state/AppState.h"

class QFrame;
class QLabel;
class QLineEdit;
class SSCheck;
class SSOption;

// Report set-up: the kind of report, whether it carries a date and a title, and
// "&Print Report", which opens the Reports window for it.
class Form12 : public Form
{
    Q_OBJECT
public:
    Form12();
    void load() override;

    void chooseType(ReportType type);
    void dateClicked();
    void titleClicked();
    void printReport();
    void closeWindow();
    void backgroundDoubleClick();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QFrame *Frame1 = nullptr, *Frame2 = nullptr;
    SSOption *Option3D1 = nullptr, *Option3D2 = nullptr, *Option3D3 = nullptr;
    SSCheck *Check3D1 = nullptr, *Check3D2 = nullptr;
    QLineEdit *Text2 = nullptr; // the date
    QLineEdit *Text3 = nullptr; // the title

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenu();
    void clearOptions();
};
