/*
 * Exercises the life of a window: Forms::get makes and loads it on the first touch, hideForm keeps
 * it with its contents, and unload drops it from the registry at once while the object lives on
 * until the event loop runs. The tests share the FormRegistry singleton, the TestChild::loads
 * counter and the modal hook, so init and cleanup reset these around each test. Waiting with
 * QTRY_VERIFY is what lets a deferred deletion happen.
 */
#include "support/ScriptedMsgBox.h"
#include "support_windows.h"

#include "engine/EngineError.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

class TstForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdOnFirstTouchAndLoadedOnce();
    void childOnScreenOnceLoadedSeparateHiddenUntilShown();
    void hiddenWindowKeepsItsState();
    void unloadForgetsAtOnceAndNextTouchIsFresh();
    void unloadInsideOwnCommand();
    void closeButtonDoesWhatTheWindowSays();
    void failedLoadIsNotKept();
    void childStates();
    void hiddenWindowTakesStateWhenShown();
    void modalWindowThroughHook();
    void childPlacedInTwipsInsideClientArea();
    void backgroundDoubleClickOnlyOffControls();
    void frameDestroyedWithChildrenOpen();

private:
    // Made by init and deleted by cleanup; a test that deletes the frame itself must set this to
    // nullptr, or it would be deleted twice.
    MdiFrame *m_frame = nullptr;
};

void TstForms::init()
{
    TestChild::loads = 0;
    m_frame = makeFrame();
}

void TstForms::cleanup()
{
    FormRegistry::instance().unloadAll();
    delete m_frame;
    // A hook may hold references to locals of the test that set it, so it must not outlive that
    // test.
    Form::setModalHook({});
}

void TstForms::createdOnFirstTouchAndLoadedOnce()
{
    QVERIFY(!Forms::ifLoaded<TestChild>());
    QVERIFY(!Forms::ifLoaded<TestChild>()); // asking never creates it
    TestChild &a = Forms::get<TestChild>();
    QCOMPARE(TestChild::loads, 1);
    QCOMPARE(&Forms::get<TestChild>(), &a);
    QCOMPARE(Forms::ifLoaded<TestChild>(), &a);
    QCOMPARE(TestChild::loads, 1);
    // Subclasses are windows of their own.
    QVERIFY(!Forms::ifLoaded<OtherChild>());
    // OtherChild derives from TestChild, yet the registry keeps the two apart by exact type. The
    // cast makes both sides the same pointer type for the comparison.
    QVERIFY(static_cast<TestChild *>(&Forms::get<OtherChild>()) != &a);
}

void TstForms::childOnScreenOnceLoadedSeparateHiddenUntilShown()
{
    TestChild &a = Forms::get<TestChild>();
    QVERIFY(a.isFormVisible());
    QVERIFY(a.subWindow());
    QCOMPARE(a.subWindow()->mdiArea(), m_frame->mdiArea());
    QCOMPARE(m_frame->childForms(), QList<Form *> {&a});
    QCOMPARE(m_frame->activeForm(), &a);

    TestSeparate &s = Forms::get<TestSeparate>();
    QVERIFY(!s.isFormVisible());
    QVERIFY(s.isWindow());
    s.showForm();
    QVERIFY(s.isFormVisible());
    QVERIFY(s.isVisible());
    QVERIFY(!m_frame->childForms().contains(&s));
}

void TstForms::hiddenWindowKeepsItsState()
{
    TestSeparate &s = Forms::get<TestSeparate>();
    s.showForm();
    s.edit->setText(QStringLiteral("typed"));
    s.hideForm();
    QVERIFY(!s.isFormVisible());
    QCOMPARE(&Forms::get<TestSeparate>(), &s);
    QCOMPARE(s.edit->text(), QStringLiteral("typed"));

    TestChild &a = Forms::get<TestChild>();
    a.edit->setText(QStringLiteral("kept"));
    a.hideForm();
    QVERIFY(!a.isFormVisible());
    // childForms lists the children on screen, so it is empty although the hidden child is still
    // loaded.
    QVERIFY(m_frame->childForms().isEmpty());
    a.showForm();
    QVERIFY(a.isFormVisible());
    QCOMPARE(a.edit->text(), QStringLiteral("kept"));
    QCOMPARE(TestChild::loads, 1);
}

void TstForms::unloadForgetsAtOnceAndNextTouchIsFresh()
{
    TestChild &a = Forms::get<TestChild>();
    a.edit->setText(QStringLiteral("old"));
    QPointer<TestChild> old(&a);
    QPointer<QMdiSubWindow> oldSub(a.subWindow());
    a.unload();
    QVERIFY(!Forms::ifLoaded<TestChild>());
    // The reference is still good here, as the deletion waits for the event loop; so far just the
    // registry and the frame have let go.
    QVERIFY(!a.isFormVisible());
    QVERIFY(m_frame->childForms().isEmpty());
    QTRY_VERIFY(old.isNull());
    // The sub window must be gone by the time the form is, so this check does not wait.
    QVERIFY(oldSub.isNull());

    TestChild &fresh = Forms::get<TestChild>();
    QCOMPARE(TestChild::loads, 2);
    QVERIFY(fresh.edit->text().isEmpty());
    QVERIFY(fresh.isFormVisible());
}

// Unloads the window from its own menu command and then touches one of its controls. trigger() is
// synchronous, so the guard must still be set when it returns; the object may go only once the
// event loop runs.
void TstForms::unloadInsideOwnCommand()
{
    TestChild &a = Forms::get<TestChild>();
    QPointer<TestChild> guard(&a);
    a.command = [&a] {
        a.unload();
        a.edit->setText(QStringLiteral("still here until the command ends"));
    };
    ScriptedMsgBox boxes; // nothing may go wrong
    a.menuAction(QStringLiteral("ChildACmd"))->trigger();
    QVERIFY(guard);
    QVERIFY(guard->afterCommand);
    QVERIFY(!Forms::ifLoaded<TestChild>());
    QTRY_VERIFY(guard.isNull());
    QVERIFY(m_frame->activeForm() == nullptr);
    QCOMPARE(m_frame->currentMenuBar(), m_frame->frameMenuBar());
}

void TstForms::closeButtonDoesWhatTheWindowSays()
{
    TestChild &a = Forms::get<TestChild>();
    QPointer<TestChild> child(&a);
    a.subWindow()->close(); // the child's system menu Close
    QVERIFY(!Forms::ifLoaded<TestChild>());
    QTRY_VERIFY(child.isNull());

    TestSeparate &s = Forms::get<TestSeparate>();
    s.hideOnClose = true;
    s.showForm();
    // close() returns true although the window is merely hidden: the close was accepted, and the
    // same object stays registered for the next showForm.
    QVERIFY(s.close());
    QCOMPARE(Forms::ifLoaded<TestSeparate>(), &s);
    QVERIFY(!s.isFormVisible());

    s.hideOnClose = false;
    s.showForm();
    QPointer<TestSeparate> sep(&s);
    s.close();
    QVERIFY(!Forms::ifLoaded<TestSeparate>());
    QTRY_VERIFY(sep.isNull());
}

namespace {
class FailingLoad : public Form
{
public:
    FailingLoad()
        : Form(Kind::Child)
    { }
    void load() override
    {
        // Throws after the constructor has finished, so a complete object exists that the registry
        // has to drop again while the error travels on to the caller of Forms::get.
        throw engine::EngineError(engine::ErrorCode::FileNotFound, QStringLiteral("X.MDB"));
    }
};
} // namespace

void TstForms::failedLoadIsNotKept()
{
    QVERIFY_THROWS_EXCEPTION(engine::EngineError, Forms::get<FailingLoad>());
    QVERIFY(!Forms::ifLoaded<FailingLoad>());
    QCOMPARE(m_frame->childForms().size(), 0);
}

void TstForms::childStates()
{
    TestChild &a = Forms::get<TestChild>();
    QCOMPARE(a.formState(), Form::State::Normal);
    a.setFormState(Form::State::Maximized);
    QCOMPARE(a.formState(), Form::State::Maximized);
    QVERIFY(a.subWindow()->isMaximized());
    a.setFormState(Form::State::Minimized);
    QCOMPARE(a.formState(), Form::State::Minimized);
    QVERIFY(a.subWindow()->isMinimized());
    // A minimised child is still the frame's current child: the Restore button works on it.
    QCOMPARE(m_frame->activeForm(), &a);
    // Coming from maximised through minimised, Normal must clear both flags and not fall back to
    // maximised.
    a.setFormState(Form::State::Normal);
    QCOMPARE(a.formState(), Form::State::Normal);
    QVERIFY(!a.subWindow()->isMinimized() && !a.subWindow()->isMaximized());
}

void TstForms::hiddenWindowTakesStateWhenShown()
{
    TestChild &a = Forms::get<TestChild>();
    a.hideForm();
    // While the window is hidden the state is just remembered, without bringing it on screen;
    // showForm applies it.
    a.setFormState(Form::State::Minimized);
    QVERIFY(!a.isFormVisible());
    QCOMPARE(a.formState(), Form::State::Minimized);
    a.showForm();
    QVERIFY(a.isFormVisible());
    QVERIFY(a.subWindow()->isMinimized());
}

void TstForms::modalWindowThroughHook()
{
    int calls = 0;
    bool visibleInHook = false;
    // Takes the place of running the dialog, so showForm returns without a user.
    Form::setModalHook([&](Form &form) {
        ++calls;
        visibleInHook = form.isFormVisible();
        // On failure this leaves the lambda and not the test, which still goes on to the checks
        // below.
        QCOMPARE(form.objectName(), QStringLiteral("Modal"));
    });
    TestModal &m = Forms::get<TestModal>();
    QVERIFY(!m.isFormVisible());
    m.showForm();
    QCOMPARE(calls, 1);
    QVERIFY(visibleInHook);
    QVERIFY(!m.isFormVisible()); // showForm returns when the dialog has closed

    // The hook may unload the dialog, as its own OK button would.
    QPointer<TestModal> guard(&m);
    Form::setModalHook([](Form &form) { form.unload(); });
    m.showForm();
    QVERIFY(!Forms::ifLoaded<TestModal>());
    QTRY_VERIFY(guard.isNull());
}

void TstForms::childPlacedInTwipsInsideClientArea()
{
    TestChild &a = Forms::get<TestChild>();
    a.moveTwips(1440, 720);
    QCOMPARE(a.subWindow()->parentWidget(), m_frame->mdiArea()->viewport());
    // A twip is 1/1440 inch: at 96 dots per inch, 1440 by 720 twips is the position 96, 48 in
    // pixels. It counts from the corner of the viewport, the sub window's parent.
    QCOMPARE(a.subWindow()->pos(), QPoint(twips::toPixelsX(1440), twips::toPixelsY(720)));
    // moveTwips was given no size, so the child keeps the one it came with.
    QCOMPARE(a.subWindow()->size(), QSize(twips::toPixelsX(4800), twips::toPixelsY(3600)));

    TestSeparate &s = Forms::get<TestSeparate>();
    s.resizeTwips(2880, 1440);
    QCOMPARE(s.size(), QSize(twips::toPixelsX(2880), twips::toPixelsY(1440)));
}

void TstForms::backgroundDoubleClickOnlyOffControls()
{
    TestChild &a = Forms::get<TestChild>();
    QSignalSpy spy(&a, &Form::backgroundDoubleClicked);
    // A plain QLabel ignores mouse events and Qt hands them on to its parent, so the form has to
    // tell this double click from one on its own surface.
    QTest::mouseDClick(a.label, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    // Five pixels in from the bottom right corner is bare form, with no control under the mouse.
    QTest::mouseDClick(&a, Qt::LeftButton, {}, QPoint(a.width() - 5, a.height() - 5));
    QCOMPARE(spy.count(), 1);
}

void TstForms::frameDestroyedWithChildrenOpen()
{
    Forms::get<TestChild>();
    Forms::get<OtherChild>().setFormState(Form::State::Maximized);
    delete m_frame;
    m_frame = nullptr;
    QVERIFY(!FormRegistry::instance().frame());
    QVERIFY(!Forms::ifLoaded<TestChild>());
    QVERIFY(!Forms::ifLoaded<OtherChild>());
}

QTEST_MAIN(TstForms)
#include "tst_forms.moc"
