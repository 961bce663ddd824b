#pragma once

#include "platform/frame/HelpContext.h"

#include <QString>
#include <functional>

class QObject;
class QWidget;

// Help context numbers on menu items and windows, F1, and the viewer that stands in
// for the help file "fmhlp.hlp".
namespace help {

constexpr const char *HelpFile = "fmhlp.hlp";

// Installs the application-wide F1 handling: the highlighted menu item's topic (or
// its menu's), or else the active window's (for the frame, its active child's). A
// window without a number opens the contents.
void installF1Handler();
// The topic F1 would open for a key press sent to target; 0 is the contents.
int contextIdFor(QObject *target);

enum class Request { Contents, Topic, Search };
// Opens the viewer. Tests replace it with setViewerHook and see what was asked.
void show(Request request,
          int contextId = 0,
          const QString &searchText = {},
          QWidget *owner = nullptr);
using ViewerHook = std::function<void(Request, int contextId, const QString &searchText)>;
void setViewerHook(ViewerHook hook);

} // namespace help
