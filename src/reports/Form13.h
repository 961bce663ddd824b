#pragma once

#include "TableListLayout.h"

#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/ReadProgress.h"
#include "platform/frame/Form.h"

#include <QStringList>
#include <optional>

class Grid;
class QLabel;
class SSCommand;

// The report printing window: the table list previewed in a grid and printed in
// character-cell columns. Both read the records of RecordSource.
class Form13 : public Form
{
    Q_OBJECT
public:
    Form13();
    void load() override;

    // Takes its own copy of the picked fields, then shows the window: picks made later
    // in a reopened Reports window do not change a report already on screen.
    void openReport();
    QStringList fields() const { return m_fields; }

    void preview();
    void print();
    void printerSetUp();
    void exitWindow();

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    // The list's title and date over the preview, as the paper has them.
    QLabel *TitleLabel = nullptr, *DateLabel = nullptr;
    Grid *Grid1 = nullptr;
    SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr,
              *Command3D4 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropPreview();
    // The grid and the buttons for the window's size: beyond the size it was laid out
    // for, the grid takes the room (up to its columns' width) and the buttons stay at
    // the bottom.
    void placeControls();
    QString cellText(int row, int col);

    QStringList m_fields;
    // What the preview grid reads its cells from, one record at a time.
    engine::Database m_previewDb;
    ReadProgress m_reading {this}; // declared before the set that calls it
    std::optional<engine::Recordset> m_previewSet;
    TableListLayout m_previewLayout;
    bool m_previewShown = false;
    bool m_previewAgain = false; // the preview let go of a file being replaced
    int m_cachedRow = -1;
    QStringList m_cachedTexts;
};
