/*
 * Checks how a label sizes itself, draws its caption and passes its accelerator on to another
 * control. Most tests use a small window holding one label, change its properties and then read
 * its bounds, or pump messages and read pixels. Widths are measured with the label's own font, so
 * the expectations follow whichever face is in use. Underlines are found by counting the pixels on
 * one row below the baseline that differ from the background.
 */
#include <gtest/gtest.h>

#include "platform/graphics/font_handle.h"
#include "platform/winapi/window.h"
#include "tests/platform/stdctrls/std_form.h"

namespace {

// A borderless window with one label on a panel-coloured face.
struct LabelWindow {
    // The label is owned by the form, so the plain pointer needs no delete. The form is shown and
    // painted once before a test starts.
    LabelWindow() : form(nullptr) {
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 200, 60);
        label = new TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(10, 10, 65, 17);
        form.Show();
        robot.Pump();
    }
    int Width(const AnsiString& text) const { return label->Font()->Handle()->TextWidth(text); }
    // Counts on row y from x0 up to but not including x1, in label coordinates, so an empty range
    // gives 0.
    int Ink(int x0, int x1, int y, uint32_t background) const {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += robot.Pixel(*label, x, y) != background;
        return n;
    }

    // Declared before the form, so it is constructed first and destroyed last.
    dw::Robot robot;
    TForm form;
    TLabel* label = nullptr;
};

TEST(Label, StoredBoldLabelIsSizedToItsText) {
    StdWindow w;
    const TLabel& l = *w.form->Label1;
    EXPECT_EQ(l.Width(), l.Font()->Handle()->TextWidth("Dec"));
    EXPECT_EQ(l.Height(), 13);
    EXPECT_EQ(l.Left(), 152) << "a left-justified label keeps its left edge";
}

TEST(Label, AutoSizeFitsTheShownText) {
    struct Case {
        const char* name;
        const char* caption;
        bool show_accel;
        const char* measured;
    };
    const Case cases[] = {
        {"plain", "Hex", true, "Hex"},
        {"accelerator mark is not shown", "&File", true, "File"},
        {"double ampersand shows one", "A&&B", true, "A&B"},
        {"marks shown as text", "&File", false, "&File"},
        {"empty keeps a line", "", true, " "},
    };
    for (const Case& c : cases) {
        LabelWindow w;
        w.label->SetShowAccelChar(c.show_accel);
        // Gives the label a different caption first, so that setting even the empty one is a real
        // change that must resize it.
        w.label->SetCaption("seed");
        w.label->SetCaption(c.caption);
        EXPECT_EQ(w.label->Width(), w.Width(c.measured)) << c.name;
        EXPECT_EQ(w.label->Height(), w.label->Font()->Handle()->Height()) << c.name;
    }
}

TEST(Label, AutoSizeFollowsTheFontAndKeepsTheRightEdgeOfRightJustifiedText) {
    LabelWindow w;
    w.label->SetCaption("Wide");
    const int before = w.label->Width();
    w.label->Font()->SetHeight(-20);
    EXPECT_GT(w.label->Width(), before) << "a bigger font";
    EXPECT_EQ(w.label->Height(), w.label->Font()->Handle()->Height()) << "a bigger font";

    w.label->SetAlignment(taRightJustify);
    // Taken before the caption shrinks from "Wide" to "W"; the left edge must then move right by
    // the width lost.
    const int right = w.label->Left() + w.label->Width();
    w.label->SetCaption("W");
    EXPECT_EQ(w.label->Left() + w.label->Width(), right) << "right-justified";

    w.label->SetAutoSize(false);
    w.label->SetBounds(10, 10, 100, 30);
    w.label->SetCaption("Much longer text");
    EXPECT_EQ(w.label->BoundsRect(), Bounds(10, 10, 100, 30)) << "AutoSize off";
}

TEST(Label, TheAcceleratorIsUnderlined) {
    struct Case {
        const char* name;
        const char* caption;
        const char* before; // the shown text in front of the underlined character
        const char* marked; // "" when nothing is underlined
    };
    const Case cases[] = {
        {"second letter", "F&ile", "F", "i"},
        {"first letter", "&File", "", "F"},
        {"literal ampersand, no accelerator", "A&&B", "", ""},
    };
    // For "F&ile" the underline must run from the width of "F" for the width of "i". For "A&&B"
    // both strings are empty, so start and end are 0 and the last check demands a bare row across
    // the whole label. None of the captions has a descender that could put ink on this row.
    for (const Case& c : cases) {
        LabelWindow w;
        w.label->SetCaption(c.caption);
        w.robot.Pump();
        const int under = w.label->Font()->Handle()->Metrics().ascent + 1;
        const int start = w.Width(c.before);
        const int end = start + w.Width(c.marked);
        EXPECT_EQ(w.Ink(start, end, under, kFace), end - start) << c.name << ": under the key";
        EXPECT_EQ(w.Ink(0, start, under, kFace), 0) << c.name << ": nothing before it";
        EXPECT_EQ(w.Ink(end, w.label->Width(), under, kFace), 0) << c.name << ": nor after it";
    }
}

TEST(Label, OpaqueByDefaultTransparentOnRequest) {
    LabelWindow w;
    // Turned off before the caption is set, so the label keeps its 65 by 17 size and (60, 14)
    // stays inside it, well away from the short text.
    w.label->SetAutoSize(false);
    w.label->SetCaption("x");
    w.label->SetColor(clYellow);
    w.robot.Pump();
    EXPECT_EQ(w.robot.Pixel(*w.label, 60, 14), 0xFFFF00u) << "filled with its colour";
    w.label->SetTransparent(true);
    w.robot.Pump();
    EXPECT_EQ(w.robot.Pixel(*w.label, 60, 14), kFace) << "transparent: the face shows";
}

TEST(Label, FontColourAndDisabledLook) {
    LabelWindow w;
    w.label->SetCaption("MMMM");
    w.label->Font()->SetColor(clRed);
    w.robot.Pump();
    // Counts exact matches over the whole label, so partly covered, smoothed pixels are not
    // included.
    auto count = [&](uint32_t colour) {
        int n = 0;
        for (int y = 0; y < w.label->Height(); ++y)
            for (int x = 0; x < w.label->Width(); ++x)
                n += w.robot.Pixel(*w.label, x, y) == colour;
        return n;
    };
    EXPECT_GT(count(0xFF0000), 0) << "enabled: red ink";
    w.label->SetEnabled(false);
    w.robot.Pump();
    EXPECT_EQ(count(0xFF0000), 0) << "disabled: no red";
    EXPECT_GT(count(kShadow), 0) << "disabled: shadow ink";
    EXPECT_GT(count(kHighlight), 0) << "disabled: highlight under it";
}

TEST(Label, ItsAcceleratorFocusesFocusControl) {
    LabelWindow w;
    auto* target = new TWinControl(&w.form);
    target->SetParent(&w.form);
    target->SetBounds(100, 10, 40, 20);
    target->SetTabStop(true);
    w.label->SetCaption("&Name");
    // The mark alone is not enough: with no control to focus, the character is reported as not
    // handled. The second call uses the other case, so letter case must not matter.
    EXPECT_EQ(w.form.Perform(CM_DIALOGCHAR, 'n'), 0) << "without FocusControl";
    w.label->SetFocusControl(target);
    EXPECT_EQ(w.form.Perform(CM_DIALOGCHAR, 'N'), 1) << "with FocusControl";
    EXPECT_EQ(GetFocus(), target->Handle());
    // The label holds a pointer to a control it does not own, and must drop it when that control
    // goes away.
    delete target;
    EXPECT_EQ(w.label->FocusControl(), nullptr) << "a freed FocusControl is let go";
}

TEST(Label, WordWrapBreaksAtSpacesToFitTheWidth) {
    struct Case {
        const char* name;
        const char* caption;
        const char* fits; // the widest line that must fit
        int lines;
    };
    // With "ab cd ef" the width fits "ab cd", so "ef" wraps and makes two lines. "extraordinarily"
    // is wider than its label but is not broken: it takes one line by itself and "x" the next.
    const Case cases[] = {
        {"two words, one a line", "alpha beta", "alpha", 2},
        {"three short words fit two on a line", "ab cd ef", "ab cd", 2},
        {"a word wider than the label", "extraordinarily x", "x", 2},
        {"a line feed", "a\nb", "a", 2},
        {"fits on one line", "ab", "ab", 1},
    };
    for (const Case& c : cases) {
        LabelWindow w;
        // Two spare pixels keep the fitting line clear of the exact limit.
        const int width = w.Width(c.fits) + 2;
        // The width is fixed before the caption arrives; with wrapping on, automatic sizing may
        // then change only the height.
        w.label->SetWidth(width);
        w.label->SetWordWrap(true);
        w.label->SetCaption(c.caption);
        const int line = w.label->Font()->Handle()->Height();
        EXPECT_EQ(w.label->Width(), width) << c.name << ": the width stays";
        EXPECT_EQ(w.label->Height(), line * c.lines) << c.name;
    }

    LabelWindow w;
    // Just wide enough for "one", so "two" starts the second line and its underlined "t" lies at x
    // = 0, one line height further down.
    w.label->SetWidth(w.Width("one") + 2);
    w.label->SetWordWrap(true);
    w.label->SetCaption("one &two");
    w.robot.Pump();
    const int line = w.label->Font()->Handle()->Height();
    const int under = w.label->Font()->Handle()->Metrics().ascent + 1;
    EXPECT_EQ(w.Ink(0, w.label->Width(), under, kFace), 0) << "no underline on the first line";
    EXPECT_EQ(w.Ink(0, w.Width("t"), line + under, kFace), w.Width("t"))
        << "the accelerator of the second line";
}

} // namespace
