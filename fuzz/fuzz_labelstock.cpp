// Arbitrary bytes as a label template file (and, before the first zero byte, its paper
// sizes): the catalogue must keep what reads and note the rest, never crash, hang or
// overflow; every stock it keeps then lies on its paper.
#include "reports/LabelStock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray papers = zero < 0 ? QByteArray() : bytes.left(zero);
    const QByteArray templates = zero < 0 ? bytes : bytes.mid(zero + 1);
    const LabelCatalogue catalogue = LabelCatalogue::readData(papers, templates);
    for (const LabelStock &stock : catalogue.stocks()) {
        const int count = stock.labelsPerSheet();
        if (count < 1 || !stock.withinPaper() || stock.labelRect(count - 1).isEmpty()
            || !stock.labelRect(count).isNull())
            std::abort();
        if (!catalogue.find(stock.maker, stock.product))
            std::abort();
    }
    (void)catalogue.search(QStringLiteral("1"));
    (void)catalogue.makers();
    return 0;
}
