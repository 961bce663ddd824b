#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// A barcode of a label line, drawn by libzint as vectors: the bars (or a QR code's
// modules) as filled rectangles, quiet zones included, scaled into a box on the page.
// The three symbologies offered are drawn with rectangles only.
class LabelBarcode
{
public:
    enum class Kind { Text, Code128, Ean13, Qr };

    // The names the line's choice shows: "Text", "Code 128", "EAN-13", "QR Code".
    static QString name(Kind kind);
    static QStringList names();

    // Encodes the value; false with the reason when the symbology cannot hold it (an
    // EAN-13 of letters, a wrong check digit, too long a value).
    bool encode(Kind kind, const QString &value, QString *why = nullptr);
    // Whether the value can be encoded, as encode() would answer, without drawing it
    // where the answer is sure beforehand (a QR code holds any text of up to 2,900 bytes).
    bool check(Kind kind, const QString &value, QString *why = nullptr);
    // The symbol in the box: a linear code as wide as the box allows (bars as high as
    // the box), a QR code as a square as big as the box allows, both from its left edge.
    QList<QRectF> fitted(const QRectF &box) const;
    // Width over height of the symbol as zint draws it.
    QSizeF size() const { return m_size; }
    // The symbol's width in modules, quiet zones included (a linear code's height is
    // its own choice).
    qreal modulesAcross() const { return m_size.width() / UnitsPerModule; }

    // What stops a print: "Record 3: the value "12A" of Code cannot be printed as
    // EAN-13 (reason)."
    static QString
    refusal(int record, const QString &value, const QString &field, Kind kind, const QString &why);

private:
    static constexpr qreal UnitsPerModule = 2; // zint's vectors at scale 1

    Kind m_kind = Kind::Text;
    QList<QRectF> m_bars; // in zint's units, from the symbol's top-left corner
    QSizeF m_size;
};
