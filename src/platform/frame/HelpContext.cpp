/*
 * Stores a help number as a dynamic property on an action or widget; reading gives 0 for a null
 * pointer or when none was set.
 */
#include "HelpContext.h"

#include <QAction>
#include <QWidget>

namespace help {
namespace {
const char *const ContextProperty = "helpContextId";
}

void setContextId(QAction *action, int id)
{
    action->setProperty(ContextProperty, id);
}

int contextId(const QAction *action)
{
    return action ? action->property(ContextProperty).toInt() : 0;
}

void setContextId(QWidget *widget, int id)
{
    widget->setProperty(ContextProperty, id);
}

int contextId(const QWidget *widget)
{
    return widget ? widget->property(ContextProperty).toInt() : 0;
}

} // namespace help
