// Every text on show fits its control in the pseudo-language (the English about 40 %
// longer) and in each translation: a control narrower than its text's size hint cuts
// the text off. The same run checks the mnemonics (&x): unique within each window and
// each menu, and none lost where the English has one.
#include "database/Form10.h"
#include "engine/SafetyCopies.h"
#include "platform/controls/SSCommand.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/Form.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/TextFit.h"
#include "platform/help/HelpTopics.h"
#include "platform/help/HelpViewer.h"
#include "records/Form27.h"
#include "reports/Form13.h"
#include "reports/Form15.h"
#include "reports/Form3.h"
#include "shell/Language.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <optional>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.MDB");

// Gives a null string for other kinds of widget. survey() skips empty texts, so a kind not listed
// here is left out of the fit and mnemonic checks.
QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    return QString();
}

// A wrapped label is judged by height and everything else by width. A wrapped label 100 wide and
// 20 high whose text needs 32 at that width fails, while for a plain button 80 wide with a hint of
// 95 it is the width that fails.
bool fits(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    if (label && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return w->sizeHint().width() <= w->width();
}

// The letter Alt goes with, or empty: "&&" is a plain "&".
QString mnemonicOf(const QString &text)
{
    // The result is the whole shortcut: "&File" gives "Alt+F", and a text without a mnemonic gives
    // an empty string. Callers use the emptiness as the test and the string as part of a key.
    return QKeySequence::mnemonic(text).toString();
}

// A mnemonic that works: a label's only with a buddy, and a control's only on show.
bool hasWorkingMnemonic(QWidget *w)
{
    // A label answers here either way. Without a buddy its Alt key would move to nothing, so it
    // must not count as a clash with a control.
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->buddy() != nullptr;
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QGroupBox *>(w);
}

// The title is the fallback, and it changes with the language. Places can be matched between two
// runs only where the object name is set.
QString nameOf(QWidget *window)
{
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

// The window a control belongs to: the program's form around it, or its top-level window.
QWidget *ownerOf(QWidget *control)
{
    // The walk starts at the parent, so a form that is asked about belongs to the window around it
    // and not to itself. The first Form or top-level window met wins, which keeps the controls of
    // two child windows in separate mnemonic groups.
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<Form *>(w) || w->isWindow())
            return w;
    return control->window();
}

// What one run shows, by place ("window / control", "bar / menu / item"): the texts of
// the controls and the texts of the menus' items.
struct Survey
{
    // Holds the English wording when this is the English run; survey() compares against it to
    // decide whether a text needs the fit check.
    QMap<QString, QString> texts; // every control's
    // A subset of texts, and the one that goes into the search for clashes.
    QMap<QString, QString> controls; // those whose mnemonic works
    // Keyed by the full menu path, so that items with the same name in different menus stay apart.
    QMap<QString, QString> items;
    QStringList cut; // filled only against the English run
    // Set by the caller, not by survey(): for the English run it holds the pairs that clash
    // already, as "place and place", without the letter.
    QStringList mnemonics;
};

// Places that share a mnemonic within one window or menu, as "a = b (Alt+X)".
void findClashes(const QMap<QString, QString> &texts,
                 const std::function<QString(const QString &)> &groupOf,
                 QStringList &out)
{
    // QMap hands out its entries in key order, so among the places sharing a letter the first in
    // that order is the one remembered, and the pair is worded the same way in each run.
    // mnemonicProblems() needs that to recognise a clash the English already has. Three places a,
    // b, c with one letter give "a and b" and "a and c".
    QMap<QString, QString> first; // group + letter -> place
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString letter = mnemonicOf(it.value());
        if (letter.isEmpty())
            continue;
        // The line break keeps group and letter apart within the key, so two different pairs
        // cannot run together into the same string.
        const QString key = groupOf(it.key()) + u'\n' + letter;
        if (first.contains(key))
            out << QStringLiteral("%1 and %2 share %3 (\"%4\")")
                       .arg(first.value(key), it.key(), letter, it.value());
        else
            first.insert(key, it.key());
    }
}

// "Form5 / Command1" becomes "Form5": the part before the first separator is the window.
QString groupOfControl(const QString &place)
{
    return place.section(QStringLiteral(" / "), 0, 0);
}
// Drops the last part only, so "window:bar / file / open" becomes "window:bar / file". An item of
// a submenu is thus compared with its neighbours in that submenu, and the titles on the bar form a
// group of their own.
QString groupOfItem(const QString &place)
{
    return place.section(QStringLiteral(" / "), 0, -2);
}

// Puts each shown item under its path and then goes into its submenu. Called from the bar at depth
// 0, it stops going deeper at depth 4, so a menu that led back to itself would not recurse without
// end.
void surveyMenu(QMenu *menu, const QString &place, Survey &out, int depth = 0)
{
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction *a = actions[i];
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        // An action without a name is known by its index, counted over all actions, separators
        // included. The index stays the same in both runs as long as the menu has the same actions
        // in the same order.
        const QString here = place + QStringLiteral(" / ")
            + (a->objectName().isEmpty() ? QString::number(i) : a->objectName());
        out.items.insert(here, a->text());
        if (a->menu() && depth < 4)
            surveyMenu(a->menu(), here, out, depth + 1);
    }
}

// The titles on the bar are entered as items too, because they share one set of Alt letters; the
// menus under them follow with longer paths.
void surveyBar(QMenuBar *bar, const QString &place, Survey &out)
{
    const QList<QAction *> actions = bar->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction *a = actions[i];
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
            continue;
        const QString here = place + QStringLiteral(" / ")
            + (a->objectName().isEmpty() ? QString::number(i) : a->objectName());
        out.items.insert(here, a->text());
        if (a->menu())
            surveyMenu(a->menu(), here, out);
    }
}

// The controls on show of one top-level window (and of the forms in it), with their texts,
// and the menu bars it holds, the child windows' own hidden ones too. Controls whose text
// is cut are listed against the English texts: a text the same as in English is the
// English windows' own.
void survey(QWidget *top, Survey &out, const Survey *english)
{
    // The search is recursive and also reaches windows that have this one as parent. Those are
    // dropped further down by comparing w->window() with top, since surveyAll() visits a visible
    // top-level window by itself.
    const QList<QWidget *> all = top->findChildren<QWidget *>();
    QHash<QWidget *, int> index; // the place of a control without a name among its window's
    for (QWidget *w : all) {
        // Menu bars are dealt with before the visibility test below, which is how the hidden bars
        // of child windows get in. The bar's name is joined to the window's by a colon, as in
        // "window:bar", so a bar's places do not look like those of a control.
        if (qobject_cast<QMenuBar *>(w)) {
            QWidget *owner = ownerOf(w);
            surveyBar(static_cast<QMenuBar *>(w),
                      nameOf(qobject_cast<Form *>(owner) ? owner : top) + u':' + w->objectName(),
                      out);
            continue;
        }
        const QString text = textOf(w);
        QWidget *owner = ownerOf(w);
        // Counted before anything is skipped, so a control's number does not depend on which of
        // its neighbours have a text or are on show in this run. The hash starts each owner at 0.
        const int n = index[owner]++;
        if (text.isEmpty() || !w->isVisible() || w->window() != top)
            continue;
        const QString place = nameOf(owner) + QStringLiteral(" / ")
            + (w->objectName().isEmpty()
                   ? QStringLiteral("%1 #%2").arg(w->metaObject()->className()).arg(n)
                   : w->objectName());
        out.texts.insert(place, text);
        if (hasWorkingMnemonic(w))
            out.controls.insert(place, text);
        // Without an English survey nothing is checked for fit. With one, a place it does not know
        // gives an empty string, which differs from the text at hand, so a control found only in
        // this run is checked as well.
        if (english && english->texts.value(place) != text && !fits(w))
            out.cut << QStringLiteral("%1: \"%2\" needs %3, has %4")
                           .arg(place, text)
                           .arg(w->sizeHint().width())
                           .arg(w->width());
    }
}

// Problems of a run's mnemonics, beyond those the English run has already.
QStringList mnemonicProblems(const Survey &run, const Survey *english)
{
    // Works in two ways. Without an English survey it returns the clashing pairs, cut down to
    // "place and place", for windows() to keep as the known ones. With one it returns new clashes
    // in full, followed by the mnemonics that were lost.
    const QMap<QString, QString> &controls = run.controls;
    QStringList clashes;
    findClashes(controls, groupOfControl, clashes);
    findClashes(run.items, groupOfItem, clashes);
    QStringList out;
    if (english) {
        // The part before " share " names the two places and leaves out the letter. A pair that
        // clashes in English is thus forgiven even if the translation makes it clash on another
        // letter.
        for (const QString &clash : clashes)
            if (!english->mnemonics.contains(clash.section(QStringLiteral(" share "), 0, 0)))
                out << clash;
        // Goes through the English texts and reports a place that has a mnemonic there and none
        // here. Places that this run did not show are passed over, since nothing can be said about
        // them.
        const auto lost
            = [&](const QMap<QString, QString> &ours, const QMap<QString, QString> &theirs) {
                  for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
                      if (!mnemonicOf(it.value()).isEmpty() && ours.contains(it.key())
                          && mnemonicOf(ours.value(it.key())).isEmpty())
                          out << QStringLiteral("%1: \"%2\" lost the mnemonic of \"%3\"")
                                     .arg(it.key(), ours.value(it.key()), it.value());
              };
        lost(controls, english->controls);
        lost(run.items, english->items);
    } else {
        for (const QString &clash : clashes)
            out << clash.section(QStringLiteral(" share "), 0, 0);
    }
    return out;
}

// What scripts/check-translations (the test translations_complete) finds still to do in
// this language's file: a text missing or unfinished. The pseudo languages are whole.
QStringList inTheMaking(const QString &language)
{
    // A static local, so the script runs once for the whole program and later calls search the
    // same report.
    static const QString report = [] {
        QProcess check;
        check.start(QStringLiteral(FILEMINT_SOURCE_DIR "/scripts/check-translations"), {});
        // Waits at most 60 seconds. The output is read whatever the outcome, and both streams are
        // joined, so a complaint on standard error can be searched as well.
        check.waitForFinished(60000);
        return QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    }();
    if (language.startsWith(QLatin1String("pseudo")))
        return {};
    const QString file = QStringLiteral("filemint_%1.ts").arg(language);
    QStringList out;
    // Keeps the lines that mention this language's file: for "de" those with "filemint_de.ts". An
    // empty result means there is nothing left to do, and clashes then count as failures.
    for (const QString &line : report.split(u'\n'))
        if (line.contains(file))
            out << line;
    return out;
}

// The texts in this language are the ones the windows are checked with.
bool translated(const QString &language)
{
    // install() gives back the language it ended up with. Any other answer than the one asked for
    // counts as not translated.
    return language::install(language) == language;
}

// A failed check here returns from this helper alone, not from the scenario that called it.
// windows() asks currentTestFailed() after its English run for that reason.
void clickRow(QListWidget *list, int row)
{
    QVERIFY2(list->isVisible() && row < list->count(), qPrintable(list->objectName()));
    // The rectangle is in the viewport's coordinates, so the click must go to the viewport and not
    // to the list widget around it.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Writes beside the open database, in the current directory, and returns an absolute path that
// stays right if the directory changes. The QFile closes on return, so the bytes are on disk
// before an import opens it.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::current().absoluteFilePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

HelpViewer &freshHelpViewer()
{
    auto *viewer = new HelpViewer(HelpTopics::builtIn());
    // Nobody keeps a pointer to this viewer, so closing it has to delete it. cleanup() closes the
    // visible ones.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    return *viewer;
}

void run(CommandId command)
{
    commands::run(command);
}

// The name is both the row's title in windows() and the key by which rightToLeftMirrorsTheWindows
// finds its scenario, so renaming one means changing that test's rows too.
struct Scenario
{
    const char *name;
    std::function<void()> open;
};

// Each window of the program, as the user reaches it.
const QList<Scenario> &scenarios()
{
    using C = CommandId;
    // Built once, but the functions inside run only when open() calls them, by which time the
    // fresh program and its Customers table exist. windows_data() passes the position in this
    // list, not the name.
    static const QList<Scenario> all = {
        {"Create Database", [] { run(C::CreateDatabase); }},
        {"Choose Table", [] { run(C::ChooseTable); }},
        {"Create Table", [] { run(C::CreateTable); }},
        {"Delete Table", [] { run(C::DeleteTable); }},
        {"Add Record", [] { run(C::AddRecord); }},
        {"Change Records", [] { run(C::ChangeRecords); }},
        {"Browse", [] { run(C::Browse); }},
        {"Browse button", [] { run(C::BrowseFromButton); }},
        {"Delete Record", [] { run(C::DeleteRecord); }},
        {"Query", [] { run(C::Query); }},
        {"Query criteria",
         [] {
             // The clicks build up a criterion step by step: Define first, then a row in each of
             // the two lists, then the typed value. clickRow() insists that its list is visible,
             // so a changed order shows up as a failure.
             run(C::Query);
             Form27 *q = Forms::ifLoaded<Form27>();
             QVERIFY(q);
             QTest::mouseClick(q->Command2, Qt::LeftButton); // Define
             clickRow(q->List1, 1);
             clickRow(q->List4, 0);
             QTest::keyClicks(q->Text1, QStringLiteral("A"));
             QTest::mouseClick(q->Text1, Qt::LeftButton);
         }},
        {"Query for reports", [] { run(C::QueryForReports); }},
        {"Sort Records", [] { run(C::SortRecords); }},
        {"Table View", [] { run(C::TableView); }},
        {"Save Look-up",
         [] {
             // The look-up to be saved is whatever RecordSource holds, so a query is put there
             // before the window opens.
             appState().RecordSource
                 = QStringLiteral("SELECT * FROM Customers WHERE Name LIKE 'A*'");
             run(C::SaveLookup);
         }},
        {"Saved Look-ups", [] { run(C::SavedLookups); }},
        {"Deleted Records", [] { run(C::DeletedRecords); }},
        {"Set Up", [] { run(C::SetUp); }},
        {"Language", [] { run(C::ChooseLanguage); }},
        {"Table List", [] { run(C::TableList); }},
        {"Create Report", [] { run(C::CreateReport); }},
        {"Report Set-Up", [] { run(C::ReportSetUp); }},
        {"Report Printing",
         [] {
             // Fills in by hand the state that the report reads. The names start at index 1, so a
             // count of 2 goes with entries 1 and 2, and entry 0 is left alone.
             AppState &s = appState();
             s.ReportType = ReportType::TableList;
             s.SelectedFieldCount = 2;
             s.SelectedFieldNames[1] = QStringLiteral("Name");
             s.SelectedFieldNames[2] = QStringLiteral("Born");
             Forms::get<Form13>().openReport();
         }},
        {"Custom Page", [] { run(C::CustomPage); }},
        {"Custom Page window",
         [] {
             appState().ReportType = ReportType::CustomPage;
             Forms::get<Form3>().openReport({QStringLiteral("Name"), QStringLiteral("Born")},
                                            QStringLiteral("Title"), QStringLiteral("1/2/2027"));
         }},
        {"Labels", [] { run(C::Labels); }},
        {"Label Print",
         [] {
             run(C::Labels);
             Form15 *settings = Forms::ifLoaded<Form15>();
             QVERIFY(settings);
             // The three boxes need values before the button is clicked, because the click is what
             // leads on from the settings to the print window.
             for (QLineEdit *box : {settings->Text1, settings->Text2, settings->Text3})
                 box->setText(QStringLiteral("1"));
             settings->Command3D1->click();
         }},
        {"Define Table",
         [] {
             // open() creates Customers but no Loans, so the window is shown defining a table that
             // does not exist yet.
             appState().CurrentTable = QStringLiteral("Loans");
             Form10 &define = Forms::get<Form10>();
             define.showForm();
             define.Command1->click(); // the field row and its type list
             // The row count is read after the click above, which brings up the type list. The
             // last row is chosen to get the extra control for the other table on show as well.
             define.List2->setCurrentRow(define.List2->count() - 1); // a look-up's table
         }},
        {"Change Table", [] { run(C::ChangeTable); }},
        {"Import CSV",
         [] {
             // One header line and one record whose Born is left empty. The handler answers in
             // place of the file dialog and holds its own copy of the path, because it stays
             // installed after this function has returned, until cleanup() takes it away.
             const QString path = writeFile(QStringLiteral("people.csv"), "Name,Born\nBob,\n");
             filedialog::setFileDialogHandler([path](filedialog::Purpose, const QString &,
                                                     const QString &,
                                                     const QString &) { return path; });
             run(C::ImportCsv);
         }},
        {"Export CSV",
         [] {
             const QString path = QDir::current().absoluteFilePath(QStringLiteral("out.csv"));
             filedialog::setFileDialogHandler([path](filedialog::Purpose, const QString &,
                                                     const QString &,
                                                     const QString &) { return path; });
             run(C::ExportCsv);
         }},
        {"Import Spreadsheet",
         [] {
             // The one path serves both commands: the export creates the workbook from the chosen
             // table, and the import then reads that same file.
             const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.xlsx"));
             filedialog::setFileDialogHandler([path](filedialog::Purpose, const QString &,
                                                     const QString &,
                                                     const QString &) { return path; });
             run(C::ExportSpreadsheet);
             run(C::ImportSpreadsheet);
         }},
        {"Connect to Server", [] { run(C::ConnectServer); }},
        {"Copy DataBase to Server", [] { run(C::CopyToServer); }},
        {"Restore a Safety Copy",
         [] {
             // A copy has to be made first, so that the restore window has something to offer.
             engine::SafetyCopies(appState().CurrentDatabase)
                 .make(engine::SafetyCopies::Reason::DeleteTable);
             run(C::RestoreSafetyCopy);
         }},
        // The viewer of the program is made once, in the language of its start.
        {"Help Contents", [] { freshHelpViewer().showContents(); }},
        {"Help Search", [] { freshHelpViewer().showSearch(QStringLiteral("record")); }},
        {"Help, the longest topic",
         [] {
             // The longest text is the hardest on the viewer's layout. With equal lengths the
             // earlier topic is kept, as only a larger size replaces it.
             const HelpTopic *longest = nullptr;
             for (const HelpTopic &t : HelpTopics::builtIn().topics())
                 if (!longest || t.text.size() > longest->text.size())
                     longest = &t;
             freshHelpViewer().showTopic(longest->id);
         }},
        {"About", [] { run(C::About); }},
        {"Splash", [] { run(C::ShowSplash); }},
    };
    return all;
}
} // namespace

// Opens each scenario twice, in English and in the language of the global data row, and compares
// the two surveys. open() builds a fresh program, hooks message boxes and modal windows so that
// they are surveyed while on show, and leaves the result in m_survey. The English survey tells
// which texts differ and which clashes are already there, so a translation answers for its own
// faults alone. Handlers and language are global state, which is why cleanup() puts them back
// between the two runs as well as after a test.
class TestTextsFit : public QObject
{
    Q_OBJECT
    std::optional<GuiTestFrame> gui;
    Survey m_survey;
    // Null during the English run, which switches the fit check off. In the second run it points
    // to a local of windows() and is set back to null before that local ends.
    const Survey *m_english = nullptr;
    // Numbers the message boxes of one run. The second box is "MsgBox(2)" in both languages, which
    // is how its texts are matched although its title may be translated.
    int m_boxes = 0;

    // Message boxes are left out because the handler in open() surveys them itself, under their
    // numbered names.
    void surveyAll()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !qobject_cast<QMessageBox *>(top))
                survey(top, m_survey, m_english);
    }

    // A fresh program with a table chosen, and the scenario's windows open; message
    // boxes and the modal windows looked at while they show.
    void open(const Scenario &scenario)
    {
        // Both are reset because windows() calls this twice, and the second run must neither keep
        // places from the first nor go on with its box numbers.
        m_survey = Survey();
        m_boxes = 0;
        // The frame has to be shown here: survey() skips controls that are not visible.
        gui.emplace(GuiTestFrame::Shown);
        createDatabase(
            Shop,
            {table(QStringLiteral("Customers"),
                   {text(QStringLiteral("Name")), field(QStringLiteral("Born"), engine::Date)})});
        addRecord(Shop, QStringLiteral("Customers"), {{QStringLiteral("Name"), "Ann"}});
        chooseTable(Shop, QStringLiteral("Customers"));
        // Installed after the fixtures have made the table and before the scenario starts, so it
        // is the scenario's own boxes that are recorded.
        setMsgBoxHandler([this](const QString &text, int style, const QString &title) {
            // The box is built like a real one but shown and hidden without exec(), so the
            // scenario gets its answer at once and does not wait for a user.
            QMessageBox box;
            const auto buttons = setUpMessageBox(box, text, style, title);
            box.setObjectName(QStringLiteral("MsgBox(%1)").arg(++m_boxes));
            box.show();
            survey(&box, m_survey, m_english);
            box.hide();
            // The safe answer: the last button (Cancel, No, or the only OK).
            return buttons.isEmpty() ? MsgBoxAnswer::Ok : buttons.last().second;
        });
        // A modal window may be gone again by the time scenario.open() returns, so everything
        // visible is surveyed from inside the hook. What is still open is surveyed again at the
        // end; the maps are keyed by place, so seeing a control twice does not double its entry.
        Form::setModalHook([this](Form &) { surveyAll(); });
        scenario.open();
        // Lets pending layout and show events run, so that the sizes measured next are the final
        // ones.
        QCoreApplication::processEvents();
        surveyAll();
    }

private slots:
    void init()
    {
        QFETCH_GLOBAL(QString, language);
        QVERIFY(translated(language));
    }
    void cleanup()
    {
        // The hooks go first: they refer to this object and to m_english, and closing the windows
        // below must not start another survey.
        setMsgBoxHandler({});
        Form::setModalHook({});
        filedialog::setFileDialogHandler({});
        // Looks for dialogs and help viewers, which can be top-level windows apart from the frame.
        // They are closed before the frame is destroyed by the reset below.
        for (QWidget *top : QApplication::topLevelWidgets())
            if ((qobject_cast<QDialog *>(top) || qobject_cast<HelpViewer *>(top))
                && top->isVisible())
                top->close();
        gui.reset();
        language::install(QStringLiteral("en"));
    }

    // Global data: every test function in the class runs once for each language listed, with its
    // own rows inside that.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language :
             {QStringLiteral("pseudo"), QStringLiteral("pseudo-rtl"), QStringLiteral("de"),
              QStringLiteral("fr"), QStringLiteral("es")})
            QTest::newRow(qPrintable(language)) << language;
    }

    void windows_data()
    {
        QTest::addColumn<int>("scenario");
        for (int i = 0; i < scenarios().size(); ++i)
            QTest::newRow(scenarios()[i].name) << i;
    }
    void windows()
    {
        QFETCH_GLOBAL(QString, language);
        QFETCH(int, scenario);
        // init() has already installed the row's language, so English has to be put in place
        // before the first run.
        language::install(QStringLiteral("en"));
        open(scenarios()[scenario]);
        // A failed check inside a scenario returns from that function only. Without this test the
        // comparison would go on with half a survey.
        if (QTest::currentTestFailed())
            return;
        // A copy, since the next open() empties m_survey.
        Survey english = m_survey;
        english.mnemonics = mnemonicProblems(english, nullptr);
        // Called by hand between the runs: it destroys the English windows, so that the second
        // program is built with its texts in the new language. It also installs English, which is
        // why the language is set after it.
        cleanup();
        QVERIFY(translated(language));
        m_english = &english;
        open(scenarios()[scenario]);
        m_english = nullptr;
        // Guards against an empty pass: a scenario that opened nothing would have no cut text and
        // no clash to report.
        QVERIFY2(!m_survey.texts.isEmpty(), "no window on show");
        QVERIFY2(m_survey.cut.isEmpty(), qPrintable(m_survey.cut.join(u'\n')));
        const QStringList mnemonics = mnemonicProblems(m_survey, &english);
        // Letters are the translators' last touch: a translation still in the making (as
        // translations_complete says) has its clashes listed, not failed.
        if (const QStringList todo = inTheMaking(language); !todo.isEmpty()) {
            // Cut texts have failed the test by now even in an unfinished language; it is just the
            // mnemonics that are let off with a warning.
            if (!mnemonics.isEmpty())
                qWarning("%s",
                         qPrintable(QStringLiteral("%1\nmnemonics:\n%2")
                                        .arg(todo.join(u'\n'), mnemonics.join(u'\n'))));
            return;
        }
        QVERIFY2(mnemonics.isEmpty(), qPrintable(mnemonics.join(u'\n')));
    }

    // Right to left, a window's controls stand where left to right puts them, mirrored
    // (x from the right edge), the record's place on the reading side of its bar, and the
    // custom page's fields where they print.
    void rightToLeftMirrorsTheWindows_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("window");
        QTest::newRow("record window") << "Add Record"
                                       << "Form5";
        QTest::newRow("look-up") << "Query criteria"
                                 << "Form27";
        QTest::newRow("report set-up") << "Report Set-Up"
                                       << "Form12";
        QTest::newRow("custom page") << "Custom Page window"
                                     << "Form3";
        QTest::newRow("deleted records") << "Deleted Records"
                                         << "DeletedRecords";
    }
    void rightToLeftMirrorsTheWindows()
    {
        QFETCH_GLOBAL(QString, language);
        // The function installs the right-to-left language itself, so it needs no more than the
        // "pseudo" row of the global data. The other languages would repeat the same comparison.
        if (language != QLatin1String("pseudo"))
            QSKIP("once, from the pseudo-language");
        QFETCH(QString, scenario);
        QFETCH(QString, window);
        const auto it = std::find_if(scenarios().cbegin(), scenarios().cend(),
                                     [&](const Scenario &s) { return scenario == s.name; });
        QVERIFY(it != scenarios().cend());
        // Collects the named direct children of the window with their geometry, which is relative
        // to that window. The entry under the empty key carries the window's own width. If the
        // window is not found the map is empty, and the size check below fails.
        const auto places = [&] {
            QMap<QString, QRect> out;
            QWidget *w = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (!w)
                    w = top->objectName() == window ? top : top->findChild<QWidget *>(window);
            if (!w)
                return out;
            out.insert(QString(), QRect(0, 0, w->width(), 0));
            for (QObject *child : w->children())
                if (auto *c = qobject_cast<QWidget *>(child);
                    c && !c->objectName().isEmpty() && !c->isWindow())
                    out.insert(c->objectName(), c->geometry());
            return out;
        };
        open(*it);
        const QMap<QString, QRect> ltr = places();
        cleanup();
        QVERIFY(translated(QStringLiteral("pseudo-rtl")));
        open(*it);
        const QMap<QString, QRect> rtl = places();
        // One entry is the window itself, so more than three means at least three named controls.
        // Two empty maps would otherwise count as equal.
        QVERIFY(ltr.size() > 3);
        QCOMPARE(rtl.keys(), ltr.keys());
        const int width = ltr.value(QString()).width();
        // The mirrored x is worked out from a single width, so both windows must have the same
        // one.
        QCOMPARE(rtl.value(QString()).width(), width);
        for (auto l = ltr.cbegin(); l != ltr.cend(); ++l) {
            const QRect r = rtl.value(l.key());
            if (l.key().isEmpty())
                continue;
            // The position text is not a plain mirror image, so only its side is checked: its last
            // pixel column, x + width - 1, must lie left of where Data1 begins.
            if (l.key() == QLatin1String("recordPosition")) {
                QVERIFY(r.right() < rtl.value(QStringLiteral("Data1")).x());
                continue;
            }
            // Labels that stand for places on the printed page keep their position, as do the menu
            // bars below. Paper does not turn round with the window.
            const bool paper = l.key().startsWith(QLatin1String("Label1("))
                || (window == QLatin1String("Form3") && l.key().startsWith(QLatin1String("Label")));
            // A control at x 20 and 100 wide in a window 400 wide must stand at 400 - 20 - 100 =
            // 280, as far from the right edge as it was from the left. Its y and its size stay the
            // same.
            const QRect expected = paper || l.key().startsWith(QLatin1String("MenuBar"))
                ? l.value()
                : QRect(width - l->x() - l->width(), l->y(), l->width(), l->height());
            QVERIFY2(r == expected,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5, not %6,%7")
                                    .arg(l.key())
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())
                                    .arg(expected.x())
                                    .arg(expected.y())));
        }
    }

    void messageBoxes_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("OK") << int(MsgBoxStyle::OkOnly);
        QTest::newRow("OK, Cancel") << int(MsgBoxStyle::OkCancel);
        QTest::newRow("Yes, No") << int(MsgBoxStyle::YesNo);
        QTest::newRow("Yes, No, Cancel") << int(MsgBoxStyle::YesNoCancel);
    }
    void messageBoxes()
    {
        QFETCH(int, style);
        QMessageBox box;
        setUpMessageBox(box, QStringLiteral("Text"), style, QStringLiteral("Filemint"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // An empty survey in the place of the English one. No text matches it, so all texts of the
        // box go through the fit check instead of being passed over as unchanged.
        Survey none;
        Survey run;
        survey(&box, run, &none);
        QVERIFY2(run.cut.isEmpty(), qPrintable(run.cut.join(u'\n')));
        // Without an English survey to excuse them, clashes between the box's buttons are all
        // reported.
        const QStringList mnemonics = mnemonicProblems(run, nullptr);
        QVERIFY2(mnemonics.isEmpty(), qPrintable(mnemonics.join(u'\n')));
    }

    // The checks themselves: a control cut to less than its text is named, and so are
    // two controls or two items sharing a mnemonic, and a mnemonic lost.
    void theChecksNameTheFaults()
    {
        textfit::setActive(false); // the window keeps its faults
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        auto *label = new QLabel(QStringLiteral("A caption far too long for its place"), &window);
        label->setObjectName(QStringLiteral("caption"));
        // At 40 pixels wide the caption cannot fit, while the buttons get 200 and have room to
        // spare. That makes the label the one cut text.
        label->setGeometry(0, 0, 40, 20);
        auto *fine = new QPushButton(QStringLiteral("&Fine"), &window);
        fine->setObjectName(QStringLiteral("fine"));
        fine->setGeometry(0, 30, 200, 30);
        auto *first = new QPushButton(QStringLiteral("&First"), &window);
        first->setObjectName(QStringLiteral("first"));
        first->setGeometry(0, 60, 200, 30);
        auto *bar = new QMenuBar(&window);
        bar->setObjectName(QStringLiteral("bar"));
        QMenu *menu = bar->addMenu(QStringLiteral("&File"));
        menu->setObjectName(QStringLiteral("file"));
        // The survey reads actions, and a menu's title is an action of its own. Its name, not that
        // of the QMenu, is what appears as "file" in the places below.
        menu->menuAction()->setObjectName(QStringLiteral("file"));
        menu->addAction(QStringLiteral("&Open"))->setObjectName(QStringLiteral("open"));
        menu->addAction(QStringLiteral("&Other"))->setObjectName(QStringLiteral("other"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Survey english;
        survey(&window, english, nullptr);
        // Alt+F is on the two buttons and also on the File menu, yet the menu is not named:
        // controls and menu items are searched separately. "fine" comes before "first" because the
        // places are in sorted order.
        QCOMPARE(mnemonicProblems(english, nullptr),
                 (QStringList {"window / fine and window / first",
                               "window:bar / file / open and "
                               "window:bar / file / other"}));
        // Pretends that the English caption was another text. With the same wording the label
        // would count as the English window's own and would not be checked.
        english.texts[QStringLiteral("window / caption")] = QStringLiteral("short");
        // Forgets the known clashes, so that the one in the menu is reported again in the second
        // run.
        english.mnemonics.clear();
        // Taking the & away ends the clash of the two buttons and at the same time makes the lost
        // mnemonic that is expected below.
        fine->setText(QStringLiteral("Fine"));
        Survey run;
        survey(&window, run, &english);
        // The text of "fine" has changed as well, but it fits its 200 pixels; "first" is unchanged
        // and is not measured.
        QCOMPARE(run.cut.size(), 1);
        QVERIFY2(run.cut.first().startsWith("window / caption: \"A caption far too long"),
                 qPrintable(run.cut.first()));
        const QStringList problems = mnemonicProblems(run, &english);
        // One clash in the menu and one lost mnemonic. Clashes are added before losses, which
        // fixes the order of the two checks that follow.
        QCOMPARE(problems.size(), 2);
        QVERIFY2(problems[0].startsWith("window:bar / file / open and window:bar / file / other "
                                        "share Alt+O"),
                 qPrintable(problems.join(u'\n')));
        QCOMPARE(problems[1], "window / fine: \"Fine\" lost the mnemonic of \"&Fine\"");
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
