/*
 * Checks what the edit's properties do to typing, pasting, text writes and drawing, and how often
 * OnChange is raised. User input and writes from code are tried side by side because some limits
 * bind only the first. Counting tests zero the shared counter after their setup and then compare
 * it with the changes that really happened. Drawing tests read pixels from the presented picture,
 * so they pump after changing a property, and they place the focus on purpose because it decides
 * whether caret and selection show. The last test leaves the edit's behaviour for a canvas that
 * borrows its drawing context.
 */
#include "platform/controls/control_canvas.h"
#include "platform/system/exception.h"
#include "tests/platform/edit/edit_fixture.h"

TEST_F(EditFixture, MaxLengthLimitsTypingAndPasting) {
    edit->SetMaxLength(3);
    Show();
    robot.Type("abcde");
    EXPECT_EQ(edit->Text(), "abc");
    // Five characters were typed, but only the three that fitted count.
    EXPECT_EQ(changes, 3) << "refused characters raise nothing";
    // A full edit would have no room for the paste, so it is emptied, and the counter is zeroed
    // afterwards because emptying is a change too.
    edit->SetText("");
    changes = 0;
    robot.Paste("12345");
    EXPECT_EQ(edit->Text(), "123");
    EXPECT_EQ(changes, 1);
    edit->SetText("longer than three");
    EXPECT_EQ(edit->Text(), "longer than three") << "a text write is not limited";
}

TEST_F(EditFixture, ReadOnlyRefusesEditsButCopies) {
    edit->SetText("fixed");
    edit->SetReadOnly(true);
    Show();
    // The setup write has raised OnChange already. Showing the form also selected the text, so
    // Delete, the paste and Ctrl+X all have something they could remove.
    changes = 0;
    robot.Type("x\b");
    robot.Key(VK_DELETE);
    robot.Paste("pasted");
    robot.Key('X', dw::kModCtrl);
    EXPECT_EQ(edit->Text(), "fixed");
    EXPECT_EQ(changes, 0);
    edit->SelectAll();
    robot.Key('C', dw::kModCtrl);
    EXPECT_EQ(robot.backend().ClipboardText(), "fixed");
}

// Each row tries the two ways text gets in, typed characters and a write from code, since both are
// converted.
TEST_F(EditFixture, CharCase) {
    struct Case {
        TEditCharCase char_case;
        const char* typed;
        const char* written;
        const char* text; // after typing, then after the write
        const char* text_written;
    };
    const Case cases[] = {
        {ecNormal, "aB", "cD", "aB", "cD"},
        {ecUpperCase, "aB", "cD", "AB", "CD"},
        {ecLowerCase, "aB", "cD", "ab", "cd"},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.char_case);
        // The text is emptied before the row's case is set, so the conversion of text already held
        // plays no part in the loop. That is tried separately after it.
        edit->SetCharCase(ecNormal);
        edit->SetText("");
        edit->SetCharCase(c.char_case);
        robot.Type(c.typed);
        EXPECT_EQ(edit->Text(), c.text) << "typed, case " << c.char_case;
        edit->SetText(c.written);
        EXPECT_EQ(edit->Text(), c.text_written) << "written, case " << c.char_case;
    }
    edit->SetCharCase(ecNormal);
    edit->SetText("Mixed");
    changes = 0;
    edit->SetCharCase(ecUpperCase);
    EXPECT_EQ(edit->Text(), "MIXED") << "the held text takes the new case";
    EXPECT_EQ(changes, 1);
    // Becomes "MIXED" before it is compared with the held text, so the two are equal and the count
    // stays at 1.
    edit->SetText("mixed");
    EXPECT_EQ(changes, 1) << "a write that comes out the same is no change";
}

TEST_F(EditFixture, PasswordCharMasksButKeepsText) {
    // The reference for the picture below: three real asterisks, as many as the characters masked
    // later.
    second->SetText("***");
    Show();
    edit->SetPasswordChar('*');
    robot.Type("abc");
    EXPECT_EQ(edit->Text(), "abc");
    robot.backend().SetClipboardText("unchanged");
    edit->SelectAll();
    robot.Key('C', dw::kModCtrl);
    // Shift+Delete is the cut key. With a mask set it must neither fill the clipboard nor remove
    // the selected text.
    robot.Key(VK_DELETE, dw::kModShift);
    EXPECT_EQ(robot.backend().ClipboardText(), "unchanged") << "a password is not copied";
    EXPECT_EQ(edit->Text(), "abc") << "nor cut";
    // Unfocused, the password edit looks like an edit showing the mask characters.
    TEdit* third = MakeEdit(10, 80, 2);
    edit->SetSelStart(0);
    // Takes the focus away from both compared edits, so neither shows a caret or a selection that
    // would make the pictures differ.
    third->SetFocus();
    robot.Pump();
    // The pictures can be compared pixel by pixel because MakeEdit() gives every edit the same
    // size.
    const dw::Raster masked = Picture(*edit);
    const dw::Raster plain = Picture(*second);
    int differ = 0;
    for (int y = 0; y < masked.Height(); ++y)
        for (int x = 0; x < masked.Width(); ++x)
            differ += masked.Pixel(x, y) != plain.Pixel(x, y);
    EXPECT_EQ(differ, 0) << "the masked text draws as the mask characters";
}

TEST_F(EditFixture, ChangeOncePerRealChange) {
    Show();
    // The steps share one edit and run in order, each starting from the text and caret the one
    // before it left.
    struct Step {
        const char* name;
        std::function<void()> act;
        int changes;
    };
    // The text goes "abc", then "aXY" once the selected "bc" is replaced, "aXYd" after typing,
    // "aXYdef" after the paste, and at last empty. The steps that expect 0 leave it as it was.
    const Step steps[] = {
        {"write", [&] { edit->SetText("abc"); }, 1},
        {"same write", [&] { edit->SetText("abc"); }, 0},
        {"caret moves", [&] { edit->SetSelStart(1); }, 0},
        {"selection", [&] { edit->SetSelLength(2); }, 0},
        {"selected text replaced", [&] { edit->SetSelText("XY"); }, 1},
        {"empty replacement of nothing", [&] { edit->SetSelText(""); }, 0},
        {"typed", [&] { robot.Type("d"); }, 1},
        {"delete at the end", [&] { robot.Key(VK_END), robot.Key(VK_DELETE); }, 0},
        {"empty paste", [&] { robot.Paste(""); }, 0},
        {"paste", [&] { robot.Paste("ef"); }, 1},
        {"emptied", [&] { edit->SetText(""); }, 1},
        {"emptied again", [&] { edit->SetText(""); }, 0},
    };
    for (const Step& s : steps) {
        changes = 0;
        s.act();
        EXPECT_EQ(changes, s.changes) << "step " << s.name;
    }
}

TEST_F(EditFixture, ChangeWithoutWindow) {
    // It has an owner but no parent yet, so it has no window and must hold the text itself.
    auto* loose = new TEdit(form);
    int count = 0;
    loose->OnChange = [&](TObject*) { ++count; };
    loose->SetText("one");
    loose->SetText("one");
    EXPECT_EQ(count, 1) << "without a window too, once per change";
    EXPECT_EQ(loose->Text(), "one");
    loose->SetParent(form);
    EXPECT_EQ(loose->Text(), "one") << "the text survives the window's creation";
    loose->SetText("two");
    // Two for the whole test, "one" and "two": getting a window raised no change.
    EXPECT_EQ(count, 2);
}

TEST_F(EditFixture, WriteChangeRunsNestedAndMayWriteAgain) {
    // A handler that refuses a text and writes the old one back, as a number edit does.
    Show();
    edit->SetText("12");
    // Replaces the fixture's handler, so it has to count for itself. Typing 5 makes "125" and
    // calls it once. Its write of "12" calls it again from inside, and there the comparison fails
    // and the nesting ends, which gives 2 changes.
    edit->OnChange = [this](TObject*) {
        ++changes;
        if (edit->Text() == "125") {
            edit->SetText("12");
            edit->SetSelStart(2);
        }
    };
    changes = 0;
    // The write left the caret at 0, where the digit would have made "512".
    edit->SetSelStart(2);
    robot.Type("5");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(changes, 2);
    robot.Type("3");
    EXPECT_EQ(edit->Text(), "123") << "typing goes on at the restored caret";
}

TEST_F(EditFixture, WriteKeepsCaretAtStart) {
    Show();
    robot.Type("abc");
    // Typing had left the caret at 3. The write moves it to 0 and selects nothing, although the
    // edit has the focus and AutoSelect is on.
    edit->SetText("written");
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(EditFixture, AutoSelect) {
    edit->SetText("first");
    second->SetText("second");
    Show();
    EXPECT_EQ(edit->SelLength(), 5) << "the form's first activation selects";
    // Tab moves the focus because the fixture's hook offers the key to the control as CN_KEYDOWN
    // first.
    robot.Key(VK_TAB);
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(second->SelLength(), 6) << "tab selects";
    robot.Key(VK_TAB, dw::kModShift);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->SelLength(), 5) << "shift+tab selects";
    robot.Click(AtChar(*second, 2));
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(second->SelStart(), 2) << "a click places the caret";
    EXPECT_EQ(second->SelLength(), 0) << "a click does not select";
    edit->SetFocus();
    EXPECT_EQ(edit->SelLength(), 5) << "SetFocus selects";
    second->SetAutoSelect(false);
    // Set while the edit is without the focus. If gaining the focus still selected, the result
    // would be start 0 and length 6.
    second->SetSelStart(1);
    robot.Key(VK_TAB);
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(second->SelLength(), 0) << "without AutoSelect";
    EXPECT_EQ(second->SelStart(), 1);
}

TEST_F(EditFixture, Margins) {
    Show();
    // The answer packs the left margin in the low word and the right one in the high word.
    const LRESULT m = edit->Perform(EM_GETMARGINS);
    EXPECT_EQ(LOWORD(m), 1);
    EXPECT_EQ(HIWORD(m), 1);
    // The flag names the left margin only, so the 0 in the high word is not a request for the
    // right one.
    edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(5, 0));
    EXPECT_EQ(LOWORD(edit->Perform(EM_GETMARGINS)), 5);
    EXPECT_EQ(CharPos(*edit, 0).x, 6) << "inset 1 plus margin 5";
    // Asks for the font's own margins in place of given widths, which brings the left one back
    // from 5 to 1.
    edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, EC_USEFONTINFO);
    EXPECT_EQ(edit->Perform(EM_GETMARGINS), MAKELPARAM(1, 1));
}

TEST_F(EditFixture, BorderPixels) {
    struct Case {
        const char* name;
        TBorderStyle border;
        bool ctl3d;
        int client_inset; // the window's frame around the client area
        uint32_t outer;   // the window's top-left pixel
        uint32_t text_x;  // where character 0 starts in the client area
    };
    // Only the 3-D border takes space outside the client area, 2 pixels a side, so a width of 121
    // leaves 117. The flat border lies within the client area and moves the text instead: it
    // starts at 3, against 1 with no border.
    const Case cases[] = {
        {"3-D", bsSingle, true, 2, Rgb(clBtnShadow), 2},
        {"flat", bsSingle, false, 0, Rgb(clWindowFrame), 3},
        {"none", bsNone, true, 0, Rgb(clWindow), 1},
    };
    Show();
    // Keeps the caret and the selection out of the edit being measured.
    second->SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetBorderStyle(c.border);
        edit->SetCtl3D(c.ctl3d);
        robot.Pump();
        EXPECT_EQ(edit->Width() - edit->ClientWidth(), 2 * c.client_inset) << c.name;
        // Found through the form, because the edit's own client coordinates begin inside its frame
        // and would miss the corner.
        const TPoint corner = At(*form, {edit->Left(), edit->Top()});
        EXPECT_EQ(robot.Pixel(corner.x, corner.y), c.outer) << c.name;
        EXPECT_EQ(static_cast<uint32_t>(CharPos(*edit, 0).x), c.text_x) << c.name;
        if (c.ctl3d && c.border == bsSingle) {
            EXPECT_EQ(robot.Pixel(corner.x + 1, corner.y + 1), Rgb(cl3DDkShadow)) << c.name;
        }
        const TPoint around = At(*form, {0, 0});
        EXPECT_EQ(robot.Pixel(around.x, around.y), Rgb(clBtnFace)) << "the form around";
    }
}

TEST_F(EditFixture, SelectionCaretAndDisabledPixels) {
    edit->SetText("MMMM");
    Show();
    // Counts exact matches in the client area. The tests on it ask for "some" or "none" because
    // the number of text pixels depends on the font.
    const auto count = [&](TEdit& e, uint32_t colour) {
        const dw::Raster r = Picture(e);
        int n = 0;
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                n += r.Pixel(x, y) == colour;
        return n;
    };
    // Nothing selected the text explicitly: AutoSelect did, when the form was shown.
    EXPECT_GT(count(*edit, Rgb(clHighlight)), 20) << "focused selection";
    EXPECT_GT(count(*edit, Rgb(clHighlightText)), 0) << "selected text";
    robot.Key(VK_TAB);
    EXPECT_EQ(count(*edit, Rgb(clHighlight)), 0) << "the selection hides without focus";
    EXPECT_GT(count(*edit, Rgb(clWindowText)), 0) << "plain text";

    // The caret of the empty second edit: the inverted column right after the margin.
    const TPoint caret = At(*second, {2, 5});
    const uint32_t on = robot.Pixel(caret.x, caret.y);
    // One blink interval turns the caret over, so one of the two samples has it and the other does
    // not. Which is which is left open, hence the check on either being black.
    robot.Advance(GetCaretBlinkTime());
    const uint32_t off = robot.Pixel(caret.x, caret.y);
    EXPECT_NE(on, off) << "the caret blinks";
    EXPECT_TRUE(on == Rgb(clBlack) || off == Rgb(clBlack)) << "and shows black on white";

    edit->SetEnabled(false);
    robot.Pump();
    EXPECT_GT(count(*edit, Rgb(clGrayText)), 0) << "disabled text";
    EXPECT_EQ(count(*edit, Rgb(clWindowText)), 0) << "disabled text";
    const TPoint inside = At(*edit, {edit->ClientWidth() - 3, 3});
    EXPECT_EQ(robot.Pixel(inside.x, inside.y), Rgb(clWindow)) << "disabled keeps its colour";
}

TEST_F(EditFixture, HorizontalScrollFollowsTheCaret) {
    Show();
    robot.Type(std::string(40, 'w'));
    // Index 40 is one past the last character, which is where the caret stands after typing.
    const int caret_x = CharPos(*edit, 40).x;
    EXPECT_LT(CharPos(*edit, 0).x, 0) << "scrolled";
    EXPECT_LE(caret_x, edit->ClientWidth()) << "the caret stays inside";
    robot.Key(VK_HOME);
    EXPECT_EQ(CharPos(*edit, 0).x, 2);
}

TEST_F(EditFixture, PublishedDefaults) {
    // The first list asks only that each property is published. The second, whose names are all in
    // the first too, asks that a new edit has nothing to store for them, meaning each still has
    // its declared default.
    const dw::ClassInfo& info = TEdit::StaticClass();
    for (const char* name :
         {"Text",        "MaxLength",  "ReadOnly", "PasswordChar", "CharCase",   "AutoSelect",
          "BorderStyle", "Ctl3D",      "TabStop",  "TabOrder",     "Font",       "Color",
          "Enabled",     "Visible",    "Cursor",   "OnChange",     "OnEnter",    "OnExit",
          "OnKeyDown",   "OnKeyPress", "OnKeyUp",  "OnClick",      "OnMouseDown"})
        EXPECT_NE(info.FindProperty(name), nullptr) << "property " << name;
    TEdit fresh(nullptr);
    for (const char* name : {"MaxLength", "ReadOnly", "PasswordChar", "CharCase", "AutoSelect",
                             "BorderStyle", "Ctl3D", "TabStop", "Color", "Cursor"})
        EXPECT_FALSE(info.FindProperty(name)->is_stored(fresh)) << "default of " << name;
    // The stored check compares a value with its declared default and would pass if both were
    // wrong together, so the main ones are pinned here.
    EXPECT_TRUE(fresh.TabStop());
    EXPECT_EQ(fresh.Color(), clWindow);
    EXPECT_EQ(fresh.Cursor(), crIBeam);
    EXPECT_TRUE(fresh.AutoSelect());
    EXPECT_EQ(fresh.BorderStyle(), bsSingle);
}

TEST_F(EditFixture, ControlCanvasTakesAndFreesContext) {
    Show();
    TControlCanvas canvas;
    EXPECT_THROW(canvas.TextWidth("x"), Exception) << "no control, no drawing";
    canvas.SetControl(edit);
    // Measuring needs a context, so this first use makes the canvas take one from the control.
    EXPECT_GT(canvas.TextWidth("MM"), 0);
    EXPECT_TRUE(canvas.HandleAllocated()) << "taken on demand";
    canvas.Brush()->SetColor(clRed);
    canvas.FillRect(Bounds(0, 0, 4, 4));
    // Lies within the 4 by 4 square just filled, so it reads back the brush colour.
    EXPECT_EQ(canvas.Pixels(1, 1), ColorToRGB(clRed));
    canvas.FreeHandle();
    EXPECT_FALSE(canvas.HandleAllocated());
    dw::DeviceContext own;
    canvas.SetHandle(&own);
    canvas.FreeHandle();
    EXPECT_TRUE(canvas.HandleAllocated()) << "a given context is the caller's";
    // Lets go of the given context, which is declared after the canvas and so destroyed before it.
    canvas.SetHandle(nullptr);
}
