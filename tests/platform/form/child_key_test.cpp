/*
 * Checks that a form is told of a key before the focused control gets it and can keep it, and that
 * clipboard and message box calls reach the desktop side. The fixture shows a form whose edits sit
 * inside a panel, and records what the form saw and what the first edit's handlers received.
 * Comparing the two records shows which keys were kept. The clipboard tests share the fixture and
 * compare the program's text with the backend's.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/application.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/edit.h"
#include "platform/controls/panel.h"
#include "platform/winapi/clipboard_calls.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "tests/support/robot.h"

namespace {

// A form that sees its children's keys first and keeps F5 and Ctrl+Q from them.
class TKeyForm : public TForm {
public:
    // The form owns the controls, but the panel is the parent of both edits, so a key's notice has
    // to get past the panel to reach the form.
    explicit TKeyForm(TComponent* owner) : TForm(owner) {
        SetBounds(50, 50, 300, 200);
        panel = new TPanel(this);
        panel->SetParent(this);
        panel->SetBounds(0, 0, 250, 120);
        edit = new TEdit(this);
        edit->SetParent(panel);
        edit->SetBounds(10, 10, 121, 21);
        second = new TEdit(this);
        second->SetParent(panel);
        second->SetBounds(10, 40, 121, 21);
        second->SetTabOrder(1);
    }

    // Setting Result to 1 keeps the key from the control; leaving it alone lets the key go on. The
    // message is not passed to TForm in either case.
    void WndProc(TMessage& m) override {
        if (m.Msg != CM_CHILDKEY) {
            TForm::WndProc(m);
            return;
        }
        // Recorded before the decision, so kept keys are in the list as well.
        seen.emplace_back(static_cast<WORD>(m.WParam), reinterpret_cast<TWinControl*>(m.LParam));
        // GetKeyState sets the high bit while a key is down, which makes its signed result
        // negative.
        const bool ctrl = GetKeyState(VK_CONTROL) < 0;
        if (m.WParam == VK_F5 || (m.WParam == 'Q' && ctrl))
            m.Result = 1;
    }

    TPanel* panel = nullptr;
    TEdit* edit = nullptr;
    TEdit* second = nullptr;
    std::vector<std::pair<WORD, TWinControl*>> seen;
};

class ChildKeys : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("Keys");
        Application->CreateForm(form);
        form->Show();
        robot.Pump();
        form->edit->OnKeyDown = [this](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
        form->edit->OnKeyPress = [this](TObject*, char& c) { chars += c; };
    }

    dw::Robot robot;
    // Declared after the robot, so it is destroyed first: the application goes while the window
    // system still exists.
    dw::ApplicationScope scope;
    TKeyForm* form = nullptr;
    std::vector<WORD> keys;
    std::string chars;
};

TEST_F(ChildKeys, TheFormSeesAKeyBeforeTheFocusedControlAndMayKeepIt) {
    ASSERT_EQ(form->ActiveControl(), form->edit);
    robot.Key(VK_F5);
    ASSERT_EQ(form->seen.size(), 1u);
    EXPECT_EQ(form->seen[0].first, VK_F5);
    EXPECT_EQ(form->seen[0].second, form->edit) << "the control the key was meant for";
    EXPECT_TRUE(keys.empty()) << "a kept key never reaches the edit";

    robot.Key('Q', dw::kModCtrl);
    // Counts 'Q' instead of expecting an empty list, because the press of Ctrl may be recorded on
    // its own.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 'Q'), 0) << "Ctrl+Q kept";
    EXPECT_EQ(chars, "") << "nor its character";

    robot.Type("ab");
    EXPECT_EQ(form->edit->Text(), "ab") << "keys the form leaves reach the edit";
    EXPECT_EQ(chars, "ab");
    robot.Key('A', dw::kModCtrl);
    // Ctrl with a letter gives the letter's code less 0x40: 'A' is 0x41, so the edit receives
    // 0x01.
    EXPECT_EQ(chars, "ab\x01") << "Ctrl+A left to the edit";
    robot.Key(VK_TAB);
    EXPECT_EQ(form->ActiveControl(), form->second) << "Tab still moves the focus";
}

using ProgramCalls = ChildKeys;

TEST_F(ProgramCalls, ClipboardTextAndMessageBox) {
    Clipboard().SetAsText("row 1");
    EXPECT_EQ(robot.backend().ClipboardText(), "row 1");
    robot.backend().SetClipboardText("from outside");
    EXPECT_EQ(Clipboard().AsText(), "from outside");
    EXPECT_TRUE(Clipboard().HasText());
    Clipboard().SetAsText("");
    EXPECT_FALSE(Clipboard().HasText());

    Application->MessageBox("Nothing here.", "Look");
    Application->MessageBox("Untitled.");
    const auto& boxes = robot.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Look");
    EXPECT_EQ(boxes[0].text, "Nothing here.");
    EXPECT_EQ(boxes[1].caption, "Keys") << "an empty caption: the application's title";
    EXPECT_EQ(boxes[1].text, "Untitled.");
}

TEST_F(ProgramCalls, ClipboardTextIsUtf8OnTheDesktop) {
    // The program's text is in Windows-1252: 0xE9 is é, U+00E9, which is C3 A9 in UTF-8, and 0x80
    // is the euro sign, U+20AC, which is E2 82 AC.
    Clipboard().SetAsText("caf\xE9 \x80");
    EXPECT_EQ(robot.backend().ClipboardText(), "caf\xC3\xA9 \xE2\x82\xAC");
    // The first character is the minus sign U+2212, which Windows-1252 lacks. The literal is split
    // because a hex escape takes in as many hex digits as follow, so the 5 would become part of
    // \x92.
    robot.backend().SetClipboardText("\xE2\x88\x92"
                                     "5 \xC3\xA9");
    EXPECT_EQ(Clipboard().AsText(), "?5 \xE9") << "'?' for what it lacks";

    // A refusal reaches the caller, and leaves the clipboard closed for the next one.
    robot.backend().SetClipboardFailure("The text on the clipboard is too large to paste.");
    EXPECT_THROW(Clipboard().AsText(), std::runtime_error);
    EXPECT_TRUE(OpenClipboard(form->Handle())) << "closed again after the refusal";
    // Pairs with the OpenClipboard in the check above; left open, the clipboard would not be free
    // for the calls that follow.
    CloseClipboard();
    robot.backend().SetClipboardFailure(std::nullopt);
    Clipboard().SetAsText("after");
    EXPECT_EQ(robot.backend().ClipboardText(), "after");
    EXPECT_EQ(Clipboard().AsText(), "after");
}

} // namespace
