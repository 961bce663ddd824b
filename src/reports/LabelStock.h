#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// One arrangement of labels on a sheet, in points from the paper's top left corner.
struct LabelStockLayout
{
    int across = 1;
    int down = 1;
    double x0 = 0;
    double y0 = 0;
    double dx = 0; // horizontal pitch
    double dy = 0; // vertical pitch
};

// A sheet of labels as its maker sells it: the paper, one label's size and where the
// labels stand. Every length is in points (1/72 inch).
struct LabelStock
{
    enum class Shape { Rectangle, Round, Ellipse };

    QString maker;
    QString product;
    QString equivalentOf; // the product whose layout this one shares; empty for that one
    QString description;
    QString paper; // the paper's name ("A4", "US-Letter", "Other")
    QSizeF paperSize;
    QSizeF labelSize;
    Shape shape = Shape::Rectangle;
    QList<LabelStockLayout> layouts;

    int labelsPerSheet() const;
    // Label n of the sheet (from 0), the layouts one after the other, each row by row.
    QRectF labelRect(int n) const;
    // How far a label may reach past the paper's edge: templates measured to the
    // millimetre put the last label of a full-bleed sheet that far beyond it.
    static constexpr double EdgeTolerance = 72 / 25.4;
    // Every label of the sheet lies on the paper, within the tolerance.
    bool withinPaper() const;
    // "Avery 5160", with "(as 5160)" after an equivalent product.
    QString displayName() const;
};

// The label stock catalogue read from a folder of template files. Only the dimensions are
// read; a file that is not well-formed, and a template whose dimensions cannot be read,
// is left out with a note.
class LabelCatalogue
{
public:
    static QString defaultFolder();
    static LabelCatalogue read(const QString &folder = defaultFolder());
    // The catalogue of the installed templates, read once per run.
    static const LabelCatalogue &installed();
    // Reads the installed catalogue from another folder from now on, for tests.
    static void setInstalledFolder(const QString &folder);
    // One file of templates with the paper sizes it names, as the folder gives them.
    static LabelCatalogue readData(const QByteArray &paperSizes, const QByteArray &templates);

    const QList<LabelStock> &stocks() const { return m_stocks; }
    const QStringList &notes() const { return m_notes; }
    // True when the folder held at least one template file.
    bool found() const { return m_found; }

    QStringList makers() const;
    // The stocks whose product number contains the text (case-insensitive), equivalents
    // included; with a maker given, that maker's only.
    QList<LabelStock> search(const QString &number, const QString &maker = QString()) const;
    // The stock of that maker and product, or nullptr.
    const LabelStock *find(const QString &maker, const QString &product) const;

    // A length as the templates write it ("2.625in", "63.5mm", "1cm", "12pt", "1pc", or a
    // bare number of points, exponents allowed); false when it is none of those.
    static bool parseLength(const QString &text, double *points);

    struct Equivalent;

private:
    void complete(const QList<Equivalent> &equivalents);

    QList<LabelStock> m_stocks;
    QStringList m_notes;
    bool m_found = false;
};
