#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Form11;
class TextPageDevice;

// The shop table most report tests use: Items with Name (text 10), Maker (text 20),
// Price (currency), Stock (long), Added (date) and Notes (memo); record i (1..count) is
// "Item<i>" made by "Acme" when i is 7, 21 or 40 and by "Bolt" otherwise.
void createShop(const QString &file, int count = 50);

// Sends the next prints to a PDF file: Printer SetUp's print-to-file, and the file
// dialog every print shows answered with that file.
void printToPdf(const QString &file);
// Sends the next prints to a recording device; the returned device sees every page.
std::shared_ptr<TextPageDevice> printToText(int columns = 80, int lines = 60);
// Forgets the print hooks.
void resetPrinting();

// A PDF page's text with one character per 6-point cell, trailing blanks cut.
QStringList pdfText(const QString &file, int page = 0);

// The words of a PDF file with their boxes in points from the page's top-left corner,
// as `pdftotext -bbox` reads them; page counts from 1.
struct PdfWord
{
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};
QList<PdfWord> pdfWords(const QString &file);
// Pages of a PDF file, 0 when it is missing or unreadable.
int pdfPages(const QString &file);

// The records' lines of a printed table list: each page's lines after its rule line of
// dashes, without the blank lines before its "Page n" foot and the foot.
QStringList listBody(const QStringList &lines);

// The items of a list box, in order.
class QListWidget;
QStringList items(const QListWidget *list);
// Clicks each named entry of the Reports window's field list, in order.
void pickFields(Form11 &reports, const QStringList &fields);
