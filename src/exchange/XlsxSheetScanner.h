#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// Reads the rows of an xlsx sheet's XML straight from its bytes as they are inflated:
// only the few elements a sheet's values are in (row, c, v, is and its text runs), the
// rest checked for being well formed and passed over. Values stay UTF-8 in one buffer per
// row; nothing is allocated per cell once the buffers have grown to a row's size.
//
// A document type declaration (entities that could expand), an entity other than XML's
// own, bytes that are not UTF-8, a token longer than MaxToken, elements nested deeper
// than MaxDepth, or anything not well formed: Error, with a short reason.
class XlsxSheetScanner
{
public:
    // Fills up to max bytes, returns how many; 0 at the end. Throws to stop the read.
    using Source = std::function<qint64(char *data, qint64 max)>;

    struct Error
    {
        bool entities; // a declaration, not damage
        QString why;
    };

    static constexpr qint64 MaxToken = qint64(64) << 20;
    static constexpr int MaxDepth = 256;

    struct Cell
    {
        std::string ref; // the r attribute, as written
        std::string type; // the t attribute
        int style; // the s attribute, -1 without one (0 when it is no number)
        qsizetype begin; // the value's bytes in values()
        qsizetype end;
    };

    explicit XlsxSheetScanner(Source source);

    // Reads to the first element, so that a file that is no XML is refused before rows.
    void start();
    // Moves to the next row element and reads its cells; false after the document.
    bool nextRow();
    // The row's r attribute; 0 when it has none or it is no number.
    int rowNumber() const { return m_rowNumber; }
    const std::vector<Cell> &cells() const { return m_cells; }
    QByteArrayView value(const Cell &cell) const
    {
        return QByteArrayView(m_values.data() + cell.begin, cell.end - cell.begin);
    }

private:
    [[noreturn]] static void damaged(const char *why);
    qsizetype find(char c, qsizetype from);
    qsizetype findText(const char *text, qsizetype from);
    bool fill();
    bool need(qsizetype bytes);
    void step();
    void decode(std::string &out, const char *p, const char *end, bool raw);
    void attributes(const char *p, const char *end, bool wanted);
    void startTag(const char *p, const char *end, bool empty);
    void endTag(const char *p, const char *end);
    void text(const char *p, const char *end, bool raw);
    void close();

    Source m_source;
    std::vector<char> m_buffer;
    qsizetype m_pos = 0; // of the next token in m_buffer
    qsizetype m_end = 0; // of the bytes read
    bool m_atEnd = false; // the source gave its last byte
    bool m_finished = false; // every token read
    bool m_first = true; // before the first byte
    std::string m_scratch; // an attribute's decoded value
    bool m_started = false; // the root element opened
    bool m_done = false; // the root element closed
    std::vector<std::string> m_stack; // names of the open elements
    int m_depth = 0;
    // Depths of the elements the values are in, -1 when not open.
    int m_row = -1, m_cell = -1, m_value = -1, m_inline = -1, m_skip = -1;
    bool m_rowDone = false;
    int m_rowNumber = 0;
    std::vector<Cell> m_cells;
    std::string m_values;
};
