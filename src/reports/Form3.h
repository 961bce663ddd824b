#pragma once

#include "platform/frame/Form.h"

#include "LabelBarcode.h"

#include <QStringList>
#include <array>

class DragLabel;
class SSCommand;

// The custom page: one label per picked field (up to 24), the title and the date,
// dragged by the user to where the values go; "Print" prints a page per record.
class Form3 : public Form
{
    Q_OBJECT
public:
    static constexpr int FieldLabels = 24;

    Form3();
    void load() override;

    // The Reports window's hand-over: the picked fields (at most 24) on the field
    // labels, every other field label hidden, the title and date shown only when not
    // empty; then the window is shown. The window keeps its own copy of the fields.
    void openReport(const QStringList &fields, const QString &title, const QString &date);
    QStringList fields() const { return m_fields; }
    // How field label k prints: its value as text (the default) or as a barcode, chosen
    // from the label's context menu ("PrintAs(k,n)", n the kind's number).
    LabelBarcode::Kind printsAs(int k) const { return m_kinds[size_t(k)]; }

    void print();
    void printerSetUp();
    void exitWindow();

    std::array<DragLabel *, FieldLabels> Label1 {};
    DragLabel *Label4 = nullptr; // the title
    DragLabel *Label5 = nullptr; // the date
    SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr;

private:
    QStringList m_fields;
    std::array<LabelBarcode::Kind, FieldLabels> m_kinds {};
};
