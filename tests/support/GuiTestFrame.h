#pragma once

#include "TestEnvironment.h"

#include <memory>
#include <optional>

class MDIForm1;

// What most window tests set up before each case: the program's name, temporary folders
// and the program's main frame; and what they tear down after it: every window unloaded, the shared
// state reset, the frame gone, then the folders.
class GuiTestFrame
{
public:
    enum Display {
        Hidden, // the frame exists but is not shown (start-up and set-up work without it)
        Shown,
        Active, // shown and waited for until it is the active window
    };

    explicit GuiTestFrame(Display display = Active);
    ~GuiTestFrame();
    GuiTestFrame(const GuiTestFrame &) = delete;
    GuiTestFrame &operator=(const GuiTestFrame &) = delete;

    // False when the frame was to become active and did not; init() checks this.
    bool ready() const { return m_ready; }
    TestEnvironment &env() { return *m_env; }
    MDIForm1 &frame() { return *m_frame; }
    // For a case that needs the program without its frame for a while; the new frame
    // is not shown.
    void destroyFrame();
    void recreateFrame();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<MDIForm1> m_frame;
    bool m_ready = true;
};
