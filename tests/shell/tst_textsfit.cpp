// Every text on show fits its control in the pseudo-language (the English about 40 %
// longer) and in each translation: a control narrower than its text's size hint cuts
// the text off.
#include "database/Form18.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/HelpTopics.h"
#include "platform/help/HelpViewer.h"
#include "shell/Language.h"
#include "shell/MDIForm1.h"
#include "state/CommandTable.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.MDB");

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

bool fits(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    if (label && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return w->sizeHint().width() <= w->width();
}

QString nameOf(QWidget *window)
{
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

// The control's name, or for one without a name its kind and place among the window's
// controls, the same in each run.
QString placeOf(QWidget *window, QWidget *control, int index)
{
    const QString name = control->objectName().isEmpty()
        ? QStringLiteral("%1 #%2").arg(control->metaObject()->className()).arg(index)
        : control->objectName();
    return nameOf(window) + QStringLiteral(" / ") + name;
}

// "window / control" and its text, for each control on show with a text.
using Texts = QMap<QString, QString>;
Texts textsOn(QWidget *window)
{
    Texts out;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (int i = 0; i < controls.size(); ++i)
        if (const QString text = textOf(controls[i]); !text.isEmpty() && controls[i]->isVisible())
            out.insert(placeOf(window, controls[i], i), text);
    return out;
}

// Each control on show whose text it cuts off, named with its window and text. Only the
// texts translated count: one the same as in English is the English windows' own.
QStringList misfits(QWidget *window, const Texts &english = {})
{
    QStringList out;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *w = controls[i];
        const QString text = textOf(w);
        const QString place = placeOf(window, w, i);
        if (text.isEmpty() || !w->isVisible() || english.value(place) == text || fits(w))
            continue;
        out << QStringLiteral("%1: \"%2\" needs %3, has %4")
                   .arg(place, text)
                   .arg(w->sizeHint().width())
                   .arg(w->width());
    }
    return out;
}

QList<QWidget *> windowsOnShow()
{
    QList<QWidget *> out;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            out << top;
    return out;
}

// The texts in this language are the ones the windows are checked with.
bool translated(const QString &language)
{
    return language::install(language) == language;
}
} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT
    std::optional<GuiTestFrame> gui;

    // A fresh program with a table chosen, and the command's window open.
    void open(CommandId command)
    {
        gui.emplace(GuiTestFrame::Shown);
        createDatabase(
            Shop,
            {table(QStringLiteral("Customers"),
                   {text(QStringLiteral("Name")), field(QStringLiteral("Born"), engine::Date)})});
        addRecord(Shop, QStringLiteral("Customers"), {{QStringLiteral("Name"), "Ann"}});
        chooseTable(Shop, QStringLiteral("Customers"));
        commands::run(command);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        QFETCH_GLOBAL(QString, language);
        QVERIFY(translated(language));
    }
    void cleanup()
    {
        gui.reset();
        language::install(QStringLiteral("en"));
    }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("pseudo"), QStringLiteral("de"),
                                        QStringLiteral("fr"), QStringLiteral("es")})
            QTest::newRow(qPrintable(language)) << language;
    }

    void windowsOfTheCommands_data()
    {
        QTest::addColumn<CommandId>("command");
        QTest::newRow("Create Database") << CommandId::CreateDatabase;
        QTest::newRow("Choose Table") << CommandId::ChooseTable;
        QTest::newRow("Create Table") << CommandId::CreateTable;
        QTest::newRow("Add Record") << CommandId::AddRecord;
        QTest::newRow("Change Records") << CommandId::ChangeRecords;
        QTest::newRow("Query") << CommandId::Query;
        QTest::newRow("Sort Records") << CommandId::SortRecords;
        QTest::newRow("Table View") << CommandId::TableView;
        QTest::newRow("Set Up") << CommandId::SetUp;
        QTest::newRow("Table List") << CommandId::TableList;
        QTest::newRow("Labels") << CommandId::Labels;
        QTest::newRow("Custom Page") << CommandId::CustomPage;
        QTest::newRow("Change Table") << CommandId::ChangeTable;
        QTest::newRow("Saved Look-ups") << CommandId::SavedLookups;
        QTest::newRow("Deleted Records") << CommandId::DeletedRecords;
        QTest::newRow("Language") << CommandId::ChooseLanguage;
    }
    void windowsOfTheCommands()
    {
        QFETCH_GLOBAL(QString, language);
        QFETCH(CommandId, command);
        ScriptedMsgBox boxes;
        language::install(QStringLiteral("en"));
        open(command);
        Texts english;
        for (QWidget *window : windowsOnShow())
            english.insert(textsOn(window));
        gui.reset();
        QVERIFY(translated(language));
        open(command);
        QStringList cut;
        for (QWidget *window : windowsOnShow())
            cut << misfits(window, english);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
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
        const QStringList cut = misfits(&box);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void helpViewer()
    {
        HelpViewer viewer(HelpTopics::builtIn());
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QStringList cut = misfits(&viewer);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The check itself: a control cut to less than its text is named.
    void aCutTextIsNamed()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        auto *label = new QLabel(QStringLiteral("A caption far too long for its place"), &window);
        label->setObjectName(QStringLiteral("caption"));
        label->setGeometry(0, 0, 40, 20);
        auto *button = new QPushButton(QStringLiteral("&Fine"), &window);
        button->setGeometry(0, 30, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList cut = misfits(&window);
        QCOMPARE(cut.size(), 1);
        QVERIFY2(cut.first().startsWith("window / caption: \"A caption far too long"),
                 qPrintable(cut.first()));
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
