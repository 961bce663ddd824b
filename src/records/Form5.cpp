#include "Form5.h"

#include "LiveRecords.h"

#include "JoinTablesWindow.h"
#include "LookupCount.h"
#include "RecordUndo.h"
#include "database/ChooseDB.h"
#include "database/TableDeletion.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/data/LookupChoices.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

namespace {
using parts::LightYellow;

const char *const CloseQuestion = QT_TRANSLATE_NOOP(
    "Form5",
    "What was typed into the record could not be stored. Discard it and close the window?");
using parts::DarkBlue;
using parts::Yellow;

QWidget *makePage(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *page = twips::make<QWidget>(parent, name, left, top, width, height);
    page->setAutoFillBackground(true);
    controlcolors::setBackColor(page, Yellow);
    return page;
}

QLabel *makeTitle(QWidget *page, const char *name, const QString &text, int left)
{
    return parts::label(page, name, text, left, 120, 1455, 255);
}

QPushButton *makeButton(
    QWidget *page, const char *name, const QString &text, int left, int top, int width, int height)
{
    return parts::button(page, name, text, left, top, width, height);
}
} // namespace

Form5::Form5()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form5"));
    setHelpContextId(4200);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(8085, 4260);

    Picture1 = makePage(this, "Picture1", 120, 0, 7815, 3975);
    Picture2 = makePage(Picture1, "Picture2", 0, 0, 7815, 3975);
    Picture2->hide();
    Picture3 = makePage(this, "Picture3", 120, -120, 7815, 4095);
    Picture3->hide();
    for (QWidget *page : {Picture1, Picture2, Picture3})
        page->installEventFilter(this);

    //: A page of the window's entry boxes.
    makeTitle(Picture1, "Label4", tr("Page 1"), 3000);
    makeTitle(Picture2, "Label5", tr("Page 2"), 2880);
    makeTitle(Picture3, "Label7", tr("Page 3"), 3000);

    Data1 = twips::make<DataControl>(this, "Data1", 3120, 3960, 1935, 270);
    Data1->setCaption(tr("Records"));
    // Left of the bar: the look-up it shows, with its count.
    lookupNote = twips::make<QLabel>(this, "lookupNote", 120, 3960, 2940, 270);
    lookupNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lookupNote->setTextFormat(Qt::PlainText);
    lookupNote->setFont(parts::windowFont(8, true));
    controlcolors::setForeColor(lookupNote, DarkBlue);
    lookupNote->hide();
    connect(Data1, &DataControl::repositioned, this, &Form5::showLookupNote);
    // Other users' changes show while the window shows their table.
    m_live = new LiveRecords(Data1, this);
    connect(Data1, &DataControl::repositioned, m_live, &LiveRecords::follow);
    connect(Data1, &DataControl::mergedWithOthers, this, [this](const QString &text) {
        m_mergeNote = text;
        CurrentPlace::showMessage(text);
    });
    connect(&LookupCount::instance(), &LookupCount::changed, this, &Form5::showLookupNote);

    // Two columns of eight rows per page, rows 360 twips apart.
    struct Column
    {
        QWidget *page;
        int labelLeft, boxLeft, firstTop;
        Qt::Alignment align;
    };
    const Column columns[6] = {
        {Picture1, 120, 1800, 600, Qt::AlignRight}, {Picture1, 4080, 5640, 600, Qt::AlignRight},
        {Picture2, 120, 1680, 480, Qt::AlignLeft},  {Picture2, 3960, 5520, 480, Qt::AlignLeft},
        {Picture3, 120, 1680, 480, Qt::AlignRight}, {Picture3, 3960, 5520, 480, Qt::AlignRight},
    };
    for (int i = 0; i < Slots; ++i) {
        const Column &c = columns[i / 8];
        const int top = c.firstTop + 360 * (i % 8);
        const QByteArray labelName = QStringLiteral("Label3(%1)").arg(i).toLatin1();
        const QByteArray boxName = QStringLiteral("Text1(%1)").arg(i).toLatin1();
        QLabel *label
            = twips::make<QLabel>(c.page, labelName.constData(), c.labelLeft, top, 1455, 255);
        label->setAlignment(c.align | Qt::AlignVCenter);
        label->setFont(parts::windowFont(8, true));
        controlcolors::setForeColor(label, DarkBlue);
        controlcolors::setBackColor(label, Yellow);
        BoundTextBox *box
            = twips::make<BoundTextBox>(c.page, boxName.constData(), c.boxLeft, top, 2055, 285);
        box->setFont(parts::windowFont(9));
        box->setDataSource(Data1);
        box->installEventFilter(this);
        box->hide();
        Label3[i] = label;
        Text1[i] = box;
    }

    Command6 = makeButton(Picture1, "Command6", tr("Next Page"), 3000, 3480, 1455, 375);
    Command6->hide();
    Command7 = makeButton(Picture2, "Command7", tr("Previous Page"), 1560, 3360, 1695, 375);
    Command8 = makeButton(Picture2, "Command8", tr("Next Page"), 4320, 3360, 1935, 375);
    Command8->hide();
    Command9 = makeButton(Picture3, "Command9", tr("Previous Page"), 3120, 3480, 1575, 375);
    Data1->raise();
    lookupNote->raise();

    connect(Command6, &QPushButton::clicked, this,
            [this] { runCommand([this] { showPage(Picture2); }); });
    connect(Command7, &QPushButton::clicked, this,
            [this] { runCommand([this] { Picture2->hide(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] {
        runCommand([this] {
            Picture2->hide();
            showPage(Picture3);
        });
    });
    connect(Command9, &QPushButton::clicked, this, [this] {
        runCommand([this] {
            Picture3->hide();
            showPage(Picture2);
        });
    });
    connect(this, &Form::backgroundDoubleClicked, this,
            [this] { runCommand([this] { backgroundDoubleClick(); }); });
    connect(&CurrentPlace::instance(), &CurrentPlace::tableDeleted, this,
            [this](const QString &database, const QString &table) {
                forgetDeletedTable(database, table);
            });
    // A table changed under the window: its typing is stored first, its fields laid out
    // again after, so a new field takes typing at once.
    connect(&CurrentPlace::instance(), &CurrentPlace::tableChanging, this,
            [this](const QString &database, const QString &table, bool *kept) {
                if (database == m_boundDatabase && table == m_boundTable
                    && !storeTyping(tr("What was typed into the record could not be "
                                       "stored. Discard it and change the table?")))
                    *kept = true;
            });
    connect(&CurrentPlace::instance(), &CurrentPlace::tableRedefined, this,
            [this](const QString &database, const QString &table) {
                followChangedTable(database, table);
            });

    buildMenu();
}

Form5::~Form5() = default;

void Form5::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 2);
    const std::pair<C, const char *> names[] = {
        {C::ChooseTable, "ChoMnu2"}, {C::CreateTable, "CreTblMnu2"}, {C::DeleteTable, "DelMnu2"},
        {C::AddRecord, "Amnu2"},     {C::Change, "ChMnu2"},          {C::Query, "QMnu2"},
        {C::Delete, "DMnu2"},        {C::Browse, "BMnu2"},           {C::SetUp, "Set2"},
        {C::Close, "CLMnu2"},        {C::CustomPage, "CPgMnu2"},     {C::Labels, "LbRpt2"},
        {C::TableList, "TMnu2"},     {C::PrinterSetup, "PSMnu2"},    {C::HelpContents, "CHlpMnu2"},
        {C::HelpSearch, "SMnu2"},    {C::About, "AHlpMnu2"},
    };
    menu.insertAfter(C::DeleteTable, C::JoinTables, tr("&Join Tables"), true)
        .insertAfter(C::Browse, C::SaveChange, tr("&Save Change"))
        .removeSeparatorBefore(C::PrintReport)
        .remove(C::PrintReport)
        .insertBefore(C::RestoreSafetyCopy, C::Undo, tr("&Undo"), true);
    menu.setName(C::JoinTables, QStringLiteral("JTbl2"))
        .setName(C::SaveChange, QStringLiteral("SCMnu2"));
    for (const auto &[command, name] : names)
        menu.setName(command, QString::fromLatin1(name));
    menu.setHelpId(C::JoinTables, 0).setHelpId(C::SaveChange, 0).setHelpId(C::Close, 0);

    menu.handle(C::ChooseTable, [this] { chooseTable(); })
        .handle(C::DeleteTable, [this] { deleteTable(); })
        .handle(C::JoinTables, [] { JoinTablesWindow::run(); })
        .handle(C::AddRecord, [this] { addRecord(); })
        .handle(C::Change, [this] { change(); })
        .handle(C::Delete, [this] { deleteRecord(); })
        .handle(C::Browse, [this] { browse(); })
        .handle(C::SaveChange, [this] { saveChange(); })
        .handle(C::Close, [this] { closeWindow(); })
        .handle(C::Undo, [this] { undo(); });
    menu.build();
    m_addRecord = menu.action(C::AddRecord);
    // Ctrl+Z where no box has the focus; a box's own Ctrl+Z is caught in eventFilter.
    if (QAction *undo = menu.action(C::Undo)) {
        undo->setShortcut(QKeySequence::Undo);
        undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(undo);
    }
    // Ctrl+S from any box of the window, also while its menu bar is not the one shown.
    if (QAction *save = menu.action(C::SaveChange)) {
        save->setShortcut(QKeySequence::Save);
        save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(save);
    }
}

void Form5::load()
{
    moveTwips(500, 200);
}

bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The window's Undo, not the box's own: the box's typing is its first step.
        if (key->matches(QKeySequence::Undo)) {
            for (int i = 0; i < Slots; ++i)
                if (Text1[i] == watched) {
                    BoundTextBox *box = Text1[i];
                    runCommand([this, box] { undo(box); });
                    return true;
                }
        }
        if (m_joined && !key->text().isEmpty() && key->text().at(0).isPrint())
            for (int i = m_ownFieldCount; i < m_fieldCount; ++i)
                if (Text1[i] == watched && Text1[i]->isReadOnly()) {
                    sayJoinedFieldReadOnly(i);
                    return true;
                }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~Qt::KeypadModifier)) {
            for (int i = 0; i < Slots; ++i)
                if (Text1[i] == watched)
                    return focusNextBox(i);
        }
    }
    // The pages cover most of the window: their bare surface is its background too.
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == Picture1 || watched == Picture2 || watched == Picture3)) {
        auto *page = static_cast<QWidget *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && !page->childAt(mouse->position().toPoint())) {
            emit backgroundDoubleClicked();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

bool Form5::focusNextBox(int slot)
{
    // Enter goes on to the next field, on the next page when this page's are done, and
    // from the last field back to the first.
    for (int step = 1; step <= Slots; ++step) {
        const int next = (slot + step) % Slots;
        if (Text1[next]->isHidden())
            continue;
        bringPageToFront(next);
        Text1[next]->setFocus(Qt::TabFocusReason);
        Text1[next]->selectAll();
        return true;
    }
    return false;
}

void Form5::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    widenSlots();
}

void Form5::widenSlots()
{
    // Room beyond the window's own width goes to the boxes, half to each column, so long
    // values show more; the labels keep their width.
    const int extra = qMax(0, width() - twips::toPixelsX(8085));
    if (extra == m_widenedBy)
        return;
    m_widenedBy = extra;
    const int half = extra / 2;
    for (QWidget *page : {Picture1, Picture2, Picture3})
        page->resize(twips::toPixelsX(7815) + extra, page->height());
    for (int i = 0; i < Slots; ++i) {
        const bool right = (i / 8) % 2 == 1;
        const int boxLeft = i < 16 ? (right ? 5640 : 1800) : (right ? 5520 : 1680);
        const int labelLeft = i < 16 ? (right ? 4080 : 120) : (right ? 3960 : 120);
        Label3[i]->setGeometry(twips::toPixelsX(labelLeft) + (right ? half : 0), Label3[i]->y(),
                               twips::toPixelsX(1455), Label3[i]->height());
        Text1[i]->setGeometry(twips::toPixelsX(boxLeft) + (right ? half : 0), Text1[i]->y(),
                              twips::toPixelsX(2055) + half, Text1[i]->height());
    }
}

void Form5::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // The window's size counts its title bar, which would hide the navigation bar at
    // the foot of the client area: grow the frame until the bar shows whole.
    const int needed = twips::toPixelsY(3960 + 270 + 45);
    if (QMdiSubWindow *frame = subWindow(); frame && height() < needed)
        frame->resize(frame->width(), frame->height() + needed - height());
}

QAction *Form5::addRecordAction() const
{
    return m_addRecord;
}

bool Form5::isLaidOut() const
{
    return Text1[0] && !Text1[0]->isHidden();
}

QList<Form5::SlotField> Form5::wantedLayout(const QString &source) const
{
    const AppState &s = appState();
    QList<SlotField> wanted;
    const int count = qBound(0, int(s.FieldCount), int(Slots));
    wanted.reserve(count);
    for (int i = 0; i < count; ++i)
        wanted.append({s.FieldNames[i], int(s.FieldTypes[i]), int(s.FieldSizes[i])});
    // A join shows the second table's fields after the table's own, named after it.
    if (const auto join = engine::Database::parseJoin(source);
        join && join->table.compare(s.CurrentTable, Qt::CaseInsensitive) == 0) {
        // The bound file's own connection when it has one: opening by name finds the file
        // on disk again first.
        const bool bound = Data1->hasDatabase() && Data1->databaseName() == s.CurrentDatabase;
        const QList<engine::FieldDef> other
            = (bound ? Data1->database() : engine::Database::open(s.CurrentDatabase))
                  .fieldDefs(join->otherTable);
        for (const engine::FieldDef &f : other)
            if (wanted.size() < Slots)
                wanted.append({join->otherTable + u'.' + f.name, int(f.type), int(f.size)});
    }
    return wanted;
}

bool Form5::layoutSlots()
{
    return layoutSlots(appState().RecordSource);
}

bool Form5::layoutSlots(const QString &source)
{
    if (!Data1->updateRecord())
        return false;
    noteBoundTable(); // every way of showing records lays the slots out first
    QList<SlotField> wanted = wantedLayout(source);
    const int count = int(wanted.size());
    Command6->setVisible(count > 15);
    Command8->setVisible(count > 31);
    m_ownFieldCount = qMin(count, qBound(0, int(appState().FieldCount), int(Slots)));
    m_joined = count > m_ownFieldCount;
    // Browse and Change lay the slots out each time: the same fields, in the same locale
    // (the date fields' tips), are laid out already.
    if (isLaidOut() && wanted == m_laidOut && QLocale() == m_laidOutLocale)
        return true;
    QString dateForms; // worked out for the first date field only
    for (int i = 0; i < count; ++i) {
        const SlotField &f = wanted[i];
        BoundTextBox *box = Text1[i];
        Label3[i]->setText(f.name);
        // A joined field's name ("Customers.Street") may be wider than its label: a
        // smaller type shows it whole.
        QFont font = parts::windowFont(8, true);
        while (font.pointSize() > 6
               && QFontMetrics(font).horizontalAdvance(f.name) > Label3[i]->width())
            font.setPointSize(font.pointSize() - 1);
        if (Label3[i]->font() != font)
            Label3[i]->setFont(font);
        box->setDataField(f.name);
        // Only text fields have a size in characters; the others' sizes are bytes.
        box->setTypingLimit(f.type == engine::Text ? f.size : 0);
        box->setLongText(f.type == engine::Memo);
        if (f.type == engine::Date && dateForms.isEmpty())
            dateForms = DateFormsText();
        const QString tip = f.type == engine::Date ? dateForms : QString();
        if (box->toolTip() != tip) // each change is an event to the box
            box->setToolTip(tip);
        box->show();
    }
    // The slots past the fields are mostly clear already.
    for (int i = count; i < Slots; ++i)
        if (!Text1[i]->isHidden() || !Text1[i]->dataField().isEmpty() || !Text1[i]->text().isEmpty()
            || !Label3[i]->text().isEmpty())
            clearSlot(i);
    m_laidOut = std::move(wanted);
    m_laidOutLocale = QLocale();
    for (int i = 0; i < Slots; ++i) {
        m_fieldNames[size_t(i)] = i < count ? m_laidOut[i].name : QString();
        m_fieldTypes[size_t(i)] = i < count ? qint16(m_laidOut[i].type) : qint16(0);
    }
    m_fieldCount = qint16(count);
    return true;
}

void Form5::followChangedTable(const QString &database, const QString &table)
{
    if (database != m_boundDatabase || table != m_boundTable)
        return;
    const AppState &s = appState();
    if (s.CurrentDatabase != database || s.CurrentTable != table) {
        forgetDeletedTable(database, table);
        return;
    }
    const QString caption = windowTitle();
    const int help = helpContextId();
    runCommand([this] {
        if (!layoutSlots())
            return;
        Data1->setDatabaseName(appState().CurrentDatabase);
        Data1->setRecordSource(appState().RecordSource);
        Data1->refresh();
    });
    setCaption(caption);
    setHelpContextId(help);
}

void Form5::forgetDeletedTable(const QString &database, const QString &table)
{
    if (database != m_boundDatabase || table != m_boundTable)
        return;
    // The records are gone with their table: what was typed has nowhere to go, and the
    // slots must not offer the deleted fields.
    Data1->cancelEdits();
    Data1->setDatabaseName(QString());
    Data1->setRecordSource(QString());
    runCommand([this] { Data1->refresh(); });
    clearSlotsAndPages();
    m_boundDatabase.clear();
    m_boundTable.clear();
}

void Form5::clearSlot(int i)
{
    Label3[i]->clear();
    Text1[i]->setDataField(QString());
    Text1[i]->setTypingLimit(0);
    Text1[i]->setLongText(false);
    Text1[i]->setToolTip(QString());
    Text1[i]->hide();
}

void Form5::noteBoundTable()
{
    m_boundDatabase = appState().CurrentDatabase;
    m_boundTable = appState().CurrentTable;
}

void Form5::bindData(const QString &source)
{
    noteBoundTable();
    Data1->show();
    Data1->setDatabaseName(appState().CurrentDatabase);
    Data1->setRecordSource(source);
    Data1->refresh();
}

void Form5::beginAddRecord()
{
    if (!Data1->updateRecord())
        return;
    const AppState &s = appState();
    // Slots left from another table (or a join) must not stay bound to fields this one
    // lacks.
    if (!isLaidOut() || m_laidOut != wantedLayout(s.CurrentTable))
        layoutSlots(s.CurrentTable);
    Command6->setVisible(s.FieldCount > 15);
    Command8->setVisible(s.FieldCount > 31);
    Data1->setReadOnly(false); // a new record is typed into whatever Browse allowed
    bindData(s.CurrentTable);
    Data1->addNew();
    // A new record starts at its first fields: the cursor must not land under page 2.
    bringPageToFront(0);
    if (!Text1[1]->isHidden())
        Text1[1]->setFocus();
    if (m_addRecord)
        m_addRecord->setEnabled(false);
}

void Form5::addRecord()
{
    commands::run(CommandId::AddRecord);
}

void Form5::browse()
{
    if (!BrowseGuard())
        return;
    setCaption(tr("Browse Records"));
    setHelpContextId(4700);
    if (layoutSlots())
        bindData(appState().RecordSource);
}

void Form5::change()
{
    setCaption(tr("Change Records"));
    setHelpContextId(4200);
    appState().RecordWindowMode = RecordWindowMode::ChangeRecords;
    if (!BrowseGuard())
        return;
    if (layoutSlots())
        bindData(appState().RecordSource);
}

void Form5::deleteRecord()
{
    const QString title = tr("Delete Record");
    setCaption(title);
    setHelpContextId(3300);
    setFormState(State::Normal);
    if (!isLaidOut()) {
        MsgBox(tr("Must Choose a Record "), MsgBoxStyle::OkCancel, title);
        return;
    }
    if (MsgBox(tr("ARE You SURE ?"), MsgBoxStyle::OkCancel, title) != MsgBoxAnswer::Ok)
        return;
    try {
        // Records of other tables that name this one through a look-up: the user hears how
        // many before they are emptied with it, so none is left naming a record that is gone.
        qint64 id = -1;
        qint64 referring = 0;
        if (Data1->isOpen() && Data1->recordset().hasCurrent()) {
            // The first counter: a join's second table has one of its own after it.
            for (const engine::FieldDef &f : Data1->recordset().fields())
                if (f.isAutoIncrement()) {
                    id = Data1->recordset().value(f.name).toLongLong();
                    break;
                }
            if (id >= 0)
                referring = Data1->database().referenceCount(Data1->recordset().tableName(), id);
        }
        if (referring > 0) {
            const QString text
                = tr("%n record(s) of other tables refer to this record. Deleted, their look-up "
                     "fields are emptied. Delete it ?",
                     nullptr, int(referring));
            if (MsgBox(text, MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title)
                != MsgBoxAnswer::Yes)
                return;
            engine::Database db = Data1->database();
            const QString table = Data1->recordset().tableName();
            db.transaction([&] {
                db.clearReferences(table, id);
                Data1->deleteCurrent();
            });
        } else {
            Data1->deleteCurrent();
        }
        if (LookupCount::inForce())
            LookupCount::instance().recount();
    } catch (const engine::EngineError &error) {
        // Only the lack of a record is this command's own message; a lock or a read-only
        // file goes to the general error handling with its own text.
        const engine::ErrorCode code = error.code();
        if (code != engine::ErrorCode::NoCurrentRecord && code != engine::ErrorCode::RecordDeleted)
            throw;
        MsgBox(tr("No Current Record"), MsgBoxStyle::Notice, tr("No Record"));
    }
}

void Form5::undo(BoundTextBox *box)
{
    if (!box)
        box = qobject_cast<BoundTextBox *>(QApplication::focusWidget());
    RecordUndo::takeBack(*Data1, box);
    showLookupNote();
}

void Form5::saveChange()
{
    std::array<QVariant, AppState::FieldSlots> values;
    const int count = m_fieldCount;
    // Only what is written is checked: a value of another tool's file that does not have
    // its field's form ("abc" in a number column) is left alone while nobody types into it.
    for (int i = 0; i < count; ++i)
        if (Data1->isAddingNew() || Text1[i]->isDataChanged())
            values[i] = Text1[i]->text();
        else
            values[i] = QString();
    // A look-up box holds the other table's text, checked against its records below.
    std::array<qint16, AppState::FieldSlots> types = m_fieldTypes;
    for (int i = 0; i < count; ++i)
        if (Data1->lookupFor(Text1[i]))
            types[i] = engine::Text;
    qint16 rejected = 0;
    if (!ValidateFieldValues(types, m_fieldNames, values, rejected, m_fieldCount)) {
        const int slot = rejected;
        bringPageToFront(slot);
        if (slot >= 0 && slot < Slots)
            Text1[slot]->setFocus();
        return;
    }
    if (!Data1->isOpen())
        return; // never bound: nothing to store
    // Nothing typed, or a new record left all empty: there is nothing to store.
    const bool adding = Data1->isAddingNew();
    bool typed = false;
    bool anyText = false;
    for (int i = 0; i < count; ++i) {
        typed = typed || Text1[i]->isDataChanged();
        anyText = anyText || !Text1[i]->text().isEmpty();
    }
    for (int i = 0; i < count; ++i) {
        LookupChoices *choices = Data1->lookupFor(Text1[i]);
        if (!choices || !Text1[i]->isDataChanged() || choices->idOf(Text1[i]->text()))
            continue;
        choices->reload(); // a record added to the other table since
        if (choices->idOf(Text1[i]->text()))
            continue;
        MsgBox(tr("\"%1\" is not in the table %2: choose one of the list (F4 shows it).")
                   .arg(Text1[i]->text().trimmed(), choices->field().lookupTable),
               MsgBoxStyle::Notice, choices->field().name);
        bringPageToFront(i);
        Text1[i]->setFocus();
        return;
    }
    if (typed && (anyText || !adding)) {
        // The 0 the check put in place of an empty number is stored where the user
        // emptied the box, and in a new record; a value never touched (a NULL above
        // all) is left as it is.
        for (int i = 0; i < count; ++i) {
            BoundTextBox *box = Text1[i];
            if (box->text().isEmpty() && !box->isReadOnly() && values[i].toString() != QString()
                && (adding || box->isDataChanged())) {
                box->selectAll();
                box->insert(values[i].toString());
            }
        }
        m_mergeNote.clear();
        if (!Data1->updateRecord())
            return; // the record had been changed meanwhile: the user chose what shows
        // Where the bar numbers it; a record reached from the end of a set still being
        // read has no number yet.
        const int position = Data1->recordset().knownPosition();
        const QString saved = position >= 0 ? tr("Record %1 saved").arg(position + 1)
            : adding                        ? tr("New record saved")
                                            : tr("Record saved");
        CurrentPlace::showMessage(m_mergeNote.isEmpty() ? saved
                                                        : tr("%1; %2").arg(saved, m_mergeNote));
        if (adding && LookupCount::inForce())
            LookupCount::instance().recount();
    } else {
        Data1->cancelEdits();
    }
    // A joined record stays, shown as the join reads it after the write; a new record
    // would have no second record to show.
    if (m_joined && !adding)
        return;
    Data1->addNew();
    if (!Text1[1]->isHidden())
        Text1[1]->setFocus();
    bringPageToFront(0);
}

void Form5::sayJoinedFieldReadOnly(int slot)
{
    const QString name = m_fieldNames[size_t(slot)];
    CurrentPlace::showMessage(tr("%1 is read-only here").arg(name));
}

void Form5::showRecordSource()
{
    if (layoutSlots())
        bindData(appState().RecordSource);
}

void Form5::clearSlotsAndPages()
{
    const int count = qBound(0, int(appState().FieldCount), int(Slots));
    // Every laid-out slot, not only those of the current count: an earlier table may
    // have had more fields.
    for (int i = 0; i < Slots; ++i)
        if (i < count || !Text1[i]->isHidden())
            clearSlot(i);
    m_laidOut.clear();
    m_fieldCount = 0;
    Command6->hide();
    Command8->hide();
    Picture1->show();
    Picture2->hide();
}

bool Form5::storeTyping(const QString &question)
{
    try {
        // Refused for a record changed meanwhile, the user chose already: the stored
        // record (nothing left to store) or the typing (the window stays).
        return Data1->updateRecord() || !Data1->hasPendingChanges();
    } catch (const engine::EngineError &error) {
        // A write that keeps failing (a full disk, a read-only folder) must not keep
        // the window open for good: after the report the user may let the typing go.
        reportError(error);
        if (MsgBox(question, MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2,
                   QStringLiteral("Filemint"))
            != MsgBoxAnswer::Yes)
            return false;
        Data1->cancelEdits();
        return true;
    }
}

bool Form5::storeBeforeExit()
{
    Form5 *window = Forms::ifLoaded<Form5>();
    return !window
        || window->storeTyping(tr("What was typed into the record could not be stored. "
                                  "Discard it and exit?"));
}

void Form5::closeWindow()
{
    if (!storeTyping(tr(CloseQuestion)))
        return;
    clearSlotsAndPages();
    unload();
}

void Form5::closeRequested()
{
    runCommand([this] {
        if (storeTyping(tr(CloseQuestion)))
            unload();
    });
}

void Form5::backgroundDoubleClick()
{
    // Emptying the slots unbinds the boxes: what was typed is written first.
    if (!storeTyping(tr(CloseQuestion)))
        return;
    clearSlotsAndPages();
    hideForm();
    showSplash();
}

void Form5::chooseTable()
{
    setFormState(Form::State::Minimized);
    ChooseDB &chooser = Forms::get<ChooseDB>();
    chooser.setFormState(State::Normal);
    chooser.showForm();
}

void Form5::deleteTable()
{
    TableDeletionVariant variant;
    variant.extraDot = true;
    RunTableDeletion(*Data1, variant);
}

void Form5::showPage(QWidget *page)
{
    // Page 2 lies inside page 1, under the page 1 controls made after it: shown, a page
    // must also come above them. The navigation bar stays on top of every page.
    page->show();
    page->raise();
    Data1->raise();
    lookupNote->raise();
}

void Form5::bringPageToFront(int slot)
{
    if (slot < 16) {
        Picture2->hide();
        Picture3->hide();
        showPage(Picture1);
    } else if (slot < 32) {
        Picture3->hide();
        showPage(Picture2);
    } else {
        showPage(Picture3);
    }
}

void Form5::showLookupNote()
{
    const LookupCount &count = LookupCount::instance();
    const bool shown
        = Data1->isOpen() && !count.text().isEmpty() && Data1->recordSource() == count.source();
    if (shown && lookupNote->text() != count.text())
        lookupNote->setText(count.text());
    lookupNote->setVisible(shown && !Data1->isHidden());
}

void Form5::showSplash()
{
    commands::run(CommandId::ShowSplash);
}
