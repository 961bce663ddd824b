/*
 * Keeps one window per type: adopt enters and loads it, forget drops it, and unloadAll destroys
 * the rest at once.
 */
#include "FormRegistry.h"

#include "MdiFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>

FormRegistry &FormRegistry::instance()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::setFrame(MdiFrame *frame)
{
    m_frame = frame;
}
MdiFrame *FormRegistry::frame() const
{
    return m_frame;
}

void FormRegistry::adopt(std::type_index type, Form *form)
{
    // Entered before load runs, so a load step that asks for its own type gets this window and not
    // a second one.
    m_forms.insert(type, form);
    QPointer<Form> guard(form);
    try {
        form->load();
    } catch (...) {
        // A window whose load step failed is not kept half-loaded.
        if (guard && !guard->m_unloading)
            guard->unload();
        throw;
    }
    if (!guard || guard->m_unloading)
        return;
    if (form->kind() == Form::Kind::Child && m_frame)
        form->showForm();
}

void FormRegistry::forget(Form *form)
{
    for (auto it = m_forms.begin(); it != m_forms.end();) {
        // Matched by pointer, not by type: the destructor of an unloaded window calls this again,
        // perhaps after a new window of its type was entered, and that one must stay.
        if (it.value().isNull() || it.value().data() == form)
            it = m_forms.erase(it);
        else
            ++it;
    }
}

void FormRegistry::unloadAll()
{
    const auto forms = m_forms.values();
    // Emptied first, because each destructor calls forget; the loop runs over a copy.
    m_forms.clear();
    for (const QPointer<Form> &form : forms) {
        if (!form)
            continue;
        form->m_unloading = true;
        if (form->m_subWindow)
            delete form->m_subWindow.data();
        else
            delete form.data();
    }
    // Carries out deletions that earlier unload calls left to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
