/*
 * Builds the main frame and ties it to the rest of the program. Menu items and tool buttons carry
 * a CommandId and go through commands::run, so the frame need not know what a command does. The
 * constructor registers the frame, builds the menus and the two bars, then connects CurrentPlace,
 * whose signals fill the status panels and start the checks on a newly opened database. After
 * that, start() runs the start-up and shows the frame. The message line is placed again whenever
 * its text, the database panel's text or the size of the status bar changes.
 */
#include "MDIForm1.h"

#include "Commands.h"
#include "StartUp.h"
#include "state/MenuPlacement.h"
#include "state/OwnHelpTopics.h"

#include "database/GrowToShowControls.h"
#include "engine/History.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSPanel.h"
#include "platform/controls/WindowParts.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MenuBuilder.h"
#include "platform/frame/ToolIcons.h"
#include "platform/frame/Twips.h"
#include "records/Form5.h"
#include "state/ChildMenu.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"
#include "state/NetworkShareWarning.h"
#include "state/SafetyCopy.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by the destructor; it owns nothing.
MDIForm1 *g_instance = nullptr;

using parts::LightGrey;
using parts::Red;

// Tool buttons from left to right: the control's number, its hint and icon.
struct ToolButton
{
    // Gives both the object name and the slot in Command3D: number 10 becomes "Command3D10" in
    // slot 10, although it stands eighth on the bar.
    int number;
    // Only marked for translation here; tr() looks it up while the tool bar is built, so the
    // translator must be in place by then.
    const char *hint;
    ToolIcons::Icon icon;
    CommandId command;
};
// The order of the rows is the order on screen. Numbers must be unique and lie between 1 and 10,
// since they index the 11 slots of Command3D.
constexpr ToolButton ToolButtons[] = {
    {1, QT_TRANSLATE_NOOP("MDIForm1", "Minimize Active Form"), ToolIcons::MinimizeWindow,
     CommandId::MinimiseActive},
    {2, QT_TRANSLATE_NOOP("MDIForm1", "Open selected form"), ToolIcons::RestoreWindow,
     CommandId::RestoreActive},
    {3, QT_TRANSLATE_NOOP("MDIForm1", "Create a new DataBase"), ToolIcons::NewDatabase,
     CommandId::CreateDatabase},
    {4, QT_TRANSLATE_NOOP("MDIForm1", "Create a New Table"), ToolIcons::NewTable,
     CommandId::CreateTable},
    {5, QT_TRANSLATE_NOOP("MDIForm1", "Create Report"), ToolIcons::CreateReport,
     CommandId::CreateReport},
    {6, QT_TRANSLATE_NOOP("MDIForm1", "Browse Records"), ToolIcons::BrowseRecords,
     CommandId::BrowseFromButton},
    {7, QT_TRANSLATE_NOOP("MDIForm1", "Add Record"), ToolIcons::AddRecord, CommandId::AddRecord},
    {10, QT_TRANSLATE_NOOP("MDIForm1", "Change Record"), ToolIcons::ChangeRecord,
     CommandId::ChangeRecords},
    {8, QT_TRANSLATE_NOOP("MDIForm1", "Printer Setup"), ToolIcons::PrinterSetup,
     CommandId::PrinterSetup},
    {9, QT_TRANSLATE_NOOP("MDIForm1", "Filemint Help"), ToolIcons::Help, CommandId::HelpContents},
};

// A 32 x 32 icon needs more than the old 495 x 375 twips at today's pixel sizes.
constexpr int ButtonWidth = 540, ButtonHeight = 540;
// In twips, like the button size; GroupGap is used once, after button 2.
constexpr int ButtonGap = 30, GroupGap = 240, BarHeight = 660;

void paint(QWidget *widget, const QColor &background, const QColor &foreground)
{
    // A child widget does not fill its own background by default, so without this the Window
    // colour set below would not show.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, foreground);
    widget->setPalette(pal);
}

QLabel *statusCaption(QWidget *parent, const char *name, const QString &text, int left, int width)
{
    auto *label = parts::label(parent, name, text, left, 90, width, 300);
    paint(label, LightGrey, Red);
    return label;
}

// Returns the label inside the panel, not the panel itself: texts are set on the label, and
// placeMessage() gets back to the panel through parentWidget().
QLabel *
statusPanel(QWidget *parent, const char *panelName, const char *labelName, int left, int width)
{
    auto *panel = twips::make<SSPanel>(parent, panelName, left, 60, width, 330);
    panel->setBackColor(LightGrey);
    panel->setForeColor(Red);
    panel->setAlignment(0);
    QLabel *label = panel->label();
    label->setObjectName(QString::fromLatin1(labelName));
    label->setFont(parts::windowFont(9, true));
    return label;
}
} // namespace

MDIForm1::MDIForm1()
{
    // Registered first, so that code called from the rest of the constructor can already find the
    // frame. Its labels and buttons are still null until the two bars are built.
    g_instance = this;
    commands::setMainWindow(this);
    installCommands();
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Filemint !"));
    FormRegistry::instance().setFrame(this);

    buildMenuBar();

    // Tool bar above the child windows' area, status bar below it.
    QWidget *area = takeCentralWidget();
    // takeCentralWidget() hands the child windows' area over without deleting it, and the column
    // gives it a new parent. Its stretch of 1 lets it take the height that the two fixed-height
    // bars leave.
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildToolBar());
    column->addWidget(area, 1);
    column->addWidget(buildStatusBar());
    setCentralWidget(client);

    // How many stored changes each database keeps for Undo; 0 keeps none.
    engine::History::setLimit(
        QSettings().value(QStringLiteral("History/KeepChanges"), engine::History::limit()).toInt());

    // These connections have to follow the building of the bars, because the slots write to
    // Label2, Label5 and StatusMessage without checking for null.
    CurrentPlace &place = CurrentPlace::instance();
    connect(&place, &CurrentPlace::directoryShown, this, &MDIForm1::setDirectoryPanel);
    connect(&place, &CurrentPlace::databaseShown, this, &MDIForm1::setDatabasePanel);
    connect(&place, &CurrentPlace::messageShown, this, &MDIForm1::setMessagePanel);
    // The day's first open of a file keeps a copy of it as it was before the day's work;
    // a file on a network share is warned of before that work starts.
    connect(&place, &CurrentPlace::databaseChanged, this, [this](const QString &path) {
        NetworkShareWarning::atOpen(path);
        SafetyCopy::daily(this, path);
    });
}

MDIForm1::~MDIForm1()
{
    // If a second frame has registered itself in the meantime, the end of the first must not clear
    // the second's entry.
    if (g_instance == this) {
        g_instance = nullptr;
        commands::setMainWindow(nullptr);
    }
}

MDIForm1 *MDIForm1::instance()
{
    return g_instance;
}

void MDIForm1::buildMenuBar()
{
    auto *bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("MDIForm1MenuBar"));
    // Wraps an id in a handler; the command runs when the item is picked, not while the menu is
    // built.
    auto run = [](CommandId id) { return [id] { commands::run(id); }; };
    using C = CommandId;
    // The argument before each handler is the item's help topic, as a plain number or a help::
    // constant. The object names matter too: ShAllMnu, WnLst and HlpMnu are looked up by name
    // below, so a new name here must be repeated there. The inert() entries are given no handler.
    MenuBuilder(bar)
        .menu(QStringLiteral("DbMnu"), tr("&DataBase"), 4800)
        .item(QStringLiteral("CrDbMnu"), tr("Create Data&base"), 3100, run(C::CreateDatabase))
        .separator(QStringLiteral("Sep15"))
        .item(QStringLiteral("CHsTbl"), tr("C&hoose Table"), 2000, run(C::ChooseTable))
        .item(QStringLiteral("CrTbl"), tr("C&reate Table"), 3200, run(C::CreateTable))
        .item(QStringLiteral("DlTbl"), tr("&Delete Table"), 4900, run(C::DeleteTable))
        .separator(QStringLiteral("Sep12"))
        .item(QStringLiteral("ARc"), tr("&Add Record"), 4100, run(C::AddRecord))
        .item(QStringLiteral("CnRec"), tr("&Change Record"), 4200, run(C::ChangeRecords))
        //: a verb: look up records
        .item(QStringLiteral("QRc"), tr("&Query"), 4600, run(C::Query))
        .item(QStringLiteral("BrMnu"), tr("&Browse"), 4700, run(C::Browse))
        .item(QStringLiteral("DRc"), tr("D&elete Record"), 3300, run(C::DeleteRecord))
        .separator(QStringLiteral("Sep13"))
        .item(QStringLiteral("SetUp"), tr("&SetUp"), 1000, run(C::SetUp))
        .separator(QStringLiteral("Sep19"))
        .item(QStringLiteral("ExtMnu"), tr("E&xit"), 0, run(C::Exit))
        .menu(QStringLiteral("RptMnu"), tr("&Reports"), 4000, false)
        .inert(QStringLiteral("CPMnu"), tr("&Custom Page"), 4400)
        .inert(QStringLiteral("LblMnu"), tr("&Labels"), 4500)
        .inert(QStringLiteral("TLRptMnu"), tr("&Table List"), 4300)
        .menu(QStringLiteral("PrtMnu"), tr("&Printer"), 5000)
        .item(QStringLiteral("PSMnu"), tr("Printer &Setup"), 5000, run(C::PrinterSetup))
        // The program's own: before Window and Help.
        .menu(QStringLiteral("VwMnu"), tr("&View"))
        .item(QStringLiteral("ShAllMnu"), tr("Show &All Records"), 4750, run(C::ShowAllRecords))
        .item(QStringLiteral("SrtMnu"), tr("S&ort Records..."), help::SortRecordsTopic,
              run(C::SortRecords))
        .item(QStringLiteral("TblVwMnu"), tr("&Table View"), help::TableViewTopic,
              run(C::TableView))
        .separator(QStringLiteral("SepLk"))
        .item(QStringLiteral("SvLkMnu"), tr("Sa&ve Look-up..."), help::SavedLookupsTopic,
              run(C::SaveLookup))
        .item(QStringLiteral("SvdLkMnu"), tr("Saved &Look-ups..."), help::SavedLookupsTopic,
              run(C::SavedLookups))
        .windowMenu(QStringLiteral("WnLst"))
        .menu(QStringLiteral("HlpMnu"), tr("&Help"))
        .item(QStringLiteral("HlpCn"), tr("&Contents"), 0, run(C::HelpContents))
        .item(QStringLiteral("HlpSr"), tr("&Search"), 0, run(C::HelpSearch))
        .item(QStringLiteral("AbHlp"), tr("&About"), 0, run(C::About))
        .menu(QStringLiteral("ExMnu"), tr("E&xchange"))
        .item(QStringLiteral("ImpCsvMnu"), tr("&Import CSV..."), help::ImportCsvTopic,
              run(C::ImportCsv))
        .item(QStringLiteral("ImpXlsMnu"), tr("Import Sp&readsheet..."),
              help::ImportSpreadsheetTopic, run(C::ImportSpreadsheet))
        .item(QStringLiteral("ExpCsvMnu"), tr("&Export CSV..."), help::ExportCsvTopic,
              run(C::ExportCsv))
        .item(QStringLiteral("ExpXlsMnu"), tr("Export &Spreadsheet..."),
              help::ExportSpreadsheetTopic, run(C::ExportSpreadsheet))
        .separator(QStringLiteral("SepSrv"))
        .item(QStringLiteral("ConSrvMnu"), tr("Connect to &Server..."), help::ConnectServerTopic,
              run(C::ConnectServer))
        .item(QStringLiteral("CpSrvMnu"), tr("Copy DataBase to Server..."), help::CopyToServerTopic,
              run(C::CopyToServer))
        .menu(QStringLiteral("EdMnu"), tr("&Edit"))
        .item(QStringLiteral("RstCpMnu"), tr("&Restore a Safety Copy..."),
              help::RestoreSafetyCopyTopic, run(C::RestoreSafetyCopy))
        .item(QStringLiteral("DelRcMnu"), tr("&Deleted Records..."), help::DeletedRecordsTopic,
              run(C::DeletedRecords))
        .item(QStringLiteral("LangMnu"), tr("&Language..."), help::LanguageTopic,
              run(C::ChooseLanguage))
        .menu(QStringLiteral("TblMnu"), tr("&Table"))
        .item(QStringLiteral("ChTblMnu"), tr("Change &Table..."), help::ChangeTableTopic,
              run(C::ChangeTable));
    // If no action has this name, the shortcut is simply left out.
    if (QAction *all = bar->findChild<QAction *>(QStringLiteral("ShAllMnu")))
        all->setShortcut(ShowAllRecordsKey);
    // The chain makes Window and Help before Exchange, Edit and Table, so their place is settled
    // here, once all the menus exist.
    placeWindowAndHelpLast(bar, bar->findChild<QMenu *>(QStringLiteral("WnLst")),
                           bar->findChild<QMenu *>(QStringLiteral("HlpMnu")));
    setFrameMenuBar(bar);
}

QWidget *MDIForm1::buildToolBar()
{
    // Made without a parent; the column in the constructor adopts it. The buttons inside have
    // fixed positions and no layout, so the loop below adds up the left edge itself.
    auto *picture = new QWidget;
    picture->setObjectName(QStringLiteral("Picture1"));
    paint(picture, LightGrey, Red);
    picture->setFixedHeight(twips::toPixelsY(BarHeight));

    int left = 60;
    for (const ToolButton &b : ToolButtons) {
        const QByteArray name = "Command3D" + QByteArray::number(b.number);
        auto *button = twips::make<SSCommand>(picture, name.constData(), left, 60, ButtonWidth,
                                              ButtonHeight);
        button->setPicture(ToolIcons::icon(b.icon));
        const QString hint = tr(b.hint);
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        button->setBackColor(LightGrey);
        Command3D[size_t(b.number)] = button;
        // The wider gap sets the two window buttons apart from the rest: the first three buttons
        // start at 60, 630 and 1410 twips.
        left += ButtonWidth + (b.number == 2 ? GroupGap : ButtonGap);

        // Label1 is still null at this point. The handler captures this and reads the member only
        // when the mouse is pressed, by which time the label has been made below.
        connect(button, &SSCommand::mouseDown, this, [this, hint] { Label1->setText(hint); });
        // The first two clear the hint as soon as the mouse moves, the rest on release.
        if (b.number <= 2)
            connect(button, &SSCommand::mouseMove, this, [this] { Label1->clear(); });
        else
            connect(button, &SSCommand::mouseUp, this, [this] { Label1->clear(); });
        const CommandId command = b.command;
        connectCommand(button, &SSCommand::clicked, this, [command] { commands::run(command); });
    }
    // Button 2 alone is disabled at first; setWindowButtonsEnabled() later switches 1 and 2
    // together.
    Command3D[2]->setEnabled(false);

    // After the ten buttons, left is 60 + 10 x 540 + 240 + 9 x 30 = 5970, so the hint starts at
    // 6210 twips. Another row in the table moves it to the right.
    Label1 = twips::make<QLabel>(picture, "Label1", left + 240, 180, 3600, 300);
    QFont hintFont(QStringLiteral("DejaVu Sans"));
    hintFont.setPointSizeF(9.75);
    Label1->setFont(hintFont);
    paint(Label1, LightGrey, Red);
    return picture;
}

QWidget *MDIForm1::buildStatusBar()
{
    auto *picture = new QWidget;
    picture->setObjectName(QStringLiteral("Picture2"));
    paint(picture, LightGrey, Red);
    picture->setFixedHeight(twips::toPixelsY(450));
    // Each caption ends 30 twips before its panel: 120 + 2280 = 2400 against 2430, and 8010 + 1320
    // = 9330 against 9360. A change to one width means moving what stands to its right.
    statusCaption(picture, "DirectoryCaption", tr("Current Directory :"), 120, 2280);
    Label2 = statusPanel(picture, "Panel3D1", "Label2", 2430, 5400);
    statusCaption(picture, "DatabaseCaption", tr("DataBase :"), 8010, 1320);
    Label5 = statusPanel(picture, "Panel3D2", "Label5", 9360, 8400);
    // Gets no position here, because that depends on the width of the bar and the length of the
    // database text; placeMessage() works it out each time.
    StatusMessage = new QLabel(picture);
    StatusMessage->setObjectName(QStringLiteral("StatusMessage"));
    StatusMessage->setFont(parts::windowFont(9, true));
    StatusMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paint(StatusMessage, LightGrey, Red);
    StatusMessage->hide();
    // Has to follow the captions and panels, since it works on the texts the bar holds by now.
    WidenToShowTexts(*picture);
    // Set before the filter is installed, as eventFilter() compares against it.
    m_statusBar = picture;
    picture->installEventFilter(this);
    return picture;
}

bool MDIForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The bar already has its new width when its resize event arrives, so the message can be
    // placed at once. The event is only watched and still goes on to MdiFrame.
    if (watched == m_statusBar && event->type() == QEvent::Resize)
        placeMessage();
    return MdiFrame::eventFilter(watched, event);
}

// Uses the space right of the database panel if it is wide enough, otherwise what the database
// text leaves free inside the panel. The message is shortened in the middle to fit, and the
// tooltip keeps the whole of it.
void MDIForm1::placeMessage()
{
    if (m_message.isEmpty()) {
        StatusMessage->hide();
        return;
    }
    // The panel and StatusMessage are both children of the status bar, so the panel's geometry can
    // be used for the message as it stands.
    const QWidget *panel = Label5->parentWidget();
    const int gap = twips::toPixelsX(120);
    QRect room(panel->geometry().right() + gap, panel->y(), 0, panel->height());
    // Moves only the right edge. On a narrow bar the width can come out negative, which the next
    // test also treats as too little room.
    room.setRight(m_statusBar->width() - gap);
    // With a gap of 8 pixels, a panel ending at pixel 1183 and a bar 1280 wide, room runs from
    // 1191 to 1272, which is 82 pixels. At 15 twips to the pixel the limit is 192, so the message
    // goes into the panel.
    if (room.width() < twips::toPixelsX(2880)) {
        // No room beside the panel: the free part of the database panel.
        const int used = Label5->fontMetrics().horizontalAdvance(Label5->text());
        // Starts 480 twips beyond the width of the database text and stops 90 twips short of the
        // panel's right edge, 2 pixels in at top and bottom. A long text can leave a width of zero
        // or less.
        room = panel->geometry().adjusted(twips::toPixelsX(480) + used, 2, -twips::toPixelsX(90),
                                          -2);
    }
    StatusMessage->setGeometry(room);
    StatusMessage->setText(StatusMessage->fontMetrics().elidedText(m_message, Qt::ElideMiddle,
                                                                   std::max(0, room.width())));
    StatusMessage->setToolTip(m_message);
    // With no width left the label is hidden, but m_message keeps the text, and a later resize can
    // bring it back.
    StatusMessage->setVisible(room.width() > 0);
    // In the narrow case the label lies over the panel, its sibling, and has to be drawn on top of
    // it.
    StatusMessage->raise();
}

void MDIForm1::start()
{
    // Runs before the frame is shown, so what start-up writes to the panels is there when the
    // window appears.
    RunStartUp();
    // Without a window manager "maximised" is only a wish: fill the screen anyway.
    if (QScreen *screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    // Keyboard access from the first moment, also where no window manager gives focus.
    activateWindow();
}

void MDIForm1::setDirectoryPanel(const QString &text)
{
    Label2->setText(text);
}
QString MDIForm1::directoryPanel() const
{
    return Label2->text();
}
void MDIForm1::setDatabasePanel(const QString &text)
{
    Label5->setText(text);
    // In a narrow bar the message starts after this text, so a new text moves it.
    placeMessage();
}
void MDIForm1::setMessagePanel(const QString &text)
{
    // Kept in full, since StatusMessage may hold a shortened form; messagePanel() returns this
    // one.
    m_message = text;
    placeMessage();
}
QString MDIForm1::messagePanel() const
{
    return m_message;
}
QString MDIForm1::databasePanel() const
{
    return Label5->text();
}

void MDIForm1::setWindowButtonsEnabled(bool enabled)
{
    Command3D[1]->setEnabled(enabled);
    Command3D[2]->setEnabled(enabled);
}

// MainCommands::Exit asks Form5::storeBeforeExit() itself before it quits, so a change to the
// conditions for leaving the program belongs in both places.
void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Closing the frame ends the program, whatever separate windows are open.
    if (!Form5::storeBeforeExit()) {
        // A false answer from storeBeforeExit() keeps the frame open and the program running.
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}
