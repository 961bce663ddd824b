/*
 * Collects the fields of a new table one at a time and creates the table in a single engine call.
 * Add Fields reveals the entry row; when the focus leaves List1, acceptField checks the row and
 * copies it into parallel arrays and the grid, where m_fieldCount is the index of both. saveFields
 * builds the definition from the arrays, makes the table current and shows the confirmation in
 * place of the grid. m_saved and the text still in the name box decide whether closing asks first.
 */
#include "Form10.h"

#include "FieldLength.h"
#include "FieldTypeNames.h"
#include "GrowToShowControls.h"
#include "TableDeletion.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/controls/ControlColors.h"
#include "platform/controls/Grid.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/Twips.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "state/CurrentPlace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
using parts::Blue;
using parts::LightYellow;
using parts::Red;

// The text arrives untranslated and is looked up here under "Form10", the context to which
// QT_TR_NOOP assigns the constructor's strings.
QPushButton *makeButton(QWidget *parent, const char *name, const char *text, int left)
{
    return parts::button(parent, name, QCoreApplication::translate("Form10", text), left, 3360,
                         1455, 375);
}

// The one entry chosen in a list, or nothing: a list that only has a current row
// (as after tabbing into it) has nothing chosen.
QString chosen(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// Makes the list exactly rows entries high, so that it shows more than one entry, none
// of them cut, whichever entry it is scrolled to.
void fitWholeRows(QListWidget *list, int rows)
{
    // The height comes from the first entry, so the list must be filled before this call; an empty
    // list reports -1 and keeps its size. With entries 14 pixels high and margins of 1 above and
    // below, two rows give 2 * 14 + 1 + 1 = 30 pixels.
    const int row = list->sizeHintForRow(0);
    if (row <= 0)
        return;
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A horizontal scroll bar would take its height from the rows and cut the last one.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QMargins frame = list->contentsMargins();
    list->resize(list->width(), rows * row + frame.top() + frame.bottom());
}

} // namespace

Form10::Form10()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Form10"));
    setCaption(tr("Define Table"));
    setHelpContextId(3200);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(7125, 4035);
    moveTwips(1515, 1770);

    Label2 = parts::label(this, "Label2", tr("Table Definition"), 2640, 120, 1695, 255, Red);
    Label3 = parts::label(this, "Label3", tr("Field Name"), 240, 600, 1455, 255, Blue);
    Label4 = parts::label(this, "Label4", tr("Field Type"), 2040, 600, 1575, 255, Blue);
    Label5 = parts::label(this, "Label5", tr("Field Length"), 3840, 600, 1455, 255, Blue);
    Label6 = parts::label(this, "Label6", tr("Indexed"), 5640, 600, 1215, 255, Blue);

    const QFont boxFont = parts::windowFont(9);
    // The lists are made two whole rows high when filled (fitWholeRows): a one-row list
    // showed its first entry as if it were chosen, and the next one cut in half.
    const QFont listFont = parts::windowFont(8);
    Text1 = twips::make<QLineEdit>(this, "Text1", 240, 840, 1455, 285);
    List2 = twips::make<QListWidget>(this, "List2", 2040, 840, 1575, 225);
    Text2 = twips::make<QLineEdit>(this, "Text2", 3840, 840, 1455, 285);
    List1 = twips::make<QListWidget>(this, "List1", 5640, 840, 1215, 225);
    // Shares the place of Text2; showLengthForType keeps one of the two hidden.
    LookupIn = twips::make<QComboBox>(this, "LookupIn", 3840, 840, 1695, 285);
    LookupIn->setFont(boxFont);
    LookupIn->setToolTip(tr("The table to look up and the field shown from it"));
    LookupIn->hide();
    Text1->setFont(boxFont);
    Text2->setFont(boxFont);
    for (QListWidget *list : {List2, List1}) {
        list->setFont(listFont);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    for (QWidget *w : std::initializer_list<QWidget *> {Text1, List2, Text2, List1})
        w->hide();

    Grid1 = twips::make<Grid>(this, "Grid1", 1080, 1320, 4695, 1815);
    // Row 0 holds the headings and field n goes to row n, so there must be more rows than
    // MaxFields: 50 leaves room for rows 1 to 47.
    Grid1->setRows(50);
    Grid1->setCols(4);
    Grid1->setFixedCols(0);
    Grid1->setFont(boxFont);
    Grid1->hide();

    Text3 = twips::make<QLineEdit>(this, "Text3", 1560, 1920, 3735, 360);
    Text3->setFont(boxFont);
    controlcolors::setForeColor(Text3, Red);
    Text3->hide();

    Command1 = makeButton(this, "Command1", QT_TR_NOOP("Add Fields"), 1320);
    Command2 = makeButton(this, "Command2", QT_TR_NOOP("Save Fields"), 2760);
    Command3 = makeButton(this, "Command3", QT_TR_NOOP("Exit"), 4200);
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();

    // The entry row, the grid, the confirmation, then the three buttons: Add Fields still
    // has the focus when the window opens.
    parts::readingTabOrder(this);
    setEscapeButton(Command3);

    List1->installEventFilter(this);
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { showLengthForType(); });
    parts::startWithoutCurrent(List1);
    parts::startWithoutCurrent(List2);
    connectCommand(Command1, &QPushButton::clicked, this, [this] { addFields(); });
    connectCommand(Command2, &QPushButton::clicked, this, [this] { saveFields(); });
    connectCommand(Command3, &QPushButton::clicked, this, [this] { exitWindow(); });
    connectCommand(this, &Form::backgroundDoubleClicked, this, [this] { exitWindow(); });

    buildMenu();
}

void Form10::buildMenu()
{
    using C = ChildMenu::Command;
    ChildMenu menu(*this, 5);
    menu.setState(C::CreateTable, ChildMenu::State::Greyed)
        .setText(C::DeleteTable, tr("&Delete Table"))
        .setName(C::DeleteTable, QStringLiteral("DTblMnu5"))
        .handle(C::DeleteTable, [this] { deleteTable(); })
        .setText(C::Change, tr("C&hange"))
        .setText(C::Close, tr("&Close"))
        .setState(C::Close, ChildMenu::State::Inert)
        .setState(C::PrinterSetup, ChildMenu::State::Inert)
        .setMenuText(ChildMenu::Menu::Reports, tr("&Reports"))
        .clearMenu(ChildMenu::Menu::Reports)
        .setMenuEnabled(ChildMenu::Menu::Reports, false);
    menu.build();
}

void Form10::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    GrowToShowControls(*this);
}

void Form10::load()
{
    Command1->setFocus(); // Add Fields comes first
    m_started = false;
    m_fieldCount = 0;
}

bool Form10::eventFilter(QObject *watched, QEvent *event)
{
    // The row has no button of its own to accept it: leaving its last list is the signal.
    // Unloading can also take the focus away, and must not bring up a message about an unfinished
    // row.
    if (watched == List1 && event->type() == QEvent::FocusOut) {
        // Leaving for another program or opening a menu is no leaving of the list.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && !isUnloading())
            runCommand([this] { acceptField(); });
    }
    return Form::eventFilter(watched, event);
}

void Form10::addFields()
{
    // A second click would append the types and the Yes and No entries to the lists again and set
    // the count back to 0 over fields already entered.
    if (m_started)
        return;
    for (QWidget *w : std::initializer_list<QWidget *> {Text1, List2, List1, Text2, Grid1})
        w->show();
    const int widths[4] = {1400, 1400, 700, 800};
    const QString headings[4] = {tr("Field Name"), tr("Field Type"), tr("Lenth"), tr("Indexed")};
    for (int col = 0; col < 4; ++col) {
        Grid1->setColWidth(col, widths[col]);
        Grid1->setTextMatrix(0, col, headings[col]);
        Grid1->setColAlignment(col, 2);
    }
    // The look-up entry goes after the engine's types; showLengthForType and acceptField recognise
    // it by its text, not by its position.
    List2->addItems(fieldtypes::names());
    List2->addItem(fieldtypes::lookupName());
    List1->addItems({tr("Yes"), tr("No")});
    for (QListWidget *list : {List2, List1})
        fitWholeRows(list, ListRows);
    Text1->setFocus();
    m_started = true;
    m_fieldCount = 0;
}

// Offers only tables with an auto-increment field, because a look-up field stores that number as a
// Long. The entry's data holds table and field separately, so acceptField need not split the shown
// text, which would be ambiguous for a name containing ": ".
void Form10::fillLookupChoices()
{
    LookupIn->clear();
    try {
        const engine::Database db = engine::Database::open(targetDatabase());
        for (const QString &table : db.userTableNames()) {
            const QList<engine::FieldDef> fields = db.fieldDefs(table);
            if (std::none_of(fields.cbegin(), fields.cend(),
                             [](const engine::FieldDef &f) { return f.isAutoIncrement(); }))
                continue; // no record ID to hold
            for (const engine::FieldDef &f : fields)
                if (!f.isAutoIncrement())
                    LookupIn->addItem(table + QStringLiteral(": ") + f.name,
                                      QStringList {table, f.name});
        }
    } catch (const engine::EngineError &) {
        // No database to read: the list stays empty and the field is refused.
    }
    // A combo box makes the first entry added to it current. Without this reset the first table
    // and field would count as chosen, and the test for a negative index in acceptField would not
    // catch a forgotten choice.
    LookupIn->setCurrentIndex(-1);
}

// Runs at each change of the chosen type, and again after a field is accepted. The hidden state of
// LookupIn tells which of the two boxes is in use, so the choices are read from the database only
// on the change to Look-up, not on each call. List2 is hidden until Add Fields, and no look-up box
// may appear before that.
void Form10::showLengthForType()
{
    const QString typeName = chosen(List2);
    const bool lookup = typeName == fieldtypes::lookupName();
    if (lookup && LookupIn->isHidden() && !List2->isHidden()) {
        fillLookupChoices();
        Text2->hide();
        LookupIn->show();
        Label5->setText(tr("Look Up In"));
        fitTexts(); // the caption changed on screen
        setHelpContextId(6710);
    } else if (!lookup && !LookupIn->isHidden()) {
        LookupIn->hide();
        Text2->show();
        Label5->setText(tr("Field Length"));
        setHelpContextId(3200);
    }
    // Look-up counts as fixed too: its code is Long, so the hidden Text2 receives "4". That text
    // lets a look-up field pass the length checks of acceptField and becomes its stored length.
    const bool fixed = !typeName.isEmpty() && fieldtypes::code(typeName) != engine::Text;
    if (fixed)
        Text2->setText(QString::number(fieldtypes::fixedSize(fieldtypes::code(typeName))));
    else if (Text2->isReadOnly())
        Text2->clear(); // the fixed size of the type chosen before is no Text length
    // The flag also records that the text was filled in here and not typed. It is therefore read
    // above, before it gets its new value: going from Long to Text clears the "4", while a typed
    // Text length is left alone.
    Text2->setReadOnly(fixed);
}

// The focus moves only after the message has been answered, to the control the user has to mend.
void Form10::refuse(const QString &text, const QString &title, QWidget *focus)
{
    MsgBox(text, MsgBoxStyle::Notice, title);
    parts::focusIfShown(focus);
}

// Checks the row from left to right and reports only the first thing missing, then stores it,
// shows it in the grid and empties the row for the next field. Nothing is stored before the last
// check has passed, so a refused row stays on screen as typed.
void Form10::acceptField()
{
    if (m_accepting)
        return;
    m_accepting = true;
    // Clears the flag on every way out, including the early returns and an exception. Left set, it
    // would keep any further field from being accepted.
    const struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset {m_accepting};

    if (Text1->text().isEmpty())
        return refuse(tr("Must Name Field"), tr("Unamed Field"), Text1);
    if (chosen(List2).isEmpty())
        return refuse(tr("Must Choose DataType"), tr("No Data Type"), List2);
    const bool lookup = chosen(List2) == fieldtypes::lookupName();
    if (lookup && LookupIn->currentIndex() < 0)
        return refuse(tr("Must Choose the Table and Field to Look Up"), tr("No Look-up Set"),
                      LookupIn);
    if (Text2->text().isEmpty())
        return refuse(tr("Must Set Field Lenth"), tr("No Lenth Set"), Text2);
    // The arrays have 48 places, 0 to 47, so a count of 47 must be stopped before the increment
    // below.
    if (m_fieldCount >= MaxFields)
        return refuse(tr("Maximum Number of Fields Reached"), tr("Maxed Out !"), Command2);

    // A length the engine cannot keep is refused here, where the user can still mend it.
    const QString name = Text1->text();
    const QString typeName = chosen(List2);
    // No value means the number does not fit 16 bits, as with 40000. A text without a leading
    // number counts as 0, which the Text range check below refuses.
    const std::optional<qint16> length = FieldLength(Text2->text());
    if (!length)
        return refuse(tr("The Length of field '%1' must be from -32768 to 32767").arg(name),
                      tr("Field Length"), Text2);
    if (fieldtypes::code(typeName) == engine::Text && (*length < 1 || *length > 255))
        return refuse(tr("The Length of field '%1' must be from 1 to 255").arg(name),
                      tr("Field Length"), Text2);

    // Counts first, so the first field gets position 1 in the arrays and row 1 in the grid, below
    // the headings. There is no way back from here, so any new check belongs above this line.
    const int n = ++m_fieldCount;
    m_names[n] = name;
    m_typeNames[n] = typeName;
    m_lengths[n] = *length;
    // For "Customers: Name" the data gives "Customers" and "Name". For any other type the list is
    // empty and value returns empty strings, which also overwrites whatever the position held
    // before.
    const QStringList target = lookup ? LookupIn->currentData().toStringList() : QStringList();
    m_lookupTables[n] = target.value(0);
    m_lookupShows[n] = target.value(1);
    // A field accepted after a successful save makes the definition unsaved again, so closing asks
    // once more.
    m_saved = false;
    // By row: the text is the user's language. None chosen is No.
    const QList<QListWidgetItem *> indexed = List1->selectedItems();
    m_indexed[n] = !indexed.isEmpty() && List1->row(indexed.first()) == 0;

    Grid1->setTextMatrix(n, 0, m_names[n]);
    Grid1->setTextMatrix(n, 1, m_typeNames[n]);
    // A look-up field shows its target here, since its length of 4 would tell the user nothing.
    Grid1->setTextMatrix(n, 2, lookup ? LookupIn->currentText() : QString::number(m_lengths[n]));
    Grid1->setTextMatrix(n, 3, m_indexed[n] ? tr("Yes") : tr("No"));
    Text1->clear();
    Text2->clear();
    LookupIn->setCurrentIndex(-1);
    // The box must be writable and empty before the call below. A chosen Long then gets its "4"
    // and read-only state back, while a chosen Text is left with an empty box to type in.
    Text2->setReadOnly(false);
    showLengthForType(); // the type stays chosen, and with it a fixed size

    // The 47th field has been kept; the message only says that no further one fits, and the focus
    // goes to Save Fields.
    if (n == MaxFields)
        return refuse(tr("Maximum Number of Fields Reached"), tr("Maxed Out !"), Command2);
    parts::focusIfShown(Text1);
}

void Form10::setNewTable(const QString &database, const QString &table)
{
    m_database = database;
    m_table = table;
}

// Worked out at each call, so without setNewTable the target follows the current database up to
// the moment of saving. Database and table fall back separately.
QString Form10::targetDatabase() const
{
    return m_database.isEmpty() ? appState().CurrentDatabase : m_database;
}

QString Form10::targetTable() const
{
    return m_table.isEmpty() ? appState().CurrentTable : m_table;
}

// Turns the collected arrays into one table definition. They are left untouched, so after a
// failure the same fields can be saved again.
void Form10::saveFields()
{
    const QString database = targetDatabase();
    const QString table = targetTable();
    engine::TableDef def;
    def.name = table;
    def.attributes = 0;
    // Each table made here gets this counter as its first field. It also makes the table eligible
    // for fillLookupChoices, which skips tables without one.
    def.fields << engine::FieldDef {QStringLiteral("ID"), engine::Long, 4, engine::AutoIncrement};
    for (int i = 1; i <= m_fieldCount; ++i) {
        // The stored type name is turned back into a code here, so a look-up field becomes a Long
        // of size 4 and only its last two values set it apart. The names must still be in the
        // language they were chosen in, or code would answer Text.
        def.fields << engine::FieldDef {m_names[i],        fieldtypes::code(m_typeNames[i]),
                                        m_lengths[i],      engine::Updatable,
                                        m_lookupTables[i], m_lookupShows[i]};
        // The index covers this one field and carries the field's name.
        if (m_indexed[i])
            def.indexes << engine::IndexDef {m_names[i], m_names[i]};
    }
    // One call: the table with all its fields and indexes, or nothing. A failure is
    // reported and the grid stays, so the user sees what was asked.
    try {
        engine::Database::open(database).createTable(def);
    } catch (const engine::EngineError &error) {
        reportError(error);
        return;
    }
    // Set only after createTable has succeeded; after a failure the fields still count as unsaved
    // and closing asks.
    m_saved = true;
    // The new table is the current one at once: it can be browsed and given records.
    if (appState().CurrentDatabase != CurrentPlace::resolved(database))
        CurrentPlace::setDatabase(database);
    // The table is named after its database has become current, and the announcement follows once
    // both are set.
    CurrentPlace::setTable(table);
    CurrentPlace::announceNewTable(database);
    // The confirmation box lies inside the grid's area, so the grid has to make way for it.
    Grid1->hide();
    // The system's own separator between database and table, as in its paths.
    Text3->setText(tr("   %1  Has been created !")
                       .arg(CurrentPlace::displayName(database) + QDir::separator() + table));
    // Shows the text from its beginning, where the path starts, instead of its end.
    Text3->setCursorPosition(0);
    GrowToShowText(*this, Text3);
    Text3->show();
    Command3->setFocus();
}

// A name typed but not yet accepted counts as well, even right after a save. A chosen type or a
// typed length alone does not.
bool Form10::hasUnsavedFields() const
{
    return (m_fieldCount > 0 && !m_saved) || !Text1->text().isEmpty();
}

bool Form10::mayDiscard()
{
    if (!hasUnsavedFields())
        return true;
    // The second button, No, is the default, so pressing Enter without reading keeps the fields.
    return MsgBox(tr("The fields are not saved. Close and lose them ?"),
                  MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, tr("Define Table"))
        == MsgBoxAnswer::Yes;
}

void Form10::closeRequested()
{
    runCommand([this] {
        if (mayDiscard())
            unload();
    });
}

// Asks before anything is cleared, so that an answer of No leaves the window as it was. The count
// and m_started are not reset here; load does that.
void Form10::exitWindow()
{
    if (!mayDiscard())
        return;
    for (QLineEdit *box : {Text1, Text2, Text3}) {
        box->hide();
        box->clear();
    }
    for (QListWidget *list : {List1, List2}) {
        list->clear();
        list->hide();
    }
    // Starts at row 1 to leave the headings in place.
    for (int row = 1; row < Grid1->rows(); ++row)
        for (int col = 0; col < Grid1->cols(); ++col)
            Grid1->setTextMatrix(row, col, QString());
    Grid1->hide();
    unload();
}

void Form10::deleteTable()
{
    TableDeletionVariant variant;
    // Lets RunTableDeletion minimize this window through the callback, which captures this and so
    // must not outlive the form.
    variant.before = [this] { setFormState(Form::State::Minimized); };
    RunTableDeletion(*Data1, variant);
}
