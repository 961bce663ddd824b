/*
 * Offers up to SortOrder::MaxKeys fields with a direction each, pre-set from the order already in
 * the record source, and rewrites the shared RecordSource from the choice. run opens the dialog,
 * follow greys the rows that cannot count, and O.K. goes through confirm, which reads the boxes
 * with chosen and passes the result to apply. apply needs no dialog: a header click in the table
 * view calls it directly. It then brings along the loaded windows that were showing the old source
 * and leaves others alone.
 */
#include "SortRecordsWindow.h"

#include "Form5.h"
#include "LookupCount.h"
#include "TableViewWindow.h"

#include "engine/Database.h"
#include "platform/data/DataControl.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "reports/Form11.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "state/OwnHelpTopics.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

SortRecordsWindow::SortRecordsWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SortRecords"));
    setWindowTitle(tr("Sort Records"));
    // run keeps no pointer to the window, so closing it has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *grid = new QGridLayout(this);
    const AppState &s = appState();
    const QList<engine::FieldDef> fields = RecordSourceFields(s.CurrentDatabase, s.RecordSource);
    const SortOrder current = SortOrder::of(s.RecordSource);
    for (int i = 0; i < SortOrder::MaxKeys; ++i) {
        auto *label = new QLabel(i == 0 ? tr("&Sort by") : tr("&Then by"), this);
        auto *field = new QComboBox(this);
        field->setObjectName(QStringLiteral("SortField(%1)").arg(i));
        // Index 0 means no key here, which chosen and follow rely on: a field is picked only when
        // currentIndex is above 0.
        field->addItem(tr("(none)"));
        for (const engine::FieldDef &f : fields)
            field->addItem(f.name);
        label->setBuddy(field);
        auto *direction = new QComboBox(this);
        direction->setObjectName(QStringLiteral("SortDirection(%1)").arg(i));
        direction->addItems({tr("Ascending"), tr("Descending")});
        field->setAccessibleName(label->text().remove(u'&'));
        direction->setAccessibleName(tr("%1, direction").arg(label->text().remove(u'&')));
        if (i < current.keys.size()) {
            // The match ignores case. A sort field that is not in the list gives -1, which qMax
            // turns into 0, "(none)".
            const int at = field->findText(current.keys[i].field, Qt::MatchFixedString);
            field->setCurrentIndex(qMax(at, 0));
            direction->setCurrentIndex(current.keys[i].descending ? 1 : 0);
        }
        grid->addWidget(label, i, 0);
        grid->addWidget(field, i, 1);
        grid->addWidget(direction, i, 2);
        SortField.append(field);
        SortDirection.append(direction);
        // Connected after the preset is made: follow indexes all MaxKeys rows, and a signal from
        // setCurrentIndex above would reach it while the lists are still shorter than that.
        connect(field, &QComboBox::currentIndexChanged, this, &SortRecordsWindow::follow);
    }
    auto *buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(tr("O.K."), QDialogButtonBox::AcceptRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    grid->addWidget(buttons, SortOrder::MaxKeys, 0, 1, 3);
    connectCommand(OKButton, &QPushButton::clicked, this, [this] { confirm(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    follow();
}

// Reads the rows from the top and stops at the first "(none)", whatever stands below it. A
// repeated field is dropped and its first direction kept: Name ascending, Name descending, City
// ascending gives Name ascending, City ascending.
SortOrder SortRecordsWindow::chosen() const
{
    SortOrder order;
    for (int i = 0; i < SortOrder::MaxKeys; ++i) {
        if (SortField[i]->currentIndex() <= 0)
            break;
        SortOrder::Key key {SortField[i]->currentText(), SortDirection[i]->currentIndex() == 1};
        bool again = false;
        for (const SortOrder::Key &k : order.keys)
            again = again || k.field == key.field;
        if (!again) // a field twice orders nothing more
            order.keys.append(key);
    }
    return order;
}

// A row can be used only if each row above it names a field, the same rule by which chosen stops.
// With City, (none), Name the third row is greyed but keeps its text, and comes back once the
// second names a field.
void SortRecordsWindow::follow()
{
    bool before = true;
    for (int i = 0; i < SortOrder::MaxKeys; ++i) {
        SortField[i]->setEnabled(before);
        SortDirection[i]->setEnabled(before && SortField[i]->currentIndex() > 0);
        before = before && SortField[i]->currentIndex() > 0;
    }
}

void SortRecordsWindow::confirm()
{
    // When apply returns false the dialog stays open with the choices intact, so the user can
    // settle the record and press O.K. again.
    if (apply(chosen()))
        accept();
}

void SortRecordsWindow::run()
{
    if (!DatabaseAndTableGuard())
        return;
    // Shown without blocking, so the record source may change while the dialog is open; apply
    // therefore reads it again instead of using what the constructor saw.
    auto *window = new SortRecordsWindow(commands::mainWindow());
    window->show();
}

bool SortRecordsWindow::apply(const SortOrder &order)
{
    AppState &s = appState();
    // A copy, since s is a reference and RecordSource is overwritten below, while showing still
    // has to compare with the old text.
    const QString before = s.RecordSource;
    const QString after = order.appliedTo(before, s.CurrentTable);
    if (after == before)
        return true;
    const auto showing = [&](DataControl *data) {
        return data->recordSource() == before && data->databaseName() == s.CurrentDatabase;
    };
    // Settled before the shared source changes, so that a refused write can return false with
    // nothing altered.
    Form5 *records = Forms::ifLoaded<Form5>();
    DataControl *shown = records && showing(records->Data1) ? records->Data1 : nullptr;
    // What was typed into the record on show is stored first; refused, the order stays.
    if (shown && !shown->updateRecord())
        return false;
    s.RecordSource = after;
    LookupCount::instance().recount();
    CurrentPlace::showMessage(order.isEmpty() ? tr("Records in record order")
                                              : tr("Records sorted by %1").arg(order.describe()));
    if (shown) {
        shown->setRecordSource(after);
        shown->refresh();
    }
    Form11 *reports = Forms::ifLoaded<Form11>();
    if (reports && showing(reports->Data1)) {
        reports->Data1->setRecordSource(after);
        reports->Data1->refresh();
    }
    TableViewWindow *table = Forms::ifLoaded<TableViewWindow>();
    // showRecordSource reads the source from the shared state, so this works only after
    // RecordSource has been assigned above.
    if (table && showing(table->Data1))
        table->showRecordSource();
    return true;
}
