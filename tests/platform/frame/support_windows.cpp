/*
 * Builds the forms and the main frame that window tests work with. TestChild derives its object
 * name, caption, help id and menu names from the name it is given, so two differently named
 * children can be told apart, and its menu item runs whatever function the test has stored.
 * makeFrame() registers its frame with FormRegistry before showing it.
 */
#include "support_windows.h"

#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/MenuBuilder.h"

#include <QMenuBar>
#include <QTest>

// Counts load() calls over all TestChild objects, OtherChild included. Nothing here resets it, so
// a test must set its own starting point.
int TestChild::loads = 0;

TestChild::TestChild(const QString &name)
    : Form(Kind::Child)
{
    setObjectName(name);
    setCaption(name + QStringLiteral(" window"));
    setHelpContextId(name == QLatin1String("ChildA") ? 4100 : 4200);
    resizeTwips(4800, 3600);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("Text1"));
    label = new QLabel(QStringLiteral("label"), this);
    label->setGeometry(10, 60, 80, 20);
    auto *bar = new QMenuBar;
    MenuBuilder(bar)
        .menu(name + QStringLiteral("Mnu"), QStringLiteral("&DataBase"), 4800)
        .item(name + QStringLiteral("Cmd"), QStringLiteral("&Run"), 4100,
              [this] {
                  // Calling an empty std::function throws, and command stays empty until a test
                  // sets it.
                  if (command)
                      command();
                  afterCommand = true; // still safe after an unload inside the command
              })
        .windowMenu(name + QStringLiteral("Wn"));
    setFormMenuBar(bar);
}

void TestChild::load()
{
    ++loads;
}

BarlessChild::BarlessChild()
    : Form(Kind::Child)
{
    setObjectName(QStringLiteral("Barless"));
    setCaption(QStringLiteral("Splash"));
}

TestSeparate::TestSeparate()
    : Form(Kind::Separate)
{
    setObjectName(QStringLiteral("Separate"));
    setCaption(QStringLiteral("Separate window"));
    edit = new QLineEdit(this);
}

void TestSeparate::closeRequested()
{
    if (hideOnClose)
        hideForm();
    else
        unload();
}

TestModal::TestModal()
    : Form(Kind::Modal)
{
    setObjectName(QStringLiteral("Modal"));
}

MdiFrame *makeFrame()
{
    auto *frame = new MdiFrame;
    frame->setObjectName(QStringLiteral("MDIForm1"));
    auto *bar = new QMenuBar;
    MenuBuilder(bar)
        .menu(QStringLiteral("DbMnu"), QStringLiteral("&DataBase"), 4800)
        .windowMenu(QStringLiteral("WnLst"));
    frame->setFrameMenuBar(bar);
    frame->resize(1000, 700);
    FormRegistry::instance().setFrame(frame);
    frame->show();
    frame->activateWindow();
    // A timeout only warns and the frame is still returned, so checks that rely on focus may fail
    // later.
    if (!QTest::qWaitForWindowActive(frame))
        qWarning("frame did not become active");
    return frame;
}
