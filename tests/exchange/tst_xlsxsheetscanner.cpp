/*
 * Feeds small XML documents to XlsxSheetScanner and compares the rows it reports, or the error it
 * stops with, as one text. The helper scan() plays the file: it hands out the bytes in pieces of a
 * chosen size and writes down each row as the scanner delivers it. The table in rows_data() pairs
 * documents with expected texts, and rows() runs every pair with three piece sizes.
 */
#include "exchange/XlsxSheetScanner.h"

#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {

// The rows as "r:ref,type,style=value|..." lines, or "error: why" / "entities".
QString scan(const QByteArray &xml, qint64 chunk)
{
    qint64 at = 0;
    // The scanner pulls its bytes through this callback. Once all are handed out n is 0, which
    // tells it that the document has ended.
    XlsxSheetScanner scanner([&](char *data, qint64 max) {
        const qint64 n = std::min({max, chunk, qint64(xml.size()) - at});
        std::memcpy(data, xml.constData() + at, size_t(n));
        at += n;
        return n;
    });
    QStringList lines;
    try {
        scanner.start();
        while (scanner.nextRow()) {
            QStringList cells;
            // The value is filled in last, so a %1 inside it would not be taken for a placeholder.
            for (const auto &c : scanner.cells())
                cells << QStringLiteral("%1,%2,%3=%4")
                             .arg(QString::fromStdString(c.ref), QString::fromStdString(c.type))
                             .arg(c.style)
                             .arg(QString::fromUtf8(scanner.value(c)));
            lines << QString::number(scanner.rowNumber()) + u':' + cells.join(u'|');
        }
    } catch (const XlsxSheetScanner::Error &e) {
        // Added after the rows already read, so a late error still shows what came before it. The
        // + binds tighter than the ?:, so "entities" stands alone, without a reason.
        lines << (e.entities ? QStringLiteral("entities") : QStringLiteral("error: ") + e.why);
    }
    return lines.join(u'\n');
}

QByteArray sheet(const QByteArray &rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>"
        + rows + "</sheetData></worksheet>";
}

} // namespace

class TestXlsxSheetScanner : public QObject
{
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("expected");
        // A shared string stays the index written in the cell, here 0, and the formula's text is
        // no part of the value. A missing style is reported as -1.
        QTest::newRow("values, formula, empty cell and row")
            << sheet("<row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"2\"><f>B1*2</f><v>4</v></c>"
                     "<c r=\"B1\"/><c r=\"C1\" t=\"s\"><v>0</v></c></row><row r=\"3\"/>")
            << "1:A1,,2=4|B1,,-1=|C1,s,-1=0\n3:";
        // The runs are joined into one text, and both \r\n and a lone \r become \n. A row without
        // a number is reported as row 0.
        QTest::newRow("inline rich text, phonetic hint left out, line ends as XML reads them")
            << sheet("<row><c t=\"inlineStr\"><is><r><t>Smith, </t></r><r><t>J\r\nx\ry</t>"
                     "</r><rPh><t>skip</t></rPh></is></c></row>")
            << "0:,inlineStr,-1=Smith, J\nx\ny";
        // The '>' inside the quoted attribute must not end the row's tag. Inside CDATA, < and &
        // are plain characters.
        QTest::newRow("entities, character references, CDATA, '>' in a value")
            << sheet("<row r=\"2\" x='a>b'><c r=\"A2\" t=\"str\"><v>&lt;&amp;&gt;&quot;&apos;"
                     "&#233;&#x20AC;<![CDATA[<&]]></v></c></row>")
            << QString::fromUtf8("2:A2,str,-1=<&>\"'\xC3\xA9\xE2\x82\xAC<&");
        // Prefixes are ignored on elements and attributes alike. The 9 within extLst must not
        // replace the cell's 1, and the c within another element is no cell.
        QTest::newRow("prefixed names, comments, instructions; other elements passed over")
            << QByteArray("<x:worksheet xmlns:x=\"urn:x\"><!-- c --><x:sheetData><?pi x?>"
                          "<x:row x:r=\"5\"><x:c r=\"B5\"><x:v>1</x:v><x:extLst><x:v>9</x:v>"
                          "</x:extLst></x:c><x:other><x:c/></x:other></x:row></x:sheetData>"
                          "</x:worksheet>\n")
            << "5:B5,,-1=1";
        QTest::newRow("last value of a cell counts")
            << sheet("<row><c><v>1</v><v>2</v></c></row>") << "0:,,-1=2";
        QTest::newRow("declaration")
            << QByteArray("<!DOCTYPE w [<!ENTITY a \"b\">]><w/>") << "entities";
        QTest::newRow("unknown entity")
            << sheet("<row><c><v>&a;</v></c></row>") << "error: an entity it does not know";
        QTest::newRow("reference to no character") << sheet("<row><c><v>&#0;</v></c></row>")
                                                   << "error: a character reference it cannot read";
        QTest::newRow("end tag that does not match")
            << sheet("<row><c><v>1</c></v></row>")
            << "error: an end tag that does not match its start";
        QTest::newRow("element inside a value")
            << sheet("<row><c><v><b/></v></c></row>") << "error: an element inside a value";
        // The byte C3 announces a second byte of the same character, but "(" cannot be one.
        QTest::newRow("bytes that are not UTF-8")
            << sheet("<row><c t=\"str\"><v>\xC3(</v></c></row>")
            << "error: it holds bytes that are not UTF-8";
        QTest::newRow("another encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?><w/>")
            << "error: it is not in UTF-8";
        // The XML declaration and its line end take 57 bytes, so 60 cuts within the name of the
        // worksheet tag.
        QTest::newRow("cut short")
            << sheet("<row><c><v>1</v></c></row>").left(60) << "error: the document ends early";
        // The complete first row is delivered before the missing end is noticed.
        QTest::newRow("cut inside a row, after it was read")
            << QByteArray("<w><row><c><v>1</v></c></row><row>")
            << "0:,,-1=1\n"
               "error: the document ends early";
        QTest::newRow("text after the document")
            << QByteArray("<w/>x") << "error: text outside the document";
        QTest::newRow("second root")
            << QByteArray("<w/><w/>") << "error: text outside the document";
        QTest::newRow("no element") << QByteArray(" \n") << "error: it holds no element";
        QTest::newRow("attribute without value")
            << sheet("<row r><c/></row>") << "error: a tag it cannot read";
        // None of these tags is closed, yet the depth has to be reported and not the early end of
        // the document.
        QTest::newRow("nested too deeply")
            << QByteArray("<a>").repeated(XlsxSheetScanner::MaxDepth + 1)
            << "error: elements nested too deeply";
    }

    // The same rows whatever the size of the pieces the bytes come in.
    void rows()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, expected);
        // The first size hands over as much as the scanner asks for; 7 and 1 split tags,
        // references and multi-byte characters, so anything kept wrongly between two reads changes
        // the result.
        for (const qint64 chunk : {qint64(1) << 30, qint64(7), qint64(1)})
            QCOMPARE(scan(xml, chunk), expected);
    }
};

QTEST_GUILESS_MAIN(TestXlsxSheetScanner)
#include "tst_xlsxsheetscanner.moc"
