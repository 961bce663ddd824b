/*
 * Turns glabels template XML into a sorted catalogue of label stocks, and works out where each
 * label of a sheet lies. Reading goes in a fixed order: paper sizes first, because templates name
 * their paper by id, then the templates, then complete(), which resolves the equivalents and
 * sorts. Templates that cannot be used become notes instead of stopping the read. The lookups run
 * on the finished list, and makers() depends on its sort order. One catalogue for the installed
 * folder is read on first use and kept until another folder is set.
 */
#include "LabelStock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

// A template that only names another product of the same maker. It is held back until the
// templates have been read, because the product it names may come later; file and line are kept
// for the note written if that product is never found.
struct LabelCatalogue::Equivalent
{
    QString maker;
    QString product;
    QString of;
    QString file;
    qint64 line = 0;
};

namespace {

using Equivalent = LabelCatalogue::Equivalent;

// Far more labels than any sheet has, so a count from a damaged file cannot overflow.
constexpr int MaxCount = 1000;

struct Paper
{
    QString id;
    QSizeF size;
};

// Only the file's name goes into the note, not its folder. A line of 0 stands for a file that
// could not be opened.
QString noteFor(const QString &file, qint64 line, const QString &text)
{
    return QStringLiteral("%1, line %2: %3").arg(QFileInfo(file).fileName()).arg(line).arg(text);
}

// A missing attribute reads as an empty text, which parseLength refuses, so missing and malformed
// both give false. *points is then left as it was, which lets callers set a default first.
bool lengthAttribute(const QXmlStreamAttributes &a, const char *name, double *points)
{
    return LabelCatalogue::parseLength(a.value(QLatin1String(name)).toString(), points);
}

// The paper sizes the templates name; a file of them that does not read gives none.
QList<Paper> readPapers(QIODevice *device, const QString &path, QStringList *notes)
{
    QList<Paper> papers;
    QXmlStreamReader xml(device);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == QLatin1String("Paper-size")) {
            const auto a = xml.attributes();
            double w = 0, h = 0;
            // A size that cannot be read or is not positive is dropped without a note here;
            // templates naming it are later left out as having an unknown paper.
            if (lengthAttribute(a, "width", &w) && lengthAttribute(a, "height", &h) && w > 0
                && h > 0)
                papers.append({a.value(QLatin1String("id")).toString(), QSizeF(w, h)});
        }
    }
    // atEnd() is also true after a parse error, so the loop ends either way and only this test
    // tells the two apart. Sizes read before the error are thrown away too.
    if (xml.hasError()) {
        notes->append(noteFor(path, xml.lineNumber(), xml.errorString()));
        return {};
    }
    return papers;
}

bool readLabelElement(QXmlStreamReader &xml, LabelStock *stock, QString *why);

// The label element of a template, its layouts within, read to its end; false (with the
// reason) when its dimensions are missing or unreadable.
bool readLabel(QXmlStreamReader &xml, LabelStock *stock, QString *why)
{
    if (readLabelElement(xml, stock, why))
        return true;
    // A failure on the attributes leaves the reader on the label's start tag, so the rest of the
    // label must be skipped. A failure over the layouts comes after the loop has reached the
    // label's end tag; skipping there would swallow the rest of the enclosing template.
    if (!xml.isEndElement())
        xml.skipCurrentElement();
    return false;
}

bool readLabelElement(QXmlStreamReader &xml, LabelStock *stock, QString *why)
{
    const auto a = xml.attributes();
    const auto kind = xml.name();
    // Any element other than these two takes the radius branch, so an unfamiliar label kind
    // without a radius is refused there.
    if (kind == QLatin1String("Label-rectangle") || kind == QLatin1String("Label-ellipse")) {
        double w = 0, h = 0;
        if (!lengthAttribute(a, "width", &w) || !lengthAttribute(a, "height", &h)) {
            *why = QStringLiteral("the label's width or height cannot be read");
            return false;
        }
        stock->labelSize = QSizeF(w, h);
        stock->shape = kind == QLatin1String("Label-ellipse") ? LabelStock::Shape::Ellipse
                                                              : LabelStock::Shape::Rectangle;
    } else {
        // A round label, a disc with a hole among them; a disc cut to a card gives its size.
        double r = 0;
        if (!lengthAttribute(a, "radius", &r)) {
            *why = QStringLiteral("the label's radius cannot be read");
            return false;
        }
        // The diameter is the default for both sides, and a width or height given replaces its own
        // side only. A radius of 1in gives 144 x 144 points; with a height of 1.5in as well it
        // gives 144 x 108, still Round.
        double w = 2 * r, h = 2 * r;
        if (a.hasAttribute(QLatin1String("width")) && !lengthAttribute(a, "width", &w)) {
            *why = QStringLiteral("the label's width cannot be read");
            return false;
        }
        if (a.hasAttribute(QLatin1String("height")) && !lengthAttribute(a, "height", &h)) {
            *why = QStringLiteral("the label's height cannot be read");
            return false;
        }
        stock->labelSize = QSizeF(w, h);
        stock->shape = LabelStock::Shape::Round;
    }
    // parseLength accepts signs and zero, so a negative radius or width gets this far and is
    // stopped here.
    if (stock->labelSize.width() <= 0 || stock->labelSize.height() <= 0) {
        *why = QStringLiteral("the label has no area");
        return false;
    }
    // One bad layout condemns the label, but the loop still runs on so that the reader finishes on
    // the label's end tag, where readLabel expects it.
    bool ok = true;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Layout")) {
            const auto l = xml.attributes();
            LabelStockLayout layout;
            // toInt() gives 0 for a missing or unreadable count, which the test for less than 1
            // below refuses.
            layout.across = l.value(QLatin1String("nx")).toInt();
            layout.down = l.value(QLatin1String("ny")).toInt();
            // The origin is required. A pitch may be absent and then stays 0, which is accepted
            // only along a direction with a single label. A pitch that is present must be readable
            // even there.
            const bool lengths = lengthAttribute(l, "x0", &layout.x0)
                && lengthAttribute(l, "y0", &layout.y0)
                && (!l.hasAttribute(QLatin1String("dx")) || lengthAttribute(l, "dx", &layout.dx))
                && (!l.hasAttribute(QLatin1String("dy")) || lengthAttribute(l, "dy", &layout.dy));
            if (!lengths || layout.across < 1 || layout.down < 1 || layout.across > MaxCount
                || layout.down > MaxCount || (layout.across > 1 && layout.dx <= 0)
                || (layout.down > 1 && layout.dy <= 0)) {
                ok = false;
                *why = QStringLiteral("a layout's count, origin or pitch cannot be read");
            } else {
                stock->layouts.append(layout);
            }
        }
        xml.skipCurrentElement();
    }
    // Testing ok first keeps the reason a bad layout has already given from being replaced by this
    // one.
    if (ok && stock->layouts.isEmpty()) {
        *why = QStringLiteral("the label has no layout");
        ok = false;
    }
    return ok;
}

// Adds the templates of one file to the lists, all or nothing: results gather in local lists and
// are handed over only once the whole file has proved well-formed. Otherwise the caller gets a
// single note about the file, and the notes on its templates are dropped with the rest.
void readTemplates(QIODevice *device,
                   const QString &path,
                   const QHash<QString, QSizeF> &papers,
                   QList<LabelStock> *stocks,
                   QList<Equivalent> *equivalents,
                   QStringList *notes)
{
    QXmlStreamReader xml(device);
    QList<LabelStock> found;
    QList<Equivalent> foundEquivalents;
    QStringList foundNotes;
    // Enters the root element whatever its name; the templates are its direct children.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("Template")) {
                xml.skipCurrentElement();
                continue;
            }
            // Taken now because the reader moves on through the template's children before a note
            // may need the line where it began.
            const qint64 line = xml.lineNumber();
            const auto a = xml.attributes();
            LabelStock stock;
            stock.maker = a.value(QLatin1String("brand")).toString().trimmed();
            stock.product = a.value(QLatin1String("part")).toString().trimmed();
            stock.description = a.value(QLatin1String("_description")).toString();
            if (stock.description.isEmpty())
                stock.description = a.value(QLatin1String("description")).toString();
            const QString equiv = a.value(QLatin1String("equiv")).toString().trimmed();
            if (stock.maker.isEmpty() || stock.product.isEmpty()) {
                foundNotes.append(
                    noteFor(path, line, QStringLiteral("a template without maker or product")));
                xml.skipCurrentElement();
                continue;
            }
            // An equivalent takes its paper, size and layouts from the product it names, so
            // nothing else in the element is read.
            if (!equiv.isEmpty()) {
                foundEquivalents.append({stock.maker, stock.product, equiv, path, line});
                xml.skipCurrentElement();
                continue;
            }
            // An empty reason means the template is good so far. Each later check runs only while
            // it is empty, so the note gives the first thing that went wrong.
            QString why;
            stock.paper = a.value(QLatin1String("size")).toString();
            // "Other" carries its own dimensions in the template; other names must be among the
            // paper sizes read before.
            if (stock.paper == QLatin1String("Other")) {
                double w = 0, h = 0;
                if (lengthAttribute(a, "width", &w) && lengthAttribute(a, "height", &h) && w > 0
                    && h > 0)
                    stock.paperSize = QSizeF(w, h);
                else
                    why = QStringLiteral("the paper's width or height cannot be read");
            } else if (papers.contains(stock.paper)) {
                stock.paperSize = papers.value(stock.paper);
            } else {
                why = QStringLiteral("unknown paper \"%1\"").arg(stock.paper);
            }
            bool labelSeen = false;
            while (xml.readNextStartElement()) {
                const bool isLabel = xml.name().startsWith(QLatin1String("Label-"));
                // Only the first label element counts. Later ones, and the other children, are
                // skipped whole so that the loop stays at the template's own level. The result of
                // readLabel is not needed, since a failure fills in the reason.
                if (isLabel && !labelSeen && why.isEmpty()) {
                    labelSeen = true;
                    readLabel(xml, &stock, &why);
                } else {
                    labelSeen = labelSeen || isLabel;
                    xml.skipCurrentElement();
                }
            }
            if (why.isEmpty() && !labelSeen)
                why = QStringLiteral("the template has no label");
            if (why.isEmpty() && !stock.withinPaper())
                why = QStringLiteral("the labels run off the paper");
            // After a parse error the template may be cut short, so it is neither kept nor noted;
            // the test after the loops drops the file.
            if (xml.hasError())
                break;
            if (why.isEmpty())
                found.append(stock);
            else
                foundNotes.append(noteFor(
                    path, line,
                    QStringLiteral("%1 %2 left out: %3").arg(stock.maker, stock.product, why)));
        }
    }
    if (xml.hasError()) {
        notes->append(noteFor(path, xml.lineNumber(),
                              QStringLiteral("the file is left out: %1").arg(xml.errorString())));
        return;
    }
    stocks->append(found);
    equivalents->append(foundEquivalents);
    notes->append(foundNotes);
}

// Case folding makes the lookup ignore case. The line break keeps the two parts apart, so that
// maker "A" with product "BC" and maker "AB" with product "C" get different keys.
QString stockKey(const QString &maker, const QString &product)
{
    return maker.toCaseFolded() + QLatin1Char('\n') + product.toCaseFolded();
}

} // namespace

int LabelStock::labelsPerSheet() const
{
    int n = 0;
    for (const auto &l : layouts)
        n += l.across * l.down;
    return n;
}

// Takes whole layouts off n until it falls inside one. With a first layout of 3 across and 2 down,
// label 7 becomes label 1 of the second layout. Within a layout 3 across, label 7 is row 2, column
// 1, so it starts at x0 + dx, y0 + 2 dy. An n past the last label gives a null rectangle.
QRectF LabelStock::labelRect(int n) const
{
    for (const auto &l : layouts) {
        const int count = l.across * l.down;
        if (n < count) {
            const int row = n / l.across;
            const int column = n % l.across;
            return QRectF(QPointF(l.x0 + column * l.dx, l.y0 + row * l.dy), labelSize);
        }
        n -= count;
    }
    return {};
}

// False as well when there is no layout or when the label or paper has no area. The paper is
// widened by the tolerance on each side, so a 612 point width is tested as running from about
// -2.83 to 614.83.
bool LabelStock::withinPaper() const
{
    if (layouts.isEmpty() || labelSize.isEmpty() || paperSize.isEmpty())
        return false;
    const QRectF paperRect
        = QRectF(QPointF(0, 0), paperSize)
              .adjusted(-EdgeTolerance, -EdgeTolerance, EdgeTolerance, EdgeTolerance);
    for (const auto &l : layouts) {
        // The corners of the first and last label of a layout bound all of its labels.
        const QRectF first(QPointF(l.x0, l.y0), labelSize);
        const QRectF last = first.translated((l.across - 1) * l.dx, (l.down - 1) * l.dy);
        if (!paperRect.contains(first) || !paperRect.contains(last))
            return false;
    }
    return true;
}

QString LabelStock::displayName() const
{
    if (equivalentOf.isEmpty())
        return maker + QLatin1Char(' ') + product;
    // The three texts go in with one call, so a percent sign inside a maker or product name is not
    // taken for a placeholder.
    return QCoreApplication::translate("LabelStock", "%1 %2 (as %3)")
        .arg(maker, product, equivalentOf);
}

QString LabelCatalogue::defaultFolder()
{
    return QStringLiteral("/usr/share/libglabels-3.0/templates");
}

namespace {
// The folder and the catalogue read from it. The catalogue stays unset until installed() is first
// called, and is kept even if it turned out empty.
struct Installed
{
    QString folder = LabelCatalogue::defaultFolder();
    std::optional<LabelCatalogue> catalogue;
};
Installed &installedState()
{
    static Installed state;
    return state;
}
} // namespace

const LabelCatalogue &LabelCatalogue::installed()
{
    Installed &s = installedState();
    if (!s.catalogue)
        s.catalogue = read(s.folder);
    return *s.catalogue;
}

void LabelCatalogue::setInstalledFolder(const QString &folder)
{
    // Replacing the whole state drops the old catalogue, so references and pointers obtained
    // through installed() before this call must not be used after it.
    installedState() = Installed {folder, std::nullopt};
}

// Writes *points only on success. "2.625in" gives 2.625 x 72 = 189 points and "25.4mm" gives 72.
// Units are matched in lower case, and blanks may stand around the number and the unit.
bool LabelCatalogue::parseLength(const QString &text, double *points)
{
    static const QRegularExpression form(QStringLiteral(
        "^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*(in|mm|cm|pt|pc)?\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    // The pattern does not limit the size of a number: "1e999" matches it but is too large for a
    // double and is refused here.
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    const QString unit = m.captured(2);
    // Points and a bare number both keep the factor 1.
    double factor = 1;
    if (unit == QLatin1String("in"))
        factor = 72;
    else if (unit == QLatin1String("mm"))
        factor = 72 / 25.4;
    else if (unit == QLatin1String("cm"))
        factor = 72 / 2.54;
    else if (unit == QLatin1String("pc"))
        factor = 12;
    *points = value * factor;
    return true;
}

// The stocks of every template file with the equivalents each names made entries of
// their own, sorted by maker and product.
LabelCatalogue LabelCatalogue::read(const QString &folder)
{
    LabelCatalogue catalogue;
    const QDir dir(folder);
    // Sorting by name fixes the reading order, which decides between two templates with the same
    // maker and product when equivalents are resolved.
    const QStringList files
        = dir.entryList({QStringLiteral("*-templates.xml")}, QDir::Files, QDir::Name);
    // Without template files the paper sizes are not read either, and found() stays false.
    if (files.isEmpty())
        return catalogue;
    catalogue.m_found = true;

    QHash<QString, QSizeF> papers;
    QFile paperFile(dir.filePath(QStringLiteral("paper-sizes.xml")));
    if (paperFile.open(QIODevice::ReadOnly))
        for (const auto &p : readPapers(&paperFile, paperFile.fileName(), &catalogue.m_notes))
            papers.insert(p.id, p.size);

    QList<Equivalent> equivalents;
    for (const auto &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            catalogue.m_notes.append(noteFor(name, 0, file.errorString()));
            continue;
        }
        readTemplates(&file, name, papers, &catalogue.m_stocks, &equivalents, &catalogue.m_notes);
    }
    // Must wait until the last file is read, since an equivalent may name a product from a later
    // file.
    catalogue.complete(equivalents);
    return catalogue;
}

LabelCatalogue LabelCatalogue::readData(const QByteArray &paperSizes, const QByteArray &templates)
{
    LabelCatalogue catalogue;
    catalogue.m_found = true;
    QHash<QString, QSizeF> papers;
    QBuffer paperBuffer;
    // A QBuffer takes new data only while it is closed, so setData() comes before open().
    paperBuffer.setData(paperSizes);
    paperBuffer.open(QIODevice::ReadOnly);
    for (const auto &p :
         readPapers(&paperBuffer, QStringLiteral("paper-sizes.xml"), &catalogue.m_notes))
        papers.insert(p.id, p.size);
    QBuffer buffer;
    buffer.setData(templates);
    buffer.open(QIODevice::ReadOnly);
    QList<Equivalent> equivalents;
    readTemplates(&buffer, QStringLiteral("templates.xml"), papers, &catalogue.m_stocks,
                  &equivalents, &catalogue.m_notes);
    catalogue.complete(equivalents);
    return catalogue;
}

// Gives each equivalent a stock of its own, copied from the product it names, then sorts the list.
// The index holds positions, not pointers, because m_stocks grows during the loop. Where two
// stocks share a key, the later one is the base.
void LabelCatalogue::complete(const QList<Equivalent> &equivalents)
{
    QHash<QString, qsizetype> byKey;
    for (qsizetype i = 0; i < m_stocks.size(); ++i)
        byKey.insert(stockKey(m_stocks[i].maker, m_stocks[i].product), i);
    for (const auto &e : equivalents) {
        // Stocks added by this loop are in the index too, so an equivalent may name another
        // equivalent that came before it in the list.
        const auto base = byKey.constFind(stockKey(e.maker, e.of));
        if (base == byKey.constEnd()) {
            m_notes.append(noteFor(e.file, e.line,
                                   QStringLiteral("%1 %2 left out: no %1 %3 to share its layout")
                                       .arg(e.maker, e.product, e.of)));
            continue;
        }
        // A product already present keeps its entry; the equivalent is passed over without a note.
        if (byKey.contains(stockKey(e.maker, e.product)))
            continue;
        LabelStock stock = m_stocks.at(*base);
        stock.product = e.product;
        stock.equivalentOf = e.of;
        // The size before the append is the position the new stock is about to get, so this line
        // must come first.
        byKey.insert(stockKey(e.maker, e.product), m_stocks.size());
        m_stocks.append(stock);
    }
    // Brings each maker's stocks together, as makers() needs. The positions in byKey no longer
    // hold after this.
    std::stable_sort(m_stocks.begin(), m_stocks.end(),
                     [](const LabelStock &a, const LabelStock &b) {
                         const int c = a.maker.compare(b.maker, Qt::CaseInsensitive);
                         if (c != 0)
                             return c < 0;
                         return a.product.compare(b.product, Qt::CaseInsensitive) < 0;
                     });
}

// Compares each maker with the last name taken only, which is enough because the list is sorted by
// maker. Spellings that differ only in case give one entry, the first met.
QStringList LabelCatalogue::makers() const
{
    QStringList names;
    for (const auto &s : m_stocks)
        if (names.isEmpty() || names.constLast().compare(s.maker, Qt::CaseInsensitive) != 0)
            names.append(s.maker);
    return names;
}

// An empty number matches each product and an empty maker each maker. The hits are copies, in
// catalogue order.
QList<LabelStock> LabelCatalogue::search(const QString &number, const QString &maker) const
{
    QList<LabelStock> hits;
    const QString wanted = number.trimmed();
    for (const auto &s : m_stocks) {
        if (!maker.isEmpty() && s.maker.compare(maker, Qt::CaseInsensitive) != 0)
            continue;
        if (s.product.contains(wanted, Qt::CaseInsensitive))
            hits.append(s);
    }
    return hits;
}

// The pointer leads into the catalogue's own list and is good only as long as that catalogue lives
// unchanged.
const LabelStock *LabelCatalogue::find(const QString &maker, const QString &product) const
{
    for (const auto &s : m_stocks)
        if (s.maker.compare(maker, Qt::CaseInsensitive) == 0
            && s.product.compare(product, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}
