// A whole session with the real main window on the headless backend, from start-up to
// teardown, for a memory checker to watch: typing, pasting, the five operations, cell presses,
// the about panel in and out, the link, and the close button. It checks a few results on the
// way so that a script that silently stopped doing its work fails too; the exit code is 0
// only when every step went as expected.

#include <cstdio>
#include <exception>
#include <string>

#include "editor/custom.h"
#include "platform/controls/application.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/support/robot.h"

namespace {

// Counts the steps that did not go as expected, and says which.
class Checks {
public:
    void Expect(bool ok, const std::string& what) {
        if (ok)
            return;
        std::fprintf(stderr, "scripted run: %s\n", what.c_str());
        ++failures_;
    }
    void ExpectText(const TEdit& edit, const std::string& text, const std::string& step) {
        Expect(edit.Text() == text,
               step + ": " + edit.Name() + " shows '" + edit.Text() + "', not '" + text + "'");
    }
    bool Passed() const { return failures_ == 0; }

private:
    int failures_ = 0;
};

void SelectAll(dw::Robot& robot, const TEdit& edit) {
    robot.Click(edit);
    robot.Key(VK_HOME);
    robot.Key(VK_END, dw::kModShift);
}

TPoint Middle(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

void Script(dw::Robot& robot, Tcustom& form, Checks& checks) {
    // Typed and pasted edits.
    SelectAll(robot, *form.dec1);
    robot.Type("21");
    checks.ExpectText(*form.dec1, "21", "typing");
    checks.Expect(form.Shape1->Brush()->Color() == clBlack, "typing 21 lights the first cell");
    SelectAll(robot, *form.hex2);
    robot.Type("1fz\b");
    SelectAll(robot, *form.bin3);
    robot.Type("10102\b\b");
    SelectAll(robot, *form.dec4);
    robot.Paste("-7");
    SelectAll(robot, *form.dec5);
    robot.Paste(std::string(4000, '9'));
    // Refused as the edit's first change, it leaves the edit empty.
    checks.ExpectText(*form.dec5, "", "an overlong paste is refused");
    SelectAll(robot, *form.dec6);
    robot.backend().SetClipboardText("12345");
    robot.ChooseFromContextMenu(*form.dec6, "Paste");
    checks.ExpectText(*form.dec6, "12345", "pasting from the context menu");
    robot.ChooseFromContextMenu(*form.dec6, "Select All");
    robot.Key('C', dw::kModCtrl);
    robot.Key('Z', dw::kModCtrl);
    robot.Key(VK_ESCAPE);

    // The five operations, and cell presses between them.
    TSpeedButton* const buttons[] = {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3,
                                     form.SpeedButton4, form.SpeedButton5};
    for (TSpeedButton* button : buttons) {
        robot.Click(*button);
        robot.Click(*form.Shape13);
        robot.Click(*form.Shape40, 3, 3);
    }
    robot.Key('R', dw::kModAlt);
    checks.ExpectText(*form.dec1, "0", "Alt+R resets");
    robot.DoubleClick(robot.Centre(*form.Shape7));
    robot.Click(*form.Shape7);
    checks.ExpectText(*form.dec2, "8", "three presses on a cell light it");

    // The about panel in, the link, and out again.
    robot.Click(Middle(form.CaptionButton1->ButtonRect()));
    robot.Advance(1000);
    checks.Expect(form.mov1->Left() == 8, "the about panel slid in");
    robot.Click(*form.HyperlinkLabel1);
    checks.Expect(robot.backend().Opened().size() == 1, "the link opened its address");
    robot.Click(*form.mov1, 5, 150);
    robot.Advance(1000);
    checks.Expect(form.mov1->Left() == 320, "the about panel slid out");

    // The close button ends the session.
    const dw::FrameLayout frame(static_cast<DWORD>(GetWindowLongA(form.Handle(), GWL_STYLE)),
                                static_cast<DWORD>(GetWindowLongA(form.Handle(), GWL_EXSTYLE)),
                                form.Width(), form.Height());
    robot.Click(Middle(frame.CloseButton()));
    checks.Expect(robot.system().QuitPosted(), "the close button ends the loop");
    // The window's own close message too, as a second request would send it.
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
}

} // namespace

int main() {
    Checks checks;
    try {
        dw::Robot robot;
        {
            dw::ApplicationScope application;
            Application->Initialize();
            Application->SetTitle("Dotwright");
            Application->CreateForm(custom);
            custom->Show();
            robot.Pump();
            Script(robot, *custom, checks);
            for (const auto& box : robot.MessageBoxes())
                checks.Expect(false, "an error box: " + box.caption + ": " + box.text);
        }
        custom = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scripted run: %s\n", e.what());
        return 1;
    }
    if (!checks.Passed())
        return 1;
    std::printf("scripted run: every step went as expected\n");
    return 0;
}
