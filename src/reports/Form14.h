#pragma once

#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Form.h"

#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;
class LabelStockChooser;
class QComboBox;
class QListWidget;
class SSCommand;

// The label print window: up to five label lines composed from field names, then one
// label per record of the record source.
class Form14 : public Form
{
    Q_OBJECT
public:
    Form14();
    void load() override;

    // The field list becomes these names (an earlier fill is replaced, not added to).
    void setFieldList(const QStringList &names);
    void showWithFocusOnLine1();

    // A click in the field list: the name goes to line box CurrentLineBox, after a ";"
    // when the box already holds something.
    void pickField(const QString &name);
    void print();
    void cancel();
    // Closing only hides, as Cancel does: the field list is kept.
    void closeRequested() override
    {
        runCommand([this] { cancel(); });
    }

    QListWidget *List1 = nullptr;
    std::array<QLabel *, 5> Label3 {};
    std::array<QLineEdit *, 5> Text1 {};
    // Beside each line box: the line as text or as a barcode of its field.
    std::array<QComboBox *, 5> LineKind {};
    SSCommand *Command3D3 = nullptr, *Command3D4 = nullptr;
    // Below the buttons: the sheet of label stock, character cells by default.
    LabelStockChooser *StockChooser = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
