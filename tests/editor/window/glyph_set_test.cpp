/*
 * Drives the form's eight glyphs through keys, menu letters and the clipboard, and reads the
 * result back from the rows on show. The form shows one current glyph at a time, so a test chooses
 * a glyph before checking its rows. Choosing is not an undo step, yet undo and redo work on one
 * history shared by the glyphs and may themselves change which glyph is current. The marked text
 * format is state too: it decides how later copies are written and how pastes are read. Steps
 * inside a test build on each other, so their order matters.
 */
#include "tests/editor/window/main_window.h"

#include <array>
#include <string>
#include <vector>

#include "platform/winapi/menu_calls.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

using Values = std::array<int, 8>;

constexpr unsigned kCtrl = dw::kModCtrl;
constexpr unsigned kCtrlShift = dw::kModCtrl | dw::kModShift;
constexpr unsigned kAlt = dw::kModAlt;
// The decimal reading of the hex rows 0x0E, 0x1B, five times 0x11 and 0x1F that the paste test
// puts in glyph 1; the two must change together.
constexpr Values kBattery = {14, 27, 17, 17, 17, 17, 17, 31};

// The eight glyphs through the real window: choosing, undo across them, roll, the set's copy
// and paste, and the menu's mark.
class GlyphSet : public MainWindow {
protected:
    // A digit key's code equals its character code, so '0' + 3 is the key 3. The argument has to
    // be 0 to 7 for a glyph to be chosen.
    void Choose(int glyph) { robot.Key('0' + glyph, kCtrl); }
    // Finds the submenu by its text, ampersand included, so it does not depend on the item's
    // position in the window menu. FALSE asks for the window's own menu as it stands instead of
    // resetting it.
    HMENU GlyphMenu() const {
        const HMENU menu = GetSystemMenu(form->Handle(), FALSE);
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
            if (std::string(text) == "&Glyph")
                return GetSubMenu(menu, i);
        }
        return nullptr;
    }
};

// Edits one glyph in three ways (a cell, typing, pasting), leaves it and returns. The values 100
// and -5 do not fit in five cells, so they would be lost if a glyph were stored as its lit cells.
TEST_F(GlyphSet, ChoosingKeepsEachGlyphsValuesExactly) {
    EXPECT_EQ(form->CurrentGlyph(), 0) << "at start-up";
    Choose(3);
    EXPECT_EQ(form->CurrentGlyph(), 3);
    ExpectRows({}, "glyph 3 at first");
    Press(1);
    TypeInto(Dec(2), "100");
    PasteInto(Dec(5), "-5");
    const Values drawn = {16, 100, 0, 0, -5, 0, 0, 0};
    ASSERT_EQ(Read(), drawn);
    // Taken after the edits and compared after two choices, to show that choosing leaves the undo
    // state alone.
    const bool could_undo = form->CanUndoPattern();

    Choose(0);
    EXPECT_EQ(form->CurrentGlyph(), 0);
    ExpectRows({}, "glyph 0 as it was");
    Choose(3);
    EXPECT_EQ(Read(), drawn) << "values above 31 and negative ones come back exactly";
    ExpectRows(drawn, "glyph 3 again, all three edits of every row");
    EXPECT_EQ(form->CanUndoPattern(), could_undo);
    EXPECT_FALSE(form->CanRedoPattern()) << "choosing is no step";
    EXPECT_EQ(robot.backend().Title(), "Dotwright") << "and changes no caption";
    EXPECT_EQ(form->Caption(), "Dotwright");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GlyphSet, NextAndPreviousWrapAround) {
    const struct {
        int key;
        int after;
    } steps[] = {{VK_PRIOR, 7}, {VK_PRIOR, 6}, {VK_NEXT, 7}, {VK_NEXT, 0}, {VK_NEXT, 1}};
    // Each step starts where the last one ended, beginning at glyph 0: back to 7 and 6, then
    // forward through 7 and 0 to 1. Both directions so cross the seam between 7 and 0.
    for (const auto& s : steps) {
        robot.Key(s.key, kCtrl);
        EXPECT_EQ(form->CurrentGlyph(), s.after) << (s.key == VK_NEXT ? "Ctrl+PgDn" : "Ctrl+PgUp");
    }
    // Starting from glyph 7, a digit taken modulo eight would show up as a move to 0 or 1.
    robot.Key('7', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 7);
    robot.Key('8', kCtrl);
    robot.Key('9', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 7) << "Ctrl+8 and Ctrl+9 are no glyph's keys";
}

TEST_F(GlyphSet, UndoOfAStepOfAnotherGlyphMakesThatGlyphCurrentFirst) {
    Choose(3);
    Press(11);
    Choose(5);
    Press(40);
    // Glyph 6 has no step of its own, so each undo below has to switch glyphs before it changes
    // rows.
    Choose(6);
    robot.Key('Z', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 5) << "the newest step was glyph 5's";
    ExpectRows({}, "glyph 5 undone");
    robot.Key('Z', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 3) << "then glyph 3's";
    ExpectRows({}, "glyph 3 undone");
    // Choosing between undo and redo must not drop the steps waiting to be redone.
    Choose(0);
    robot.Key('Y', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 3) << "redo goes back to glyph 3";
    // Cells count from 1, five to a row: cell 11 is the first of row 3, whose leftmost bit is 16.
    // Cell 40 is the last of row 8, which gives 1.
    ExpectRows({0, 0, 16, 0, 0, 0, 0, 0}, "glyph 3 redone");
    robot.Key('Y', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 5);
    ExpectRows({0, 0, 0, 0, 0, 0, 0, 1}, "glyph 5 redone");
    Choose(3);
    ExpectRows({0, 0, 16, 0, 0, 0, 0, 0}, "glyph 3 kept its redone press");
}

TEST_F(GlyphSet, EachRollMovesThePatternByOneCellAndIsOneStep) {
    struct Case {
        const char* name;
        int key;
        Values after;
    };
    const Values start = {1, 2, 4, 8, 16, 3, 24, 17};
    // Up and Down carry the end row round to the other end; Left and Right carry a bit round
    // within five. For example 24 is 11000, so Left gives 10001 = 17 and Right gives 01100 = 12.
    const Case cases[] = {
        {"Alt+Up", VK_UP, {2, 4, 8, 16, 3, 24, 17, 1}},
        {"Alt+Down", VK_DOWN, {17, 1, 2, 4, 8, 16, 3, 24}},
        {"Alt+Left", VK_LEFT, {2, 4, 8, 16, 1, 6, 17, 3}},
        {"Alt+Right", VK_RIGHT, {16, 1, 2, 4, 8, 17, 12, 24}},
    };
    PastePatternText("1 2 4 8 16 3 24 17");
    ASSERT_EQ(Read(), start);
    // The undo at the end of each pass restores the start pattern, so the four expectations are
    // independent of their order.
    for (const Case& c : cases) {
        robot.Key(c.key, kAlt);
        ExpectRows(c.after, c.name);
        robot.Key('Z', kCtrl);
        ExpectRows(start, std::string(c.name) + " undone in one step");
    }

    // Five columns and eight rows make a full turn. The pattern comes back whole because its
    // values all lie within 0 to 31.
    for (int i = 0; i < 5; ++i)
        robot.Key(VK_LEFT, kAlt);
    ExpectRows(start, "five left rolls");
    for (int i = 0; i < 8; ++i)
        robot.Key(VK_UP, kAlt);
    ExpectRows(start, "eight up rolls");
    robot.Key(VK_RIGHT, kAlt);
    robot.Key(VK_LEFT, kAlt);
    ExpectRows(start, "right then left");

    // Up and Down move whole values, as Flip does; Left and Right take the low five bits.
    TypeInto(Dec(1), "100");
    PasteInto(Dec(2), "-5");
    robot.Key(VK_DOWN, kAlt);
    ExpectRows({17, 100, -5, 4, 8, 16, 3, 24}, "Alt+Down with 100 and -5");
    // The low five bits of 100 are 00100, which roll to 01000 = 8; those of -5 are 11011, which
    // roll to 10111 = 23.
    robot.Key(VK_LEFT, kAlt);
    ExpectRows({3, 8, 23, 8, 16, 1, 6, 17}, "Alt+Left drops the bits above five");
    robot.ChooseFromWindowMenu({"Roll", "Up"});
    ExpectRows({8, 23, 8, 16, 1, 6, 17, 3}, "Roll, Up from the menu");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GlyphSet, CopyAllGlyphsCopiesUpToTheLastThatIsNotEmpty) {
    robot.Key('A', kCtrlShift);
    EXPECT_EQ(robot.backend().ClipboardText(),
              "byte customChars[1][8] = {\n"
              "  { B00000, B00000, B00000, B00000, B00000, B00000, B00000, B00000 }\n};\n")
        << "glyph 0 at least";
    Press(1);
    // Glyph 1 stays empty but lies before the last filled one, so it is still written; otherwise
    // glyph 2 would move to index 1.
    Choose(2);
    PastePatternText("{0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F}");
    robot.Key('A', kCtrlShift);
    EXPECT_EQ(robot.backend().ClipboardText(),
              "byte customChars[3][8] = {\n"
              "  { B10000, B00000, B00000, B00000, B00000, B00000, B00000, B00000 },\n"
              "  { B00000, B00000, B00000, B00000, B00000, B00000, B00000, B00000 },\n"
              "  { B01110, B11011, B10001, B10001, B10001, B10001, B10001, B11111 }\n};\n");
    // This copies the current glyph and also marks the decimal format, which the menu command then
    // uses for the whole set.
    form->CopyPatternAs(pattern::TextFormat::DecimalList);
    robot.ChooseFromWindowMenu({"Copy all glyphs"});
    EXPECT_EQ(robot.backend().ClipboardText(),
              "16, 0, 0, 0, 0, 0, 0, 0\n0, 0, 0, 0, 0, 0, 0, 0\n14, 27, 17, 17, 17, 17, 17, 31\n")
        << "in the marked format";
    EXPECT_EQ(form->CurrentGlyph(), 2) << "copying chooses nothing";
}

TEST_F(GlyphSet, PasteGlyphsIsOneStepThatOneUndoTakesBack) {
    Choose(2);
    Press(1);
    // Glyph 2 comes right after the two pasted ones and glyph 6 further on; both hold a press, so
    // the paste has something to clear in each.
    Choose(6);
    Press(40);
    Choose(5);
    robot.backend().SetClipboardText("byte customChars[2][8] = {\n"
                                     "  { 1, 2, 3, 4, 5, 6, 7, 8 },\n"
                                     "  { 0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F }\n};\n");
    robot.Key('G', kCtrlShift);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form->CurrentGlyph(), 0) << "glyph 0 becomes current";
    ExpectRows({1, 2, 3, 4, 5, 6, 7, 8}, "glyph 0 pasted");
    Choose(1);
    ExpectRows(kBattery, "glyph 1 pasted");
    for (const int emptied : {2, 6}) {
        Choose(emptied);
        ExpectRows({}, "a glyph after the last pasted is empty");
    }

    // Glyph 6 is current here, yet the undo returns to 5, the glyph that was current when the
    // paste was made.
    robot.Key('Z', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 5) << "one undo: the glyph that was current";
    ExpectRows({}, "glyph 5 as it was");
    Choose(2);
    ExpectRows({16, 0, 0, 0, 0, 0, 0, 0}, "glyph 2 as it was");
    Choose(6);
    ExpectRows({0, 0, 0, 0, 0, 0, 0, 1}, "glyph 6 as it was");
    Choose(0);
    ExpectRows({}, "glyph 0 as it was");

    const size_t boxes = Boxes().size();
    robot.backend().SetClipboardText("no glyph here");
    robot.ChooseFromWindowMenu({"Paste glyphs"});
    ASSERT_EQ(Boxes().size(), boxes + 1);
    EXPECT_EQ(Boxes().back().text, "The clipboard holds no pattern: 8 numbers from 0 to 255 were "
                                   "expected, no number was found.");
    robot.backend().SetClipboardText("");
    robot.Key('G', kCtrlShift);
    ASSERT_EQ(Boxes().size(), boxes + 2);
    EXPECT_EQ(Boxes().back().text, "The clipboard holds no text.");
    EXPECT_THROW(robot.ChooseFromWindowMenu({"Paste glyphs"}), std::exception)
        << "greyed with no text";
    EXPECT_EQ(form->CurrentGlyph(), 0) << "a refusal changes nothing";
    robot.Key(VK_ESCAPE);
    // The redo still works after the refused pastes, so a refusal neither adds a step nor clears
    // those waiting.
    robot.Key('Y', kCtrl);
    EXPECT_EQ(form->CurrentGlyph(), 0) << "the paste redone, still one step";
    ExpectRows({1, 2, 3, 4, 5, 6, 7, 8}, "glyph 0 pasted again");
    Choose(2);
    ExpectRows({}, "glyph 2 emptied again");
}

TEST_F(GlyphSet, WithTheColumnsFormatMarkedPastesReadColumns) {
    robot.OpenWindowMenu();
    robot.Type("pc");
    EXPECT_EQ(form->LastPatternFormat(), pattern::TextFormat::AdafruitColumns);
    EXPECT_EQ(robot.backend().ClipboardText(), "0x00, 0x00, 0x00, 0x00, 0x00\n");
    // A glyph in this format takes five numbers, so the first line alone fills the current glyph
    // and the second is left over.
    PastePatternText(
        "static const unsigned char font[] = {\n"
        "  0x3E, 0x51, 0x49, 0x45, 0x3E, // 0\n  0x00, 0x42, 0x7F, 0x40, 0x00, // 1\n};");
    // Each byte is a column from left to right, with bit 0 in the top row. Bit 0 is set in 0x51,
    // 0x49 and 0x45 only, so the top row is 01110 = 14.
    ExpectRows({14, 17, 19, 21, 25, 17, 14, 0}, "the font's digit 0, read as columns");
    robot.Key('C', kCtrlShift);
    EXPECT_EQ(robot.backend().ClipboardText(), "0x3E, 0x51, 0x49, 0x45, 0x3E\n");

    robot.backend().SetClipboardText(
        "  0x3E, 0x51, 0x49, 0x45, 0x3E,\n  0x00, 0x42, 0x7F, 0x40, 0x00,\n");
    // The ten numbers are split by fives, which puts the second line in glyph 1. Its second row
    // takes bit 1, set in 0x42 and 0x7F: 01100 = 12.
    robot.Key('G', kCtrlShift);
    Choose(1);
    ExpectRows({4, 12, 4, 4, 4, 4, 14, 0}, "the font's digit 1 in glyph 1");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GlyphSet, TheGlyphMenusRadioMarkFollowsTheCurrentGlyph) {
    for (const int current : {0, 4, 7}) {
        Choose(current);
        robot.OpenWindowMenu();
        robot.Type("g");
        ASSERT_TRUE(robot.MenuItem(1, "Glyph 0")) << "the Glyph submenu opened";
        // The first eight positions of the submenu are the glyphs in order, so a position equals a
        // glyph number. The marks are read while the menu is open.
        for (int i = 0; i < 8; ++i) {
            const UINT state = GetMenuState(GlyphMenu(), i, MF_BYPOSITION);
            EXPECT_EQ((state & MF_CHECKED) != 0, i == current) << "glyph " << i;
            EXPECT_EQ((state & MFT_RADIOCHECK) != 0, i == current) << "glyph " << i;
        }
        // Next moves on from the glyph just marked, so the pass with 7 also covers the wrap to 0.
        robot.Type("n");
        EXPECT_FALSE(robot.MenuOpen());
        EXPECT_EQ(form->CurrentGlyph(), (current + 1) % 8) << "Next from the menu";
    }
    robot.OpenWindowMenu();
    robot.Type("g3");
    EXPECT_EQ(form->CurrentGlyph(), 3) << "Glyph 3 by its letter";
}

} // namespace
