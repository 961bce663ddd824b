#pragma once

#include "PageDevice.h"
#include "SpoolFile.h"

#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// Pages on paper: vector text in "DejaVu Sans Mono" on a PDF file or a CUPS queue.
//
// Either way the pages are first written to a spool file (SpoolFile: unnamed where the
// system allows; Qt's own PDF output, fonts embedded, text searchable). finish() then
// gives it the chosen file's name, or hands it to the CUPS queue with `lp`; abandon()
// drops it. So a job that fails half-way, or is killed, leaves neither a half-made file
// nor a queued job. Errors are PrintError, naming the chosen file or the printer.
class PaperPageDevice : public PageDevice
{
public:
    struct Target
    {
        enum class Kind { PdfFile, CupsQueue };
        Kind kind = Kind::PdfFile;
        QString name; // the file, or the queue
        QPageLayout layout;
        int copies = 1;
        bool duplex = false;
        QString title = QStringLiteral("Filemint");
    };

    explicit PaperPageDevice(Target target);
    ~PaperPageDevice() override;

    // DejaVu Sans Mono at the size that advances exactly one cell (6 points).
    static QFont cellFont();
    // Columns and lines that fit a page layout's printable area.
    static QSize cellsFor(const QPageLayout &layout);

    QSize cells() const override;
    QString destination() const override;
    void printPage(const Page &page) override;
    void finish() override;
    void abandon() noexcept override;

private:
    void open();
    void paintSheet(const Page &page, qreal unit);
    void submitToQueue(const QString &file);

    Target m_target;
    SpoolFile m_spool;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    bool m_exactCells = false;
    qreal m_scaleX = 1.0; // of text, to make a character exactly one cell wide
};
