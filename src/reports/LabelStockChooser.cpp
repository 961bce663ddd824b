/*
 * Lets the user pick a label sheet and say how to print on it. A change of maker or number runs
 * refill(), which searches the installed catalogue, rebuilds the list and ends in showFacts();
 * picking an entry runs showFacts() alone. The list and m_hits must change together, since entry i
 * of the list is hit i - 1 and entry 0 stands for character cells. The offset boxes work apart
 * from this: they show and store the values of the current printer, whichever sheet is chosen.
 */
#include "LabelStockChooser.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/HelpContext.h"
#include "platform/frame/Twips.h"
#include "platform/printing/PrintDestination.h"
#include "state/OwnHelpTopics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {
// Only marked for translation here; refill() translates it when it fills the list, while
// CharacterCells keeps the untranslated text.
const char *const CharacterCellsText
    = QT_TRANSLATE_NOOP("LabelStockChooser", "Character cells (the Label Report settings)");
const QString CloseUpSetting = QStringLiteral("Labels/CloseUpEmptyLines");

// Inches get four significant digits, millimetres one decimal: 189 points read "2.625" or "66.7".
QString lengthText(double points, bool inches)
{
    return inches ? QString::number(points / 72, 'g', 4)
                  : QString::number(points * 25.4 / 72, 'f', 1);
}
} // namespace

const QString LabelStockChooser::CharacterCells = QString::fromLatin1(CharacterCellsText);

// Controls get their first values before their signals are connected, so building the panel
// neither stores settings nor searches a half-built form. One refill() and one showOffset() at the
// end bring it up to date.
LabelStockChooser::LabelStockChooser(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LabelStockChooser"));
    help::setContextId(this, help::LabelStockTopic);
    const QFont font = parts::windowFont(9);
    auto caption = [this](const char *name, const QString &text, int left, int top, int width) {
        QLabel *l = parts::label(this, name, text, left, top, width, 330);
        controlcolors::setForeColor(l, parts::Blue);
        return l;
    };
    QLabel *makerLabel = caption("StockMakerLabel", tr("Label &stock :"), 0, 0, 1200);
    StockMaker = twips::make<QComboBox>(this, "StockMaker", 1320, 0, 1815, 330);
    QLabel *numberLabel = caption("StockNumberLabel", tr("N&umber :"), 3240, 0, 900);
    StockNumber = twips::make<QLineEdit>(this, "StockNumber", 4080, 0, 2175, 330);
    QLabel *listLabel = caption("StockListLabel", tr("S&heet :"), 0, 420, 1200);
    StockList = twips::make<QComboBox>(this, "StockList", 1320, 420, 4935, 330);
    StockFacts = twips::make<QLabel>(this, "StockFacts", 1320, 780, 4935, 480);
    StockFacts->setWordWrap(true);
    QLabel *startLabel = caption("StartAtLabel", tr("S&tart at label"), 0, 1320, 1200);
    StartAt = twips::make<QSpinBox>(this, "StartAt", 1320, 1320, 855, 330);
    CloseUp = twips::make<QCheckBox>(this, "CloseUp", 2400, 1320, 3000, 330);
    CloseUp->setText(tr("Close up &empty lines"));
    QLabel *offsetLabel = caption("OffsetLabel", tr("&Offset across"), 0, 1740, 1200);
    OffsetX = twips::make<QDoubleSpinBox>(this, "OffsetX", 1320, 1740, 855, 330);
    //: After "Offset across": the offset downwards.
    QLabel *downLabel = caption("OffsetDownLabel", tr("do&wn"), 2280, 1740, 600);
    OffsetY = twips::make<QDoubleSpinBox>(this, "OffsetY", 2880, 1740, 855, 330);
    OffsetPrinter = twips::make<QLabel>(this, "OffsetPrinter", 3840, 1740, 2415, 330);
    AlignPage = parts::button(this, "AlignPage", tr("&Alignment Page"), 4080, 1320, 2175, 375);
    // The underlined letter of a label reaches a field only through its buddy, which can be set
    // only once the field exists.
    offsetLabel->setBuddy(OffsetX);
    downLabel->setBuddy(OffsetY);
    for (QDoubleSpinBox *box : {OffsetX, OffsetY}) {
        box->setRange(-50, 50);
        box->setDecimals(1);
        box->setSingleStep(0.5);
        help::setContextId(box, help::AlignmentTopic);
        // Each change stores both values at once under the printer current at that moment.
        // choice() asks StockLabels for the offset and does not read these boxes.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            StockLabels::setPrinterOffsetMm(PrintDestination::printerName(),
                                            QPointF(OffsetX->value(), OffsetY->value()));
        });
    }
    help::setContextId(AlignPage, help::AlignmentTopic);
    connectCommand(AlignPage, &QPushButton::clicked, this, [this] { printAlignmentPage(); });
    for (QWidget *w :
         std::initializer_list<QWidget *> {StockMaker, StockNumber, StockList, StockFacts, StartAt,
                                           CloseUp, OffsetX, OffsetY, OffsetPrinter})
        w->setFont(font);
    makerLabel->setBuddy(StockMaker);
    numberLabel->setBuddy(StockNumber);
    listLabel->setBuddy(StockList);
    startLabel->setBuddy(StartAt);
    StartAt->setRange(1, 1);

    // Set before the connection below, so that loading the setting does not write it back.
    CloseUp->setChecked(QSettings().value(CloseUpSetting, true).toBool());
    connect(CloseUp, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(CloseUpSetting, on); });

    const LabelCatalogue &catalogue = LabelCatalogue::installed();
    // Has to stay the first entry: refill() takes index 0 to mean no limit on the maker.
    StockMaker->addItem(tr("All makers"));
    StockMaker->addItems(catalogue.makers());
    if (catalogue.stocks().isEmpty()) {
        for (QWidget *w : std::initializer_list<QWidget *> {StockMaker, StockNumber, StockList,
                                                            StartAt, CloseUp, OffsetX, OffsetY})
            w->setEnabled(false);
        // This text stays because showFacts() leaves the label alone while the catalogue has no
        // stocks.
        StockFacts->setText(tr("No label stock is installed (the package glabels-data); labels "
                               "print in character cells."));
    }
    connect(StockMaker, &QComboBox::currentIndexChanged, this, [this] { refill(); });
    connect(StockNumber, &QLineEdit::textChanged, this, [this] { refill(); });
    connect(StockList, &QComboBox::currentIndexChanged, this, [this] { showFacts(); });
    refill();
    showOffset();
}

void LabelStockChooser::showEvent(QShowEvent *event)
{
    // The printer may have changed while the panel was hidden.
    showOffset();
    QWidget::showEvent(event);
}

void LabelStockChooser::showOffset()
{
    const QString printer = PrintDestination::printerName();
    const QPointF mm = StockLabels::printerOffsetMm(printer);
    {
        // Without the blockers, setting the first box would store the new printer's X together
        // with the Y still shown for the old one. With 0, 0 showing and 1.5, -2 to be loaded, 1.5,
        // 0 would be stored on the way.
        const QSignalBlocker quietX(OffsetX), quietY(OffsetY);
        OffsetX->setValue(mm.x());
        OffsetY->setValue(mm.y());
    }
    OffsetPrinter->setText(printer.isEmpty() ? tr("mm for PDF files")
                                             : tr("mm for %1").arg(printer));
}

void LabelStockChooser::printAlignmentPage()
{
    // Does nothing while character cells are chosen; the button is disabled then, but the method
    // can also be called directly.
    if (const LabelStock *s = chosenStock())
        StockLabels::printAlignmentPage(*s, StockLabels::currentOffsetPoints(), window());
}

void LabelStockChooser::refill()
{
    // The pointer leads into m_hits, which is replaced below, so maker and product are copied out
    // first to find the sheet again.
    const LabelStock *before = chosenStock();
    const QString maker = before ? before->maker : QString();
    const QString product = before ? before->product : QString();
    const QString wantedMaker
        = StockMaker->currentIndex() > 0 ? StockMaker->currentText() : QString();
    m_hits = LabelCatalogue::installed().search(StockNumber->text(), wantedMaker);
    {
        // Clearing and filling the list would otherwise run showFacts() on a half-filled list; it
        // is called once at the end instead.
        const QSignalBlocker quiet(StockList);
        StockList->clear();
        StockList->addItem(tr(CharacterCellsText));
        for (const LabelStock &s : m_hits)
            StockList->addItem(s.displayName());
        // The sheet chosen before stays chosen while the search still finds it; otherwise
        // a search by number takes its first find.
        int index = 0;
        for (qsizetype i = 0; i < m_hits.size(); ++i)
            if (m_hits[i].maker == maker && m_hits[i].product == product)
                index = int(i) + 1;
        // With a number typed and the old sheet gone from the hits, the first hit is taken. With
        // no number, as when only the maker changes, the choice falls back to character cells.
        if (index == 0 && !StockNumber->text().trimmed().isEmpty() && !m_hits.isEmpty())
            index = 1;
        StockList->setCurrentIndex(index);
    }
    showFacts();
}

// Fits the facts, the alignment button and the range of StartAt to the chosen sheet. A smaller
// sheet pulls the start label down with it: 30 becomes 8 on a sheet of 8.
void LabelStockChooser::showFacts()
{
    const LabelStock *s = chosenStock();
    AlignPage->setEnabled(s != nullptr);
    if (!s) {
        StartAt->setRange(1, 1);
        if (!LabelCatalogue::installed().stocks().isEmpty())
            StockFacts->setText(tr("Labels print in character cells, as the Label "
                                   "Report settings say."));
        return;
    }
    // Papers whose name begins with "US" are described in inches, others in millimetres.
    const bool inches = s->paper.startsWith(QLatin1String("US"), Qt::CaseInsensitive);
    const QString unit = inches ? QStringLiteral("in") : QStringLiteral("mm");
    QString layout;
    // A sheet with two layouts reads like "2 x 3 + 1 x 1".
    for (const LabelStockLayout &l : s->layouts)
        layout += (layout.isEmpty() ? QString() : QStringLiteral(" + "))
            + QStringLiteral("%1 x %2").arg(l.across).arg(l.down);
    StockFacts->setText(tr("%1 labels (%2) of %3 x %4 %5 on %6 paper")
                            .arg(s->labelsPerSheet())
                            .arg(layout, lengthText(s->labelSize.width(), inches),
                                 lengthText(s->labelSize.height(), inches), unit,
                                 StockLabels::paperName(*s)));
    StartAt->setRange(1, std::max(1, s->labelsPerSheet()));
}

// List entry 1 is m_hits[0]. Entry 0 and the -1 of a list not yet filled give nullptr. The pointer
// is good only until the next refill().
const LabelStock *LabelStockChooser::chosenStock() const
{
    const int index = StockList->currentIndex();
    return index >= 1 && index <= m_hits.size() ? &m_hits[index - 1] : nullptr;
}

std::optional<StockPrint> LabelStockChooser::choice() const
{
    const LabelStock *s = chosenStock();
    if (!s)
        return std::nullopt;
    StockPrint print;
    // A copy, so the result does not depend on m_hits, which the next search replaces.
    print.stock = *s;
    print.startAt = StartAt->value();
    print.closeUp = CloseUp->isChecked();
    print.offset = StockLabels::currentOffsetPoints();
    return print;
}

// Setting the maker and number runs refill() through their signals before the loop starts, so
// m_hits already holds the new search. That search also finds longer numbers, "15160" for "5160",
// hence the comparison of the whole product. When it returns false, the changed search and
// whatever refill() selected remain.
bool LabelStockChooser::choose(const QString &maker, const QString &product)
{
    StockMaker->setCurrentIndex(0);
    StockNumber->setText(product);
    for (qsizetype i = 0; i < m_hits.size(); ++i)
        if (m_hits[i].maker.compare(maker, Qt::CaseInsensitive) == 0
            && m_hits[i].product.compare(product, Qt::CaseInsensitive) == 0) {
            StockList->setCurrentIndex(int(i) + 1);
            return true;
        }
    return false;
}
