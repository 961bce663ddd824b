// Arbitrary bytes as a CSV file: the reader must return records or refuse the file
// with its own error, never crash, hang or read out of bounds; the values then go
// through type choice and conversion for every type a column can get.
#include "exchange/CsvReader.h"
#include "exchange/CsvValues.h"
#include "exchange/ExchangeError.h"
#include "exchange/TypeGuess.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool once = [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)once;
    if (size == 0)
        return 0;
    // The first byte picks the chunk size, so chunk ends fall inside quotes, line ends
    // and multi-byte characters, and whether the bytes are checked first or as they are
    // read (then a file that stops being UTF-8 is read again as Windows-1252).
    const qint64 chunk = 1 + data[0] % 16;
    const auto check
        = data[0] & 0x80 ? CsvReader::Check::AsItGoes : CsvReader::Check::WholeFileFirst;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    std::optional<CsvReader::Encoding> encoding;
    for (;;)
        try {
            CsvReader reader(bytes, chunk, check, encoding);
            QStringList fields, last;
            QList<TypeGuess> guesses;
            int lastLine = 0;
            while (reader.next(fields)) {
                if (reader.line() <= lastLine)
                    __builtin_trap(); // lines only go forward
                lastLine = reader.line();
                if (guesses.size() < fields.size())
                    guesses.resize(fields.size());
                for (qsizetype i = 0; i < fields.size(); ++i)
                    guesses[i].add(fields[i]);
                last = fields;
            }
            for (const TypeGuess &g : guesses) {
                const engine::FieldDef f = g.field(QStringLiteral("F"));
                (void)f;
            }
            // Every value of the last record through every type's conversion.
            for (const QString &text : last)
                for (qint16 type : {engine::Boolean, engine::Long, engine::Currency, engine::Double,
                                    engine::Date, engine::Text}) {
                    engine::FieldDef f {QStringLiteral("F"), type,
                                        type == engine::Text ? qint16(255)
                                                             : engine::values::storageSize(type),
                                        engine::Updatable};
                    try {
                        const QVariant v = csvvalues::fromCsv(f, text);
                        (void)csvvalues::toCsv(f, v);
                    } catch (const engine::EngineError &) { }
                }
            break;
        } catch (const ExchangeError &) {
            break;
        } catch (const CsvReader::NotUtf8 &) {
            if (encoding || check != CsvReader::Check::AsItGoes)
                __builtin_trap(); // only a first try as it goes may stop being UTF-8
            encoding = CsvReader::Encoding::Windows1252;
        }
    return 0;
}
