/*
 * Feeds new records to a table through PostgreSQL's COPY. transaction() opens the COPY and runs
 * the caller's work, which calls set() for the fields of a record and then store() to end it.
 * store() turns the pending values into a line of text in m_rows and sends the buffer once it is
 * large enough; transaction() sends the rest. Without fields there is no COPY, and store() inserts
 * a row of defaults.
 */
#include "ServerAppender.h"

#include "ServerConnection.h"
#include "ServerSchema.h"
#include "ServerValues.h"

namespace engine::postgres {

namespace {

constexpr qsizetype SendBytes = 256 * 1024;

// COPY's text form: backslash escapes for the characters that separate fields and rows.
void appendCopyText(QByteArray &out, const QByteArray &value)
{
    // The backslash must be escaped too: a value that reads \N would otherwise arrive as a null.
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

ServerAppender::ServerAppender(std::shared_ptr<ServerConnection> connection,
                               const QString &table,
                               const QList<FieldDef> &fields,
                               RecordAppender::Conversion convert)
    : m_connection(std::move(connection))
    , m_fields(fields)
    , m_convert(std::move(convert))
{
    m_connection->checkWritable();
    // Takes the name in the server's own spelling, because quoted names are compared exactly.
    m_table = m_connection->tableDef(table).name;
    m_pending.resize(m_fields.size());
}

ServerAppender::~ServerAppender() = default;

void ServerAppender::transaction(const std::function<void()> &work)
{
    ServerSession &session = m_connection->session();
    QStringList columns;
    bool setsCounter = false;
    for (const FieldDef &f : m_fields) {
        columns << schema::quote(f.name);
        setsCounter = setsCounter || f.isAutoIncrement();
    }
    session.transaction([&] {
        if (columns.isEmpty()) {
            work(); // records of defaults alone: store() inserts each
            return;
        }
        session.beginCopy(QStringLiteral("COPY %1 (%2) FROM STDIN")
                              .arg(schema::quote(m_table), columns.join(QStringLiteral(", "))));
        m_copying = true;
        try {
            work();
            session.sendCopy(m_rows);
            m_rows.clear();
            // Cleared before endCopy(), so that a failure there does not lead to abortCopy() as
            // well.
            m_copying = false;
            session.endCopy();
        } catch (...) {
            m_rows.clear();
            if (m_copying)
                session.abortCopy();
            m_copying = false;
            throw;
        }
        // pg_get_serial_sequence() parses its first argument as an identifier, hence the quotes,
        // but takes the second as a plain name. With a highest value of 41 the next record gets
        // 42; greatest() ignores the null that max() gives for an empty table.
        if (setsCounter) {
            // Counter values given here: new records must number on after them.
            for (const FieldDef &f : m_fields)
                if (f.isAutoIncrement())
                    session.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence($1, $2), "
                                                "greatest((SELECT max(%1) FROM %2), 1))")
                                     .arg(schema::quote(f.name), schema::quote(m_table)),
                                 {schema::quote(m_table), f.name});
        }
    });
}

void ServerAppender::set(int k, const QString &text)
{
    m_pending[k] = values::toParam(m_fields[k], m_convert(m_fields[k], text));
}

void ServerAppender::store(qint64)
{
    if (!m_copying) {
        m_connection->session().exec(
            QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(schema::quote(m_table)));
        return;
    }
    for (int i = 0; i < m_pending.size(); ++i) {
        if (i)
            m_rows += '\t';
        const QVariant &v = m_pending[i];
        // \N is COPY's null, while an empty string is written as nothing between the tabs. A field
        // not set for this record is therefore null, not its default.
        if (!v.isValid() || v.isNull())
            m_rows += "\\N";
        else
            appendCopyText(m_rows, v.toString().toUtf8());
        m_pending[i] = QVariant();
    }
    m_rows += '\n';
    if (m_rows.size() >= SendBytes) {
        m_connection->session().sendCopy(m_rows);
        m_rows.clear();
    }
}

} // namespace engine::postgres
