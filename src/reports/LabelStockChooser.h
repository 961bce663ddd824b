#pragma once

#include "StockLabels.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QLabel;
class QLineEdit;
class QSpinBox;

// The label print window's choice of label stock: a maker, a search by product number
// (equivalent products found too) and the sheets it finds; the first entry, the default,
// is the character cells of the label settings. Without an installed catalogue that
// entry is the only one and the panel says why.
class LabelStockChooser : public QWidget
{
    Q_OBJECT
public:
    static const QString CharacterCells;

    explicit LabelStockChooser(QWidget *parent);

    // The chosen sheet and how to print on it; nothing for character cells.
    std::optional<StockPrint> choice() const;
    const LabelStock *chosenStock() const;
    // Chooses a sheet by maker and product, as picking it in the list does; false when
    // the catalogue has no such sheet.
    bool choose(const QString &maker, const QString &product);

    QComboBox *StockMaker = nullptr;
    QLineEdit *StockNumber = nullptr;
    QComboBox *StockList = nullptr;
    QLabel *StockFacts = nullptr;
    QSpinBox *StartAt = nullptr;
    QCheckBox *CloseUp = nullptr;
    // The alignment of the printer the next print goes to, in millimetres.
    QDoubleSpinBox *OffsetX = nullptr, *OffsetY = nullptr;
    QLabel *OffsetPrinter = nullptr;
    QPushButton *AlignPage = nullptr;

    // Shows the offset of the printer Printer SetUp chose now.
    void showOffset();
    void printAlignmentPage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refill();
    void showFacts();

    QList<LabelStock> m_hits; // StockList's entries after the first
};
