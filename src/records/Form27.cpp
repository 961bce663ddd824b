#include "Form27.h"

#include "BuildLookupSql.h"
#include "Form5.h"
#include "LookupCount.h"
#include "ShowRecordWindow.h"

#include "platform/controls/ControlColors.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/WindowParts.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"
#include "reports/Form11.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "state/SortOrder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <limits>
#include <utility>

namespace {
using parts::LightYellow;

QLabel *makeLabel(QWidget *parent,
                  const char *name,
                  const QString &text,
                  int left,
                  int top,
                  int width,
                  int height = 255)
{
    auto *label = parts::label(parent, name, text, left, top, width, height);
    label->hide();
    return label;
}

QListWidget *makeList(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *list = twips::make<QListWidget>(parent, name, left, top, width, height);
    list->setFont(parts::windowFont(9));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lists are small
    parts::startWithoutCurrent(list);
    list->hide();
    return list;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, int left)
{
    return parts::button(parent, name, text, left, 4200, 1335, 375);
}

// The statement and the saved look-ups take these English words; the lists show them
// translated and hand on the English (StoredRole).
const char *const Comparisons[] = {
    QT_TRANSLATE_NOOP("Form27", "Begins with"), QT_TRANSLATE_NOOP("Form27", "Contains"),
    QT_TRANSLATE_NOOP("Form27", "Matches"),     QT_TRANSLATE_NOOP("Form27", "Greater than"),
    QT_TRANSLATE_NOOP("Form27", "Less than"),   QT_TRANSLATE_NOOP("Form27", "Not equal"),
};
const char *const Answers[]
    = {QT_TRANSLATE_NOOP("Form27", "Yes"), QT_TRANSLATE_NOOP("Form27", "No")};
const char *const Connectors[]
    = {QT_TRANSLATE_NOOP("Form27", "And"), QT_TRANSLATE_NOOP("Form27", "Or")};
constexpr int StoredRole = Qt::UserRole;

QString shown(const QString &stored)
{
    return QCoreApplication::translate("Form27", stored.toUtf8().constData());
}

template<std::size_t N> void fill(QListWidget *list, const char *const (&words)[N])
{
    for (const char *word : words) {
        auto *item = new QListWidgetItem(QCoreApplication::translate("Form27", word), list);
        item->setData(StoredRole, QString::fromLatin1(word));
    }
}

// The English word behind an entry; a field name is itself.
QString storedText(const QListWidgetItem *item)
{
    const QVariant stored = item->data(StoredRole);
    return stored.isValid() ? stored.toString() : item->text();
}
} // namespace

Form27::Form27()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Form27"));
    setCaption(tr("Query"));
    setHelpContextId(3000);
    setAutoFillBackground(true);
    controlcolors::setBackColor(this, LightYellow);
    resizeTwips(6960, 4770);

    Label3 = makeLabel(this, "Label3", tr("Look Up Criteria"), 2280, 120, 2400, 375);
    Label3->setFont(parts::windowFont(12, true));
    Label3->show();
    //: Button: begins a new criterion.
    Command2 = makeButton(this, "Command2", tr("Define"), 1560);
    Command3 = makeButton(this, "Command3", tr("O.K."), 2880);
    Command3->setEnabled(false);
    Command1 = makeButton(this, "Command1", tr("Cancel"), 4200);

    Label1 = makeLabel(this, "Label1", tr("Search Field :"), 720, 840, 1695);
    List1 = makeList(this, "List1", 720, 1080, 1695, 1005);
    // Above its place of old, and as tall as its six entries (see fieldChosen): all show
    // without scrolling, and still clear of the display's headings.
    List4 = makeList(this, "List4", 2760, 1080, 1455, 615);
    List4->setFont(parts::windowFont(8));
    List4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2 = makeLabel(this, "Label2", tr("Search For :"), 4680, 840, 1335);
    Text1 = twips::make<QLineEdit>(this, "Text1", 4680, 1200, 1335, 285);
    Text1->setFont(parts::windowFont(9));
    // QLineEdit cuts at 32,767 characters by default: a memo value longer than that
    // would be looked up cut, and match nothing.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->hide();
    Label4 = makeLabel(this, "Label4", tr("Add more criteria ?"), 2640, 720, 1935);
    List3 = makeList(this, "List3", 3120, 960, 615, 615);
    Label9 = makeLabel(this, "Label9", tr("Operator :"), 2880, 1200, 1095);
    List2 = makeList(this, "List2", 3000, 1440, 855, 615);

    parts::readingTabOrder(this);
    setEscapeButton(Command1);

    Picture1 = twips::make<PictureBox>(this, "Picture1", 120, 2640, 6615, 600);
    Picture1->setFont(PictureBox::fixedPitchFont(9.75));
    Picture1->setBackColor(Qt::white);
    Picture1->hide();
    Label5 = makeLabel(this, "Label5", tr("Search field :"), 120, 2400, 1935);
    //: Heading of the column of comparisons ("Begins with", "Contains", ...).
    Label6 = makeLabel(this, "Label6", tr("Type :"), 2160, 2400, 1815);
    Label7 = makeLabel(this, "Label7", tr("Search for :"), 4080, 2400, 1575);
    Label8 = makeLabel(this, "Label8", tr("Operator :"), 5760, 2400, 1095);

    connect(Command2, &QPushButton::clicked, this, [this] { runCommand([this] { define(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runCommand([this] { confirm(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { runCommand([this] { reset(); }); });
    const auto onClick = [this](QListWidget *list, void (Form27::*step)(const QString &)) {
        connect(list, &QListWidget::itemClicked, this, [this, step](QListWidgetItem *item) {
            const QString text = storedText(item);
            runCommand([this, step, text] { (this->*step)(text); });
        });
        // Keyboard: Enter on an entry chooses it.
        connect(list, &QListWidget::itemActivated, this, [this, step, list](QListWidgetItem *item) {
            if (!list->isVisible())
                return;
            const QString text = storedText(item);
            runCommand([this, step, text] { (this->*step)(text); });
        });
    };
    onClick(List1, &Form27::fieldChosen);
    onClick(List4, &Form27::comparisonChosen);
    onClick(List3, &Form27::answerChosen);
    onClick(List2, &Form27::connectorChosen);
    Text1->installEventFilter(this);
    Command1->installEventFilter(this);
    connect(Text1, &QLineEdit::returnPressed, this,
            [this] { runCommand([this] { valueEntered(); }); });
    connect(this, &Form::backgroundDoubleClicked, this,
            [this] { runCommand([this] { reset(); }); });
    // Criteria begun on one table's fields make no statement on another table: the
    // look-up ends as Cancel ends it, and the next Query lists the new table's fields.
    connect(&CurrentPlace::instance(), &CurrentPlace::tableChanged, this, [this] {
        if (m_n > 0)
            runCommand([this] { reset(); });
    });
}

void Form27::load()
{
    // Over the middle of the main window, where the Query command was chosen.
    if (const QWidget *frame = FormRegistry::instance().frame())
        move(frame->geometry().center() - QPoint(width() / 2, height() / 2));
}

void Form27::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    const RecordWindowMode mode = appState().RecordWindowMode;
    if (mode == RecordWindowMode::RecordLookup || mode == RecordWindowMode::ReportsLookup)
        m_purpose = mode;
}

void Form27::closeRequested()
{
    // As Cancel: the window that opened the look-up is never left disabled.
    runCommand([this] { reset(); });
}

bool Form27::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on Cancel would drop the criteria under way: only a click, Space or Escape
    // (which say so) cancel them.
    if (watched == Command1 && m_n > 0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (watched == Text1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        runCommand([this] { valueEntered(); });
        return false;
    }
    return Form::eventFilter(watched, event);
}

// Makes index m_n valid in all four lists, since the steps assign with [], which does not grow a
// list. Index 0 stays unused, so the first criterion needs two entries in each list.
void Form27::growLists()
{
    for (QStringList *list : {&m_fields, &m_comparisons, &m_values, &m_connectors})
        while (list->size() <= m_n)
            list->append(QString());
}

void Form27::define()
{
    const AppState &s = appState();
    ++m_n;
    growLists();
    Label1->show();
    for (int i = 0; i < s.FieldCount && i < AppState::FieldSlots; ++i)
        List1->addItem(s.FieldNames[i]);
    // A join's second table's fields after the table's own, as the record window shows them.
    if (const auto join = JoinOfCurrentTable(s.RecordSource))
        for (const engine::FieldDef &f :
             engine::Database::open(s.CurrentDatabase).fieldDefs(join->otherTable))
            List1->addItem(engine::Database::joinedFieldName(join->otherTable, f.name));
    // Whole rows only: an entry cut in half reads as another.
    if (const int row = List1->sizeHintForRow(0); row > 0) {
        const int frame = 2 * List1->frameWidth();
        const int rows = qMax(1, (twips::toPixelsY(1005) - frame) / row);
        if (List1->height() != rows * row + frame)
            List1->resize(List1->width(), rows * row + frame);
    }
    List1->show();
    // Before Define goes grey: the focus would pass on to Cancel, where Enter ends all.
    List1->setFocus();
    Command2->setEnabled(false);
}

void Form27::fieldChosen(const QString &field)
{
    if (m_n < 1)
        return;
    m_fields[m_n] = field;
    // A later click while the criterion goes on only replaces its field name.
    if (!m_comparisons[m_n].isEmpty()) {
        redrawDisplay();
        return;
    }
    Label1->hide();
    List4->clear();
    fill(List4, Comparisons);
    const int rows = List4->count() * List4->sizeHintForRow(0) + 2 * List4->frameWidth();
    if (List4->height() != rows)
        List4->resize(List4->width(), rows);
    List4->show();
    List4->setFocus();
}

void Form27::comparisonChosen(const QString &comparison)
{
    if (m_n < 1)
        return;
    m_comparisons[m_n] = comparison;
    List4->clear();
    List4->hide();
    Label2->show();
    Text1->show();
    Text1->setFocus();
}

void Form27::valueEntered()
{
    if (m_n < 1 || Text1->isHidden())
        return;
    m_values[m_n] = Text1->text().isEmpty() ? QStringLiteral("*") : Text1->text();
    Text1->clear();
    Text1->hide();
    Label2->hide();
    Label4->show();
    List3->clear();
    fill(List3, Answers);
    List3->show();
    List3->setFocus();
    Picture1->show();
    setHeadingsVisible(true);
    // Complete now: shown at once, its connector added when it is chosen.
    redrawDisplay();
}

void Form27::answerChosen(const QString &answer)
{
    if (m_n < 1)
        return;
    List3->hide();
    Label4->hide();
    if (answer == QLatin1String("Yes")) {
        List2->clear();
        fill(List2, Connectors);
        List2->show();
        Label9->show();
        List2->setFocus();
    } else {
        Picture1->show();
        Command3->setEnabled(true);
        Command3->setFocus();
    }
    List3->clear();
}

void Form27::connectorChosen(const QString &connector)
{
    if (m_n < 1)
        return;
    m_connectors[m_n] = connector;
    redrawDisplay();
    List2->clear();
    List2->hide();
    Label9->hide();
    List1->setFocus();
    ++m_n;
    growLists();
    if (m_n > 3) {
        // Counted in twips: read back from pixels, the height would shrink by rounding.
        m_displayHeight += 200;
        Picture1->setHeightTwips(m_displayHeight);
    }
}

void Form27::confirm()
{
    AppState &s = appState();
    // A later Query re-purposes the open window; any other value is another command's.
    if (s.RecordWindowMode != RecordWindowMode::RecordLookup
        && s.RecordWindowMode != RecordWindowMode::ReportsLookup)
        s.RecordWindowMode = m_purpose;
    // The order in force goes on to the new look-up.
    QString lookup
        = BuildLookupSql(m_fields, m_comparisons, m_values, m_connectors, s.CurrentTable, m_n);
    // Over a join the criteria follow the join, which stays in force.
    if (auto join = JoinOfCurrentTable(s.RecordSource)) {
        join->condition = QStringLiteral("WHERE ")
            + BuildLookupCriteria(m_fields, m_comparisons, m_values, m_connectors, m_n);
        lookup = engine::Database::joinSource(*join);
    }
    s.RecordSource = SortOrder::of(s.RecordSource).appliedTo(lookup, s.CurrentTable);
    m_confirmed = true;
    // Counted once the windows show it, so the record window's own read gives the matches;
    // also when the engine refuses the statement, which stays the record source.
    try {
        reset();
    } catch (...) {
        LookupCount::instance().recount();
        throw;
    }
    LookupCount::instance().recount();
}

void Form27::reset()
{
    m_n = 0;
    // Every step's list and box goes, so the next look-up starts from its first step.
    for (QListWidget *list : {List1, List2, List3, List4}) {
        list->clear();
        list->hide();
    }
    Text1->clear();
    Text1->hide();
    for (QLabel *prompt : {Label1, Label2, Label4, Label9})
        prompt->hide();
    Picture1->hide();
    setHeadingsVisible(false);
    Picture1->cls();
    // Grown for a long look-up, the display would soon cover the buttons.
    m_displayHeight = 600;
    Picture1->setHeightTwips(m_displayHeight);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    if (Form5 *records = Forms::ifLoaded<Form5>())
        records->setEnabled(true);
    if (Form11 *reports = Forms::ifLoaded<Form11>())
        reports->setEnabled(true);
    hideForm();
    m_fields.clear();
    m_comparisons.clear();
    m_values.clear();
    m_connectors.clear();
    if (std::exchange(m_confirmed, false))
        handOn();
    appState().RecordWindowMode = RecordWindowMode::None;
}

void Form27::handOn()
{
    AppState &s = appState();
    try {
        if (s.RecordWindowMode == RecordWindowMode::RecordLookup) {
            Form5 &records = Forms::get<Form5>();
            records.showForm();
            ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
            // An empty window alone would look like a fault; the boxes show no record.
            DataControl &data = *records.Data1;
            if (data.isOpen() && data.recordset().bof() && data.recordset().eof())
                MsgBox(tr("No records match the look-up criteria."), MsgBoxStyle::Notice,
                       tr("Query"));
        } else if (s.RecordWindowMode == RecordWindowMode::ReportsLookup) {
            auto &reports = Forms::get<Form11>();
            reports.Data1->setDatabaseName(s.CurrentDatabase);
            reports.Data1->setRecordSource(s.RecordSource);
            reports.Data1->refresh();
        }
    } catch (...) {
        s.RecordWindowMode = RecordWindowMode::None;
        throw;
    }
}

void Form27::setHeadingsVisible(bool visible)
{
    for (QLabel *heading : {Label5, Label6, Label7, Label8})
        heading->setVisible(visible);
}

void Form27::redrawDisplay()
{
    Picture1->cls();
    // Every criterion whose value is in, with its connector once there is one.
    for (int i = 1; i < m_values.size() && i <= m_n; ++i) {
        if (m_values[i].isEmpty())
            continue;
        Picture1->tab(1);
        Picture1->print(m_fields.value(i));
        Picture1->tab(15);
        Picture1->print(shown(m_comparisons.value(i)));
        Picture1->tab(32);
        Picture1->print(m_values.value(i));
        if (!m_connectors.value(i).isEmpty()) {
            Picture1->tab(45);
            Picture1->print(shown(m_connectors.value(i)));
        }
        Picture1->newLine();
    }
}

QStringList Form27::displayLines() const
{
    return Picture1->lines();
}
