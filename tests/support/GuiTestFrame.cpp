/*
 * Builds what a window test stands on in the order name, folders, frame, and takes it down in
 * reverse. The destructor calls resetAll first, so windows unload while the frame and folders
 * still exist.
 */
#include "GuiTestFrame.h"

#include "Fixtures.h"
#include "shell/MDIForm1.h"

#include <QTest>

GuiTestFrame::GuiTestFrame(Display display)
{
    fixtures::nameApplication(); // before anything reads the configuration folder
    m_env = std::make_unique<TestEnvironment>();
    m_frame = std::make_unique<MDIForm1>();
    if (display == Hidden)
        return;
    m_frame->show();
    // Only this display can leave m_ready false, when the wait times out.
    if (display == Active) {
        m_frame->activateWindow();
        m_ready = QTest::qWaitForWindowActive(m_frame.get());
    }
}

GuiTestFrame::~GuiTestFrame()
{
    fixtures::resetAll();
    m_frame.reset();
    m_env.reset();
}

void GuiTestFrame::destroyFrame()
{
    m_frame.reset();
}

void GuiTestFrame::recreateFrame()
{
    m_frame = std::make_unique<MDIForm1>();
}
