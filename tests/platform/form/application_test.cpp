/*
 * Drives an application and its main form through their life: creating forms, running the message
 * loop, closing, and reporting exceptions. Tests use the fixture's Queue helpers for input that a
 * later Run or ProcessMessages is to find, and the robot's own calls where the effect is checked
 * straight after. Results come from the counters kept by the form's handlers, the robot's record
 * of message boxes and the backend's window state. With a main form, Run returns once a close has
 * terminated the application, so a test that calls it needs a close on its way.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/exception.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "tests/platform/form/form_fixture.h"

namespace {

using ApplicationRun = FormFixture;
using ApplicationErrors = FormFixture;
using ApplicationForms = FormFixture;

// A form whose stored text is broken, made by CreateForm as the program makes its own.
class TBrokenForm : public TBoxForm {
public:
    explicit TBrokenForm(TComponent* owner)
        : TBoxForm(owner, "object F: TBoxForm\n  Visible = True\n  Colour = 1\nend\n") {}
};

// Works the frame out again from the window's current styles and size, so the form needs its
// handle by now. The result counts from the window's corner, frame included, which is what
// QueueClick expects.
TPoint CloseButtonCentre(TForm& form) {
    const dw::FrameLayout layout(static_cast<DWORD>(GetWindowLongA(form.Handle(), GWL_STYLE)),
                                 static_cast<DWORD>(GetWindowLongA(form.Handle(), GWL_EXSTYLE)),
                                 form.Width(), form.Height());
    const TRect r = layout.CloseButton();
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}

// Each way of closing runs its own loop: the window system's quit is for good.
struct CloseCase {
    const char* name;
    std::function<void(FormFixture&)> close;
};

// The cases call the fixture's helpers from outside the class, which works because FormFixture
// keeps them public.
class ApplicationClose : public FormFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ApplicationClose, ClosingTheMainFormEndsTheLoop) {
    ShowForm();
    ASSERT_TRUE(robot.backend().Visible());
    // This leaves the close waiting in a queue, as input or as a posted message, so that it is Run
    // below that finds it and ends.
    GetParam().close(*this);
    Application->Run();
    EXPECT_EQ(form->closes, 1) << "OnClose";
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(robot.backend().Visible()) << "Run returns with the window hidden";
    // The application owns the form, so `form` must not be used from here on. TearDown resets the
    // scope again, which does nothing on an empty optional.
    scope.reset();
    EXPECT_FALSE(robot.backend().HasWindow()) << "freeing the application takes the window";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ApplicationClose,
    ::testing::Values(
        CloseCase{"AltF4", [](FormFixture& f) { f.QueueKey(VK_F4, dw::kModAlt); }},
        CloseCase{"BackendCloseRequest",
                  [](FormFixture& f) { f.QueueEvent(dw::InputEvent::Type::Close); }},
        CloseCase{"CloseButton", [](FormFixture& f) { f.QueueClick(CloseButtonCentre(*f.form)); }},
        CloseCase{"WmClose",
                  [](FormFixture& f) { PostMessageA(f.form->Handle(), WM_CLOSE, 0, 0); }}),
    [](const ::testing::TestParamInfo<CloseCase>& param_info) {
        // This becomes part of the test's name, where GoogleTest takes letters, digits and
        // underscores but no spaces; the names in the list above have to keep to that.
        return std::string(param_info.param.name);
    });

TEST_F(ApplicationRun, RunShowsTheMainFormAndFocusesItsFirstControl) {
    // The form is not shown first, since showing it is Run's job here. Both keys wait in the
    // queue: Tab moves the focus from Box1 to Box2, then Alt+F4 lets Run return.
    QueueKey(VK_TAB);
    QueueKey(VK_F4, dw::kModAlt);
    Application->Run();
    EXPECT_EQ(form->ActiveControl(), form->Box2) << "Box1 had the focus, Tab moved it on";
    EXPECT_EQ(form->closes, 1);
}

TEST_F(ApplicationRun, CloseActionNoneKeepsTheFormOpen) {
    form->close_action = caNone;
    ShowForm();
    robot.Key(VK_F4, dw::kModAlt);
    EXPECT_EQ(form->closes, 1);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(robot.backend().Visible());

    // The same key with caHide does end the application, as this is the main form. The counter
    // carries on from the first close, hence 2 below.
    form->close_action = caHide;
    QueueKey(VK_F4, dw::kModAlt);
    Application->Run();
    EXPECT_EQ(form->closes, 2);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationRun, ProcessMessagesDispatchesWhatIsWaiting) {
    ShowForm();
    // With caNone the posted close is counted but ends nothing, so the form is still open to take
    // the Tab.
    form->close_action = caNone;
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    QueueKey(VK_TAB);
    Application->ProcessMessages();
    EXPECT_EQ(form->closes, 1) << "the posted message";
    EXPECT_EQ(form->ActiveControl(), form->Box2) << "the waiting input";
    EXPECT_FALSE(Application->Terminated());
}

// 0x07 is a virtual key that Windows leaves unassigned; queued, it would silently do nothing.
TEST_F(ApplicationRun, AQueuedKeyThatNoKeyHasFailsTheTest) {
    // QueueKey looks the key up before its first Push, so the exception comes while the queue is
    // still empty.
    EXPECT_THROW(QueueKey(0x07), std::invalid_argument);
    EXPECT_EQ(robot.backend().PendingInput(), 0u) << "nothing half queued";
}

TEST_F(ApplicationRun, ASecondFormHidesOrFreesItselfOnClose) {
    struct Case {
        const char* name;
        TCloseAction action;
        bool freed;
    };
    const std::vector<Case> cases = {{"caHide", caHide, false}, {"caFree", caFree, true}};
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoxForm* second = nullptr;
        Application->CreateForm(second);
        EXPECT_EQ(Application->MainForm(), form) << "the first form stays the main form";
        second->close_action = c.action;
        second->Show();
        robot.Pump();
        // Counted with the second form already among the application's components, so freeing it
        // brings the number down by one and hiding it leaves the number alone.
        const int components = Application->ComponentCount();
        second->Close();
        // The checks wait for this pump, so a form whose release is posted rather than immediate
        // is gone by then too.
        robot.Pump();
        EXPECT_FALSE(Application->Terminated());
        EXPECT_EQ(Application->ComponentCount(), c.freed ? components - 1 : components);
        // After caFree the pointer dangles and must not be touched. The hidden form is still alive
        // and is deleted here, so the next case starts with the main form alone.
        if (!c.freed) {
            EXPECT_FALSE(second->Visible());
            delete second;
        }
    }
}

TEST_F(ApplicationErrors, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
    struct Case {
        const char* name;
        TBoxForm::Throw kind;
        const char* message;
        std::vector<std::string> shown; // empty: nothing
    };
    // A full stop is added when the last character sorts above '.' (0x2E) in ASCII. '!' is 0x21,
    // so "Done!" stays as it is, while '?' is 0x3F, so "Why?" becomes "Why?.".
    const std::vector<Case> cases = {
        {"Exception", TBoxForm::Throw::Error, "Boom", {"Boom."}},
        {"ends in a full stop", TBoxForm::Throw::Error, "Done.", {"Done."}},
        {"ends below the full stop", TBoxForm::Throw::Error, "Done!", {"Done!"}},
        {"ends above it", TBoxForm::Throw::Error, "Why?", {"Why?."}},
        {"EAbort is silent", TBoxForm::Throw::Abort, "quiet", {}},
        {"std::exception", TBoxForm::Throw::Standard, "std failure", {"std failure."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new TBoxForm(Application, FormFile("boxes.dfm"));
        f->throw_kind = c.kind;
        f->message = c.message;
        f->Show();
        robot.Pump();
        // The robot's list still holds the boxes of earlier cases, so this case's boxes start at
        // this index.
        const size_t boxes = robot.MessageBoxes().size();
        robot.Click(WindowPoint(*f->Box1, 5, 5));
        robot.Key(VK_TAB);
        EXPECT_EQ(f->clicks, 1);
        EXPECT_TRUE(f->Box2->Focused()) << "the loop went on after the exception";
        const auto& shown = robot.MessageBoxes();
        // The loop below indexes `shown` by the expected count, so a mismatch has to stop the test
        // here.
        ASSERT_EQ(shown.size() - boxes, c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(shown[boxes + i].caption, "Box test") << "the title as caption";
            EXPECT_EQ(shown[boxes + i].text, c.shown[i]);
        }
        delete f;
    }
}

TEST_F(ApplicationErrors, AnExceptionInsideRunDoesNotEndIt) {
    ShowForm();
    form->throw_kind = TBoxForm::Throw::Error;
    form->message = "Inside the loop";
    QueueClick(WindowPoint(*form->Box1, 5, 5));
    // The keys after the click come once the error box is closed, as a user's would.
    robot.AnswerMessageBoxes([&](const dw::MessageBoxView&) {
        // Return answers the box itself. The other two are merely queued, for Run's loop to take
        // up after the box has gone; queued before Run along with the click, they could have gone
        // to the box instead.
        robot.Key(VK_RETURN);
        QueueKey(VK_TAB);
        QueueKey(VK_F4, dw::kModAlt);
    });
    Application->Run();
    ASSERT_EQ(robot.MessageBoxes().size(), 1u);
    EXPECT_EQ(robot.MessageBoxes()[0].text, "Inside the loop.");
    EXPECT_EQ(form->ActiveControl(), form->Box2) << "Tab after the exception";
    EXPECT_EQ(form->closes, 1) << "and the close after it";
}

TEST_F(ApplicationErrors, ShowExceptionAndHandleException) {
    struct Case {
        const char* name;
        const char* title;
        const char* message;
        const char* caption;
        const char* text;
    };
    // The full stop follows the last character here too: ')' is 0x29, below '.', and stays bare,
    // while '3' is 0x33 and gets one. An empty message stays empty. The untitled case expects the
    // test program's own name, so renaming that program means changing it here.
    const std::vector<Case> cases = {
        {"titled", "Dotwright", "Bad value", "Dotwright", "Bad value."},
        {"untitled: the program's name", "", "Bad value", "test_platform_form", "Bad value."},
        {"empty message", "T", "", "T", ""},
        {"ends in a closing parenthesis", "T", "Error (line 3)", "T", "Error (line 3)"},
        {"ends in a digit", "T", "line 3", "T", "line 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application->SetTitle(c.title);
        const size_t before = robot.MessageBoxes().size();
        Application->ShowException(Exception(c.message));
        ASSERT_EQ(robot.MessageBoxes().size(), before + 1);
        EXPECT_EQ(robot.MessageBoxes().back().caption, c.caption);
        EXPECT_EQ(robot.MessageBoxes().back().text, c.text);
    }

    Application->SetTitle("T");
    const size_t before = robot.MessageBoxes().size();
    try {
        throw EAbort("silent");
    } catch (...) {
        // The argument is the sender, not the exception. HandleException has to find the exception
        // being handled by itself, so it is called from inside a catch block.
        Application->HandleException(nullptr);
    }
    EXPECT_EQ(robot.MessageBoxes().size(), before) << "EAbort";
    std::string seen;
    Application->OnException = [&](TObject*, const Exception& e) { seen = e.Message; };
    try {
        throw Exception("to the handler");
    } catch (...) {
        Application->HandleException(nullptr);
    }
    EXPECT_EQ(seen, "to the handler") << "OnException replaces the box";
    // Compared with the count from before the EAbort, so this covers both exceptions: neither has
    // opened a box.
    EXPECT_EQ(robot.MessageBoxes().size(), before);
}

TEST_F(ApplicationForms, CreateFormOwnsTheFormAndTheFirstIsMain) {
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_EQ(form->Owner(), Application);
    TBoxForm* second = nullptr;
    Application->CreateForm(second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Application->MainForm(), form);
    delete second;
}

TEST_F(ApplicationForms, AFailingFormLeavesNoReferenceNoMainFormNoWindow) {
    // The fixture's application already has a main form, which would hide a failing form taking
    // that place. A new application starts without one; `form` went with the old application and
    // is not used below.
    scope.reset();
    scope.emplace();
    const int components = Application->ComponentCount();
    TBrokenForm* broken = nullptr;
    std::string message;
    try {
        Application->CreateForm(broken);
    } catch (const Exception& e) {
        message = e.Message;
    }
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    // The form's constructor throws inside CreateForm, so the caller must not be left with a
    // pointer to a half-built form, nor the application with a component or main form.
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), components);
    robot.Pump();
    EXPECT_FALSE(robot.backend().HasWindow());
    Application->Run(); // without a main form there is nothing to run
}

TEST_F(ApplicationForms, OneApplicationAtATime) {
    // The fixture's scope is still alive, so a second one is refused from its constructor. The
    // refusal must leave the global Application pointing at the first.
    EXPECT_THROW(dw::ApplicationScope second, std::logic_error);
    EXPECT_NE(Application, nullptr) << "the first one stays";
}

} // namespace
