#pragma once

#include "PageDevice.h"

// Records the pages as lines of cells, for tests and for keeping a report as text.
class TextPageDevice : public PageDevice
{
public:
    explicit TextPageDevice(QSize cells = {80, 60})
        : m_cells(cells)
    { }

    QSize cells() const override { return m_cells; }
    void printPage(const Page &page) override;
    void finish() override { m_finished = true; }
    void abandon() noexcept override;

    const QList<Page> &pages() const { return m_pages; }
    bool finished() const { return m_finished; }
    bool abandoned() const { return m_abandoned; }
    // Every page's lines, pages separated by a form feed line "\f".
    QStringList text() const;

private:
    QSize m_cells;
    QList<Page> m_pages;
    bool m_finished = false;
    bool m_abandoned = false;
};
