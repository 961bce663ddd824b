#pragma once

#include "Form.h"

#include <QHash>
#include <QPointer>
#include <typeindex>

class MdiFrame;

// Creates each window the first time it is shown or touched and runs its load step;
// keeps it while it is hidden; forgets it when it unloads, so the next touch creates
// it afresh. A child window is on screen once loaded; a separate window stays hidden
// until it is shown.
class FormRegistry
{
public:
    static FormRegistry &instance();

    // The frame whose MDI area receives the child windows.
    void setFrame(MdiFrame *frame);
    MdiFrame *frame() const;

    // Touches the window: creates and loads it when it is not loaded.
    template<class F> F &get()
    {
        if (F *f = ifLoaded<F>())
            return *f;
        F *form = new F();
        adopt(std::type_index(typeid(F)), form);
        return *form;
    }

    // The window when it is loaded, else nullptr; never creates it.
    template<class F> F *ifLoaded() const
    {
        auto it = m_forms.find(std::type_index(typeid(F)));
        return it == m_forms.end() ? nullptr : static_cast<F *>(it.value().data());
    }

    template<class F> bool isLoaded() const { return ifLoaded<F>() != nullptr; }

    // Destroys every loaded window (tests call this between cases).
    void unloadAll();

private:
    friend class Form;
    void adopt(std::type_index type, Form *form);
    void forget(Form *form);

    QHash<std::type_index, QPointer<Form>> m_forms;
    QPointer<MdiFrame> m_frame;
};

// Shorthand used by the windows: Forms::get<Form5>().setCaption(...)
namespace Forms {
template<class F> F &get()
{
    return FormRegistry::instance().get<F>();
}
template<class F> F *ifLoaded()
{
    return FormRegistry::instance().ifLoaded<F>();
}
} // namespace Forms
