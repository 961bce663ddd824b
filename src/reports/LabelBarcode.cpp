/*
 * Turns a value into a barcode by way of zint and keeps it as filled rectangles in zint's own
 * units. encode() fills m_bars and m_size, and fitted() scales them into a box on the page, so a
 * successful encode() has to come first. check() only gives the verdict for a value and falls back
 * on encode() where there is no quick answer.
 */
#include "LabelBarcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>

#include <QCoreApplication>

namespace {
int symbology(LabelBarcode::Kind kind)
{
    switch (kind) {
    case LabelBarcode::Kind::Code128:
        return BARCODE_CODE128;
    case LabelBarcode::Kind::Ean13:
        return BARCODE_EANX;
    case LabelBarcode::Kind::Qr:
        return BARCODE_QRCODE;
    case LabelBarcode::Kind::Text:
        break;
    }
    return 0;
}

struct SymbolDelete
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};
} // namespace

QString LabelBarcode::name(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        //: A label line printed as plain text, not as a barcode.
        return QCoreApplication::translate("LabelBarcode", "Text");
    case Kind::Code128:
        return QStringLiteral("Code 128");
    case Kind::Ean13:
        return QStringLiteral("EAN-13");
    case Kind::Qr:
        return QCoreApplication::translate("LabelBarcode", "QR Code");
    }
    return QString();
}

QString LabelBarcode::refusal(
    int record, const QString &value, const QString &field, Kind kind, const QString &why)
{
    // The four texts go in with one arg() call, so a value that itself contains %3 is printed as
    // it stands and not filled in.
    return QCoreApplication::translate(
               "LabelBarcode", "Record %1: the value \"%2\" of %3 cannot be printed as %4 (%5).")
        .arg(record)
        .arg(value, field, name(kind), why);
}

QStringList LabelBarcode::names()
{
    return {name(Kind::Text), name(Kind::Code128), name(Kind::Ean13), name(Kind::Qr)};
}

bool LabelBarcode::encode(Kind kind, const QString &value, QString *why)
{
    // Clearing first means a refused value leaves an empty size, and fitted() then returns no bars
    // of an earlier one.
    m_kind = kind;
    m_bars.clear();
    m_size = QSizeF();
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (kind == Kind::Text)
        return fail(QCoreApplication::translate("LabelBarcode", "a text line is no barcode"));
    if (value.isEmpty())
        return fail(QCoreApplication::translate("LabelBarcode", "the value is empty"));
    if (kind == Kind::Ean13) {
        // zint would take 1 to 12 digits and add the check digit; a stored article
        // number is the whole 13 with its own, or the 12 before it.
        if (value.size() != 12 && value.size() != 13)
            return fail(
                QCoreApplication::translate("LabelBarcode", "an EAN-13 has 12 or 13 digits"));
    }
    const std::unique_ptr<zint_symbol, SymbolDelete> symbol(ZBarcode_Create());
    if (!symbol)
        return fail(QCoreApplication::translate("LabelBarcode", "no memory for the barcode"));
    symbol->symbology = symbology(kind);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    // Named so that the bytes outlive the call that reads them; UTF-8 is what UNICODE_MODE
    // expects.
    const QByteArray utf8 = value.toUtf8();
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()),
        0);
    // Results below ZINT_ERROR are success or warnings, where zint still made a symbol.
    if (result >= ZINT_ERROR || !symbol->vector)
        return fail(QString::fromUtf8(symbol->errtxt));
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7) // the foreground, or black
            m_bars.append(QRectF(r->x, r->y, r->width, r->height));
    m_size = QSizeF(symbol->vector->width, symbol->vector->height);
    return !m_size.isEmpty();
}

bool LabelBarcode::check(Kind kind, const QString &value, QString *why)
{
    // Version 40 at the lowest error correction holds 2,953 bytes; the margin covers an
    // ECI header for characters beyond Latin-1.
    constexpr qsizetype SureQrBytes = 2900;
    // A UTF-16 unit takes at most 3 bytes in UTF-8, so 966 units (2,898 bytes at most) pass
    // unconverted. 2,000 plain letters miss this bound, as 6,000 > 2,900, but pass the exact count
    // below.
    if (kind == Kind::Qr && !value.isEmpty() && value.size() * 3 <= SureQrBytes)
        return true;
    if (kind == Kind::Qr && !value.isEmpty() && value.toUtf8().size() <= SureQrBytes)
        return true;
    // This path replaces the symbol the object holds, while the quick answers leave it alone.
    return encode(kind, value, why);
}

QList<QRectF> LabelBarcode::fitted(const QRectF &box) const
{
    if (m_size.isEmpty() || box.isEmpty())
        return {};
    qreal sx = box.width() / m_size.width();
    qreal sy = box.height() / m_size.height();
    // The smaller scale wins: a symbol of 50 by 50 in a box of 300 by 100 has scales 6 and 2, so
    // it is drawn 100 by 100. A linear code keeps both scales, as its height carries no data.
    if (m_kind == Kind::Qr)
        sx = sy = std::min(sx, sy); // square modules
    QList<QRectF> bars;
    bars.reserve(m_bars.size());
    for (const QRectF &r : m_bars)
        bars.append(QRectF(box.left() + r.x() * sx, box.top() + r.y() * sy, r.width() * sx,
                           r.height() * sy));
    return bars;
}
