/*
 * Stands in for the user with a hook that edits the QPrinter it is given and returns true to
 * accept or false to cancel. Both tests then read the shared printer back through CurrentPrinter,
 * one expecting the edits to be there and the other expecting the old settings. The hook is static
 * state that outlives a test, so cleanup() clears it after each one.
 */
#include "support/ScriptedMsgBox.h"

#include "platform/dialogs/CurrentPrinter.h"
#include "platform/dialogs/PrinterDialog.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class TstPrinterDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { PrinterDialog::setHook({}); }
    void acceptedChoiceAppliesToLaterPrinting();
    void cancelIsSilentAndChangesNothing();
};

void TstPrinterDialog::acceptedChoiceAppliesToLaterPrinting()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    PrinterDialog::setHook([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(file);
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    QVERIFY(PrinterDialog::show());
    QCOMPARE(CurrentPrinter::printer().outputFileName(), file);
    QCOMPARE(CurrentPrinter::printer().pageLayout().orientation(), QPageLayout::Landscape);
    // Compares addresses, not settings: two calls must give the same object, or a reference held
    // by a caller would go stale.
    QCOMPARE(&CurrentPrinter::printer(), &CurrentPrinter::printer());
}

void TstPrinterDialog::cancelIsSilentAndChangesNothing()
{
    QPrinter &p = CurrentPrinter::printer();
    p.setPageOrientation(QPageLayout::Portrait);
    p.setCopyCount(1);
    const QString file = p.outputFileName();
    ScriptedMsgBox boxes; // no message of any kind
    PrinterDialog::setHook([](QPrinter &printer) {
        printer.setPageOrientation(QPageLayout::Landscape); // the user played, then cancelled
        printer.setCopyCount(5);
        printer.setOutputFileName(QStringLiteral("/tmp/elsewhere.pdf"));
        return false;
    });
    QVERIFY(!PrinterDialog::show());
    QCOMPARE(p.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(p.copyCount(), 1);
    QCOMPARE(p.outputFileName(), file);
}

QTEST_MAIN(TstPrinterDialog)
#include "tst_printerdialog.moc"
