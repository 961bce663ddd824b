#include "TableViewWindow.h"

#include "Form5.h"
#include "GridCellDelegate.h"
#include "RecordTableModel.h"
#include "SortRecordsWindow.h"

#include "engine/Recordset.h"
#include "platform/data/DataControl.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/OwnHelpTopics.h"
#include "state/SortOrder.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Characters a column shows at most before its values are cut (a memo, a long text).
constexpr int WidestColumn = 40;

int columnCharacters(const engine::FieldDef &f)
{
    switch (f.type) {
    case engine::Text:
        return qBound(4, int(f.size), WidestColumn);
    case engine::Memo:
        return WidestColumn;
    case engine::Date:
        return 12;
    case engine::Boolean:
        return 5;
    default:
        return 12;
    }
}
} // namespace

TableViewWindow::TableViewWindow()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("TableView"));
    setHelpContextId(help::TableViewTopic);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAccessibleName(tr("Records"));
    // Enter and a double click open the record; typing or F2 edits the cell.
    Grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->horizontalHeader()->setSectionsClickable(true);
    // A header click sorts. Selecting the column on the press would scroll a partly shown
    // header from under the pointer, so the release missed it and the click was lost; and
    // the whole column of a big set would be copied by Ctrl+C.
    QObject::disconnect(Grid->horizontalHeader(), SIGNAL(sectionPressed(int)), Grid, nullptr);
    QObject::disconnect(Grid->horizontalHeader(), SIGNAL(sectionEntered(int)), Grid, nullptr);
    Grid->setItemDelegate(new GridCellDelegate(Grid));
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);
    layout->addWidget(Grid);
    m_model = new RecordTableModel(Data1, this);
    Grid->setModel(m_model);
    connectCommand(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                   [this](int column) { sortByColumn(column); });
    connectCommand(Grid, &QTableView::doubleClicked, this,
                   [this](const QModelIndex &index) { openRecord(index.row()); });
    resizeTwips(9000, 5400);
}

QString TableViewWindow::recordSource() const
{
    return Data1->recordSource();
}

void TableViewWindow::run()
{
    if (!DatabaseAndTableGuard())
        return;
    TableViewWindow &w = Forms::get<TableViewWindow>();
    w.showRecordSource();
    w.showForm();
    w.Grid->setFocus();
}

void TableViewWindow::showRecordSource()
{
    const AppState &s = appState();
    setCaption(tr("Table View - %1").arg(s.CurrentTable));
    Data1->setDatabaseName(s.CurrentDatabase);
    Data1->setRecordSource(s.RecordSource);
    try {
        Data1->refresh();
    } catch (...) {
        m_model->reload();
        throw;
    }
    m_model->reload();
    const QFontMetrics metrics = Grid->fontMetrics();
    // Digits are wider than the font's average character: a code or number as long as its
    // field must show whole.
    const int charWidth
        = qMax(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    const QList<engine::FieldDef> &fields = m_model->fields();
    for (int c = 0; c < fields.size(); ++c) {
        const int chars = qMax(columnCharacters(fields[c]), int(fields[c].name.size()));
        Grid->setColumnWidth(c, charWidth * chars + 12);
    }
    if (m_model->rowCount() > 0)
        Grid->setCurrentIndex(m_model->index(0, 0));
}

void TableViewWindow::sortByColumn(int column)
{
    const QList<engine::FieldDef> &fields = m_model->fields();
    if (column < 0 || column >= fields.size())
        return;
    const SortOrder current = SortOrder::of(appState().RecordSource);
    SortOrder order;
    // A second click on the field the records are sorted by turns the order round.
    const bool again = !current.isEmpty()
        && current.keys.first().field.compare(fields[column].name, Qt::CaseInsensitive) == 0;
    order.keys = {{fields[column].name, again && !current.keys.first().descending}};
    SortRecordsWindow::apply(order);
}

void TableViewWindow::openRecord(int row)
{
    if (row < 0)
        return;
    commands::run(CommandId::Browse, this);
    Form5 *records = Forms::ifLoaded<Form5>();
    if (!records || !records->Data1->isOpen() || records->Data1->recordSource() != recordSource())
        return;
    engine::Recordset &set = records->Data1->recordset();
    set.setAbsolutePosition(row);
    records->Data1->showCurrentRecord();
}

void TableViewWindow::copySelection()
{
    const QModelIndexList cells = Grid->selectionModel()->selectedIndexes();
    if (!cells.isEmpty())
        QApplication::clipboard()->setText(m_model->text(cells));
}

bool TableViewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_model && watched == Grid->viewport() && event->type() == QEvent::Resize) {
        // The rows a screen shows are read together.
        const int rowHeight = qMax(1, Grid->verticalHeader()->defaultSectionSize());
        m_model->setRowsAtOnce(Grid->viewport()->height() / rowHeight + 1);
    }
    // An editor takes its own keys; these reach the grid only outside one.
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            runCommand([this] { copySelection(); });
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int row = Grid->currentIndex().row();
            runCommand([this, row] { openRecord(row); });
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
