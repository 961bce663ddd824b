// The memory a CSV import needs for one very large field: a file of three records whose
// middle one holds a text of the size asked (100 MB unless given), read (analyse) and
// imported into a new table. Prints the process's peak resident memory above what it
// held before the work, once after the first read and once after the import, and the
// ratio to the field's size. See README.md.
#include "exchange/CsvTransfer.h"

#include "engine/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

long peakKb()
{
    struct rusage usage
    {
    };
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Written a megabyte at a time, so the file's making does not raise the peak.
void writeFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::exit(2);
    f.write("Name,Notes,Qty\r\nfirst,short,1\r\nbig,\"");
    const QByteArray piece
        = QByteArray("a \"\"quoted\"\" line\r\nand \xC3\xA9 more, ").repeated(1 << 15);
    qint64 written = 0;
    while (written < size) {
        const qint64 n = qMin<qint64>(piece.size(), size - written);
        f.write(piece.constData(), n);
        written += n;
    }
    f.write("\",2\r\nlast,short,3\r\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? std::atoll(argv[1]) : 100;
    QTemporaryDir dir(argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).filePath("bigfield-XXXXXX")
                               : QString());
    const QString csv = dir.filePath("big.csv");
    const QString file = dir.filePath("big.mdb");
    writeFile(csv, megabytes << 20);
    engine::Database::create(file, engine::Database::GeneralCollatingOrder);
    engine::Database db = engine::Database::open(file);

    const long start = peakKb();
    const csvtransfer::Analysis analysis = csvtransfer::analyse(csv);
    const long afterRead = peakKb();
    const qint64 n
        = csvtransfer::import(db, csv, "Big", true, csvtransfer::proposeNewTable(analysis));
    const long afterImport = peakKb();
    if (n != 3) {
        std::fprintf(stderr, "imported %lld records, not 3\n", static_cast<long long>(n));
        return 2;
    }
    const double field = double(megabytes) * 1024;
    std::printf("one %lld MB field: peak resident memory +%.0f MB reading (%.2f x the field), "
                "+%.0f MB importing (%.2f x the field)\n",
                static_cast<long long>(megabytes), (afterRead - start) / 1024.0,
                (afterRead - start) / field, (afterImport - start) / 1024.0,
                (afterImport - start) / field);
    return 0;
}
