/*
 * Works out the text of each About box label and which rows must go, from a hide mask and what
 * SystemInfo can report. fromSystem starts with the default texts, then gives each row a real
 * value or drops it through remove(), which keeps the ordered list and the hidden flags in step.
 * setExtraLines settles the first two rows on the object that fromSystem returned, so it has to be
 * called afterwards.
 */
#include "AboutRows.h"

#include "platform/sysinfo/SystemInfo.h"

#include <QCoreApplication>
#include <QLocale>

const std::array<const char *, AboutRows::Count> AboutRows::DefaultTexts = {
    QT_TRANSLATE_NOOP("AboutRows", "Extra 1"),
    QT_TRANSLATE_NOOP("AboutRows", "Extra 2"),
    "",
    QT_TRANSLATE_NOOP("AboutRows", "User Name"),
    QT_TRANSLATE_NOOP("AboutRows", "Company Name"),
    "",
    QT_TRANSLATE_NOOP("AboutRows", "Win Version"),
    QT_TRANSLATE_NOOP("AboutRows", "Dos Version"),
    QT_TRANSLATE_NOOP("AboutRows", "Win Mode"),
    QT_TRANSLATE_NOOP("AboutRows", "Memory:"),
    QT_TRANSLATE_NOOP("AboutRows", "Memory"),
    QT_TRANSLATE_NOOP("AboutRows", "Math Co-processor:"),
    QT_TRANSLATE_NOOP("AboutRows", "Math Coproc"),
    QT_TRANSLATE_NOOP("AboutRows", "System Resources:"),
    QT_TRANSLATE_NOOP("AboutRows", "FSRs"),
};

QString AboutRows::defaultText(int row)
{
    // Translated on each call, since the table holds only marked English; row must be 0 to Count -
    // 1, as the index is not checked.
    return QCoreApplication::translate("AboutRows", DefaultTexts[size_t(row)]);
}

QString EscapeAmpersands(const QString &text)
{
    QString out = text;
    // The insert pushes the original "&" to i + 1, so without the extra step the loop would meet
    // it again and never end. "A&B" becomes "A&&B", and the scan goes on at "B".
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == QLatin1Char('&')) {
            out.insert(i, QLatin1Char('&'));
            ++i; // past the doubled pair
        }
    }
    return out;
}

QString AboutRows::freeMemoryText(quint64 bytes)
{
    // Whole kilobytes, rounded down: 12641280 bytes give 12345, and 1023 bytes give 0.
    return QCoreApplication::translate("AboutRows", "%1 KB Free")
        .arg(QLocale().toString(bytes / 1024));
}

void AboutRows::remove(int row)
{
    // fromSystem can ask for separator row 2 twice; the row keeps its first place in the list and
    // is listed once.
    if (!removed.contains(row))
        removed.append(row);
    hidden[size_t(row)] = true;
}

AboutRows AboutRows::fromSystem(qint16 hideMask, const SystemInfo &info)
{
    AboutRows r;
    for (int i = 0; i < Count; ++i)
        r.texts[size_t(i)] = defaultText(i);

    qint16 mask = hideMask;
    // Windows major is the lowest byte and minor the next; DOS major is the highest byte and minor
    // the one below it. 0x06140A03 reads as Windows 3.10 and DOS 6.20.
    const std::optional<quint32> word = info.versionWord();
    const int winMajor = word ? int(*word & 0xff) : 0;
    const int winMinor = word ? int((*word >> 8) & 0xff) : 0;
    const int dosMajor = word ? int((*word >> 24) & 0xff) : 0;
    const int dosMinor = word ? int((*word >> 16) & 0xff) : 0;
    // Before 3.10 the system has no registered user or company and no resource figure.
    if (word && winMajor * 100 + winMinor < 310)
        mask |= AboutHide::User | AboutHide::Company | AboutHide::Resources;

    if (mask & (AboutHide::User | AboutHide::Company))
        r.remove(2);

    // Fills a name row, or removes it when its bit is set, in which case the system is not asked
    // at all.
    auto userString = [&](int row, qint16 bit, int id) {
        if (mask & bit) {
            r.remove(row);
            return;
        }
        // A buffer of 31 characters: at most 30 come back.
        const std::optional<QString> text = info.userModuleString(id, 31);
        if (text && !text->isEmpty())
            r.texts[size_t(row)] = *text; // the labels show no access keys: "&" as it is
        else
            r.remove(row);
    };
    userString(3, AboutHide::User, SystemInfo::UserNameString);
    userString(4, AboutHide::Company, SystemInfo::CompanyNameString);
    // A name the system cannot give is treated as if its bit were set, separator included.
    if (r.hidden[3] || r.hidden[4])
        r.remove(2);

    // Pads the minor number to two digits, so minor 1 shows as "01" and 10 stays "10".
    const auto twoDigits
        = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (mask & AboutHide::WindowsVersion) {
        r.remove(6);
    } else if (word) {
        r.texts[6] = QCoreApplication::translate("AboutRows", "Windows %1.%2")
                         .arg(winMajor)
                         .arg(twoDigits(winMinor));
    } else if (const std::optional<QString> own = info.systemVersion(); own && !own->isEmpty()) {
        r.texts[6] = *own;
    } else {
        r.remove(6);
    }

    // The DOS version comes from the version word alone, so without that word the row goes.
    if ((mask & AboutHide::DosVersion) || !word)
        r.remove(7);
    else
        r.texts[7] = QCoreApplication::translate("AboutRows", "DOS %1.%2")
                         .arg(dosMajor)
                         .arg(twoDigits(dosMinor));

    const std::optional<quint32> flags = info.modeFlags();
    // Enhanced mode is tested first and wins if both bits are set; real mode is what remains when
    // neither is.
    if ((mask & AboutHide::Mode) || !flags) {
        r.remove(8);
    } else if (*flags & SystemInfo::EnhancedMode) {
        r.texts[8] = QCoreApplication::translate("AboutRows", "386 Enhanced Mode");
    } else if (*flags & SystemInfo::ProtectedMode) {
        r.texts[8] = QCoreApplication::translate("AboutRows", "Standard Mode");
    } else {
        r.texts[8] = QCoreApplication::translate("AboutRows", "Real Mode");
    }

    // Only the caption enters the removed list. The value label shares its row, so listing it too
    // would close the same gap twice; it is just hidden.
    auto pair = [&](int caption, qint16 bit, const std::optional<QString> &value) {
        if ((mask & bit) || !value) {
            r.remove(caption);
            r.hidden[size_t(caption + 1)] = true;
        } else {
            r.texts[size_t(caption + 1)] = *value;
        }
    };
    const std::optional<quint64> memory = info.freeMemory();
    pair(9, AboutHide::Memory, memory ? std::optional(freeMemoryText(*memory)) : std::nullopt);

    // The mode flags, when there are any, override the direct answer. A false here is still a
    // value: the row stays and reads "Absent".
    std::optional<bool> coprocessor = info.coprocessorPresent();
    if (flags)
        coprocessor = (*flags & SystemInfo::Coprocessor) != 0;
    pair(11, AboutHide::Coprocessor,
         coprocessor
             ? std::optional(*coprocessor ? QCoreApplication::translate("AboutRows", "Present")
                                          : QCoreApplication::translate("AboutRows", "Absent"))
             : std::nullopt);

    const std::optional<int> resources = info.freeSystemResources();
    pair(13, AboutHide::Resources,
         resources
             ? std::optional(QCoreApplication::translate("AboutRows", "%1% Free").arg(*resources))
             : std::nullopt);
    return r;
}

void AboutRows::setExtraLines(const QString &extra1, const QString &extra2)
{
    // A text given here does not bring back a row that was removed earlier, as its hidden flag
    // stays set.
    if (extra1.isEmpty())
        remove(0);
    else
        texts[0] = extra1;
    if (extra2.isEmpty())
        remove(1);
    else
        texts[1] = extra2;
}
