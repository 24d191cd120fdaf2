/*
 * Checks what the program adds to the window's system menu: the items and their order, access
 * letters, greying, the format mark and what the items do when chosen. The fixture finds menus by
 * caption and reads texts and states by position, while the robot opens menus and sends keys and
 * clicks. Greying follows the moment the menu was last opened, so the tests call Look before
 * StateOf. The copying tests light cell 11, the first of row 3, so the pattern they expect has 16
 * in row 3 and zeros elsewhere.
 */
#include "tests/editor/window/main_window.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

class PatternMenu : public MainWindow {
protected:
    // FALSE asks for the window's own copy of the menu; TRUE would reset it to the system's
    // default and lose the added items.
    HMENU Menu() const { return GetSystemMenu(form->Handle(), FALSE); }
    HMENU Formats() const { return SubMenu(Menu(), "Copy &pattern as"); }
    HMENU Glyphs() const { return SubMenu(Menu(), "&Glyph"); }
    HMENU Rolls() const { return SubMenu(Menu(), "R&oll"); }
    // The caption must match whole, with its ampersand. A missing submenu is recorded as a failure
    // and gives a null handle, so the test goes on to its own checks.
    static HMENU SubMenu(HMENU menu, const std::string& caption) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            if (Text(menu, i) == caption)
                return GetSubMenu(menu, i);
        ADD_FAILURE() << "no submenu " << caption;
        return nullptr;
    }

    static std::string Text(HMENU menu, int position) {
        // Zeroed first, so that a separator, for which no text is written, reads as an empty
        // string.
        char text[64] = {};
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        return text;
    }
    // The state of the program's item of this text in the window menu, as the menu shows it.
    UINT StateOf(const std::string& text) const {
        for (int i = 0; i < GetMenuItemCount(Menu()); ++i)
            if (Text(Menu(), i) == text)
                return GetMenuState(Menu(), i, MF_BYPOSITION);
        // The failure is recorded here because the 0 returned would look like an enabled item to
        // the callers.
        ADD_FAILURE() << "no item " << text;
        return 0;
    }
    // Opens the window menu (which greys its items from the state of the moment) and closes it.
    void Look() {
        robot.OpenWindowMenu();
        ASSERT_TRUE(robot.MenuOpen());
        robot.Key(VK_ESCAPE);
        ASSERT_FALSE(robot.MenuOpen());
    }
};

TEST_F(PatternMenu, ThePatternsItemsFollowTheSystemsAfterASeparator) {
    const HMENU menu = Menu();
    const int n = GetMenuItemCount(menu);
    const std::vector<std::string> tail = {"&Close\tAlt+F4",
                                           "",
                                           "&Undo\tCtrl+Z",
                                           "Re&do\tCtrl+Y",
                                           "",
                                           "Cop&y pattern\tCtrl+Shift+C",
                                           "Copy &pattern as",
                                           "P&aste pattern\tCtrl+Shift+V",
                                           "Copy a&ll glyphs\tCtrl+Shift+A",
                                           "Paste glyp&hs\tCtrl+Shift+G",
                                           "&Glyph",
                                           "R&oll",
                                           "Pre&view\tCtrl+P"};
    const int count = static_cast<int>(tail.size());
    // Six more must come before Close: Restore, Move, Size, Minimize, Maximize and a separator.
    ASSERT_GE(n, count + 6);
    for (int i = 0; i < count; ++i) {
        // Counted from the end, so that the number of system items does not matter: with 19 items
        // in all, the 13 of the tail start at position 6.
        const int position = n - count + i;
        EXPECT_EQ(Text(menu, position), tail[i]) << "item " << position;
        const bool separator = tail[i].empty();
        EXPECT_EQ((GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) != 0, separator)
            << "item " << position;
    }
    const std::vector<std::string> formats = {"&Arduino",     "C, &hexadecimal",
                                              "C, &binary",   "&Decimal list",
                                              "&MicroPython", "Adafruit GFX &columns"};
    ASSERT_EQ(GetMenuItemCount(Formats()), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Text(Formats(), i), formats[i]) << "format " << i;
    const std::vector<std::string> glyphs = {
        "Glyph &0\tCtrl+0", "Glyph &1\tCtrl+1",    "Glyph &2\tCtrl+2",
        "Glyph &3\tCtrl+3", "Glyph &4\tCtrl+4",    "Glyph &5\tCtrl+5",
        "Glyph &6\tCtrl+6", "Glyph &7\tCtrl+7",    "",
        "&Next\tCtrl+PgDn", "&Previous\tCtrl+PgUp"};
    ASSERT_EQ(GetMenuItemCount(Glyphs()), static_cast<int>(glyphs.size()));
    for (size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_EQ(Text(Glyphs(), static_cast<int>(i)), glyphs[i]) << "glyph item " << i;
    const std::vector<std::string> rolls = {"&Up\tAlt+Up", "&Down\tAlt+Down", "&Left\tAlt+Left",
                                            "&Right\tAlt+Right"};
    ASSERT_EQ(GetMenuItemCount(Rolls()), 4);
    for (size_t i = 0; i < rolls.size(); ++i)
        EXPECT_EQ(Text(Rolls(), static_cast<int>(i)), rolls[i]) << "roll item " << i;
}

// No two items of one level share an access letter, so every letter reaches its item.
TEST_F(PatternMenu, NoTwoItemsOfALevelShareAnAccessLetter) {
    // Letters need to differ within one menu only, as a typed letter goes to the innermost open
    // menu: P opens the formats in the window menu and is Previous under Glyph.
    for (const HMENU menu : {Menu(), Formats(), Glyphs(), Rolls()}) {
        std::string letters;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            const std::string text = Text(menu, i);
            const size_t amp = text.find('&');
            if (amp == std::string::npos || amp + 1 >= text.size())
                continue;
            // Compared in lower case, since an access key works in either case.
            const char letter = static_cast<char>(std::tolower(text[amp + 1]));
            EXPECT_EQ(letters.find(letter), std::string::npos)
                << "'" << letter << "' again in " << text;
            letters += letter;
        }
        if (menu == Menu()) {
            // In menu order, with the system's r, m, s, n, x and c first. Redo answers to d,
            // because Restore has r.
            EXPECT_EQ(letters, "rmsnxcudypalhgov") << "the window menu's letters";
        }
    }
}

TEST_F(PatternMenu, ItemsAreGreyedFromTheStateWhenTheMenuOpens) {
    robot.backend().SetClipboardText("");
    Look();
    EXPECT_TRUE(StateOf("&Undo\tCtrl+Z") & MF_GRAYED) << "nothing to undo";
    EXPECT_TRUE(StateOf("Re&do\tCtrl+Y") & MF_GRAYED) << "nothing to redo";
    EXPECT_TRUE(StateOf("P&aste pattern\tCtrl+Shift+V") & MF_GRAYED) << "no text";

    Press(11);
    // Any text enables Paste pattern; whether it holds a pattern is not looked at when the menu
    // opens.
    robot.backend().SetClipboardText("anything");
    Look();
    EXPECT_FALSE(StateOf("&Undo\tCtrl+Z") & MF_GRAYED) << "after a cell press";
    EXPECT_TRUE(StateOf("Re&do\tCtrl+Y") & MF_GRAYED) << "after a cell press";
    EXPECT_FALSE(StateOf("P&aste pattern\tCtrl+Shift+V") & MF_GRAYED) << "text on the clipboard";

    robot.ChooseFromWindowMenu({"Undo"});
    EXPECT_FALSE(Lit(11)) << "undone from the menu";
    EXPECT_EQ(Dec(3)->Text(), "0");
    Look();
    EXPECT_TRUE(StateOf("&Undo\tCtrl+Z") & MF_GRAYED) << "after the undo";
    EXPECT_FALSE(StateOf("Re&do\tCtrl+Y") & MF_GRAYED) << "after the undo";

    robot.ChooseFromWindowMenu({"Redo"});
    EXPECT_TRUE(Lit(11)) << "redone from the menu";
    EXPECT_EQ(Dec(3)->Text(), "16");
    // The robot throws for an item that cannot be chosen, which shows the grey from the user's
    // side.
    EXPECT_THROW(robot.ChooseFromWindowMenu({"Redo"}), std::exception) << "greyed again";
}

TEST_F(PatternMenu, CopyAsAFormatMarksItAndCtrlShiftCUsesIt) {
    Press(11);
    // By the keys: with six formats the submenu no longer fits beside the window menu inside
    // the window, and overlaps it, so a click that opens it would land on one of its items.
    robot.OpenWindowMenu();
    // P opens the formats and H takes hexadecimal; P goes to the submenu because Copy pattern
    // answers to Y and Paste pattern to A.
    robot.Type("ph");
    const std::string hex = "const uint8_t glyph[8] = { 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, "
                            "0x00, 0x00 };\n";
    EXPECT_EQ(robot.backend().ClipboardText(), hex);

    // Emptied, so that the text checked next can come from nothing but Ctrl+Shift+C.
    robot.backend().SetClipboardText("");
    robot.Key('C', dw::kModCtrl | dw::kModShift);
    EXPECT_EQ(robot.backend().ClipboardText(), hex) << "Ctrl+Shift+C copies in the last format";

    robot.OpenWindowMenu();
    robot.Type("p");
    // The marks are read while the submenu is open, the state a user would see.
    ASSERT_TRUE(robot.MenuItem(1, "C, hexadecimal")) << "the submenu opened";
    for (int i = 0; i < 6; ++i) {
        const UINT state = GetMenuState(Formats(), i, MF_BYPOSITION);
        EXPECT_EQ((state & MF_CHECKED) != 0, i == 1) << "format " << i;
        EXPECT_EQ((state & MFT_RADIOCHECK) != 0, i == 1) << "a radio mark, format " << i;
    }
    // The first Escape closes the submenu, the second the window menu.
    robot.Key(VK_ESCAPE);
    robot.Key(VK_ESCAPE);
    EXPECT_FALSE(robot.MenuOpen());
}

// Each format of the submenu, chosen by its access letter and by a click: the clipboard gets
// the pattern in that format, the format gets the mark, and Ctrl+Shift+C copies in it.
TEST_F(PatternMenu, EachFormatChosenFromTheMenuCopiesItsTextAndTakesTheMark) {
    struct Case {
        const char* caption;
        const char* letter;
        const char* text;
    };
    // One lit cell looks different in each format: the row formats give 16 as the third number,
    // while the columns format has a byte for each of the five columns with the top row in bit 0,
    // so row 3 of the first column is 0x04.
    const Case cases[] = {
        {"Arduino", "a",
         "byte customChar[8] = {\n  B00000,\n  B00000,\n  B10000,\n  B00000,\n  B00000,\n"
         "  B00000,\n  B00000,\n  B00000\n};\n"},
        {"C, hexadecimal", "h",
         "const uint8_t glyph[8] = { 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00 };\n"},
        {"C, binary", "b",
         "const uint8_t glyph[8] = { 0b00000, 0b00000, 0b10000, 0b00000, 0b00000, 0b00000, "
         "0b00000, 0b00000 };\n"},
        {"Decimal list", "d", "0, 0, 16, 0, 0, 0, 0, 0\n"},
        {"MicroPython", "m", "bytearray([0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00])\n"},
        {"Adafruit GFX columns", "c", "0x04, 0x00, 0x00, 0x00, 0x00\n"},
    };
    Press(11);
    // Each case starts from another format, so that the mark has to move.
    const size_t n = std::size(cases);
    for (size_t k = 0; k < n; ++k) {
        const Case& c = cases[k];
        for (const bool by_click : {false, true}) {
            const std::string name =
                std::string(c.caption) + (by_click ? ", clicked" : ", by letter");
            // The format after this one, with k = 5 wrapping round to 0. The call also writes to
            // the clipboard, which is why it is emptied next.
            form->CopyPatternAs(pattern::kTextFormats[(k + 1) % n]);
            robot.backend().SetClipboardText("");
            robot.OpenWindowMenu();
            robot.Type("p");
            ASSERT_TRUE(robot.MenuItem(1, c.caption)) << name << ": the submenu opened";
            if (by_click) {
                const std::optional<TRect> item = robot.MenuItem(1, c.caption);
                ASSERT_TRUE(item) << name;
                // The submenu was opened by its letter in both runs, so the click falls on an item
                // and never has to open one.
                robot.Click({(item->Left + item->Right) / 2, (item->Top + item->Bottom) / 2});
            } else {
                robot.Type(c.letter);
            }
            EXPECT_FALSE(robot.MenuOpen()) << name;
            EXPECT_EQ(robot.backend().ClipboardText(), c.text) << name;

            robot.backend().SetClipboardText("");
            robot.Key('C', dw::kModCtrl | dw::kModShift);
            EXPECT_EQ(robot.backend().ClipboardText(), c.text) << name << ": Ctrl+Shift+C";
            // Opened anew, because choosing a format closed the menu; one mark is expected, at
            // index k.
            robot.OpenWindowMenu();
            robot.Type("p");
            for (size_t i = 0; i < n; ++i)
                EXPECT_EQ((GetMenuState(Formats(), static_cast<UINT>(i), MF_BYPOSITION) &
                           MF_CHECKED) != 0,
                          i == k)
                    << name << ": the mark on format " << i;
            robot.Key(VK_ESCAPE);
            robot.Key(VK_ESCAPE);
        }
    }
    EXPECT_FALSE(form->CanRedoPattern()) << "copying is no step";
}

TEST_F(PatternMenu, CopyPatternCopiesInTheMarkedFormat) {
    Press(11);
    robot.ChooseFromWindowMenu({"Copy pattern"});
    EXPECT_EQ(robot.backend().ClipboardText(),
              "byte customChar[8] = {\n  B00000,\n  B00000,\n  B10000,\n  B00000,\n  B00000,\n"
              "  B00000,\n  B00000,\n  B00000\n};\n")
        << "Arduino at first";
    // CopyPatternAs also sets the mark, so Copy pattern must follow it.
    form->CopyPatternAs(pattern::TextFormat::DecimalList);
    robot.backend().SetClipboardText("");
    robot.ChooseFromWindowMenu({"Copy pattern"});
    EXPECT_EQ(robot.backend().ClipboardText(), "0, 0, 16, 0, 0, 0, 0, 0\n") << "the marked one";
    robot.backend().SetClipboardText("");
    robot.OpenWindowMenu();
    robot.Type("y");
    EXPECT_FALSE(robot.MenuOpen()) << "Y is its access letter";
    EXPECT_EQ(robot.backend().ClipboardText(), "0, 0, 16, 0, 0, 0, 0, 0\n") << "chosen by Y";
    EXPECT_FALSE(form->CanRedoPattern()) << "copying is no step";
}

TEST_F(PatternMenu, AltSpaceThenRRestoresAMaximisedWindowWithSomethingToRedo) {
    Press(11);
    // The undo leaves something to redo, so Redo is enabled and would answer if it shared the
    // letter R with Restore.
    robot.Key('Z', dw::kModCtrl);
    ASSERT_TRUE(form->CanRedoPattern());
    // Restore is greyed while the window has its normal size, so the window is maximised to give R
    // an item to choose.
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    robot.Pump();
    ASSERT_TRUE(IsZoomed(form->Handle()));
    robot.Key(VK_SPACE, dw::kModAlt);
    ASSERT_TRUE(robot.MenuOpen());
    robot.Type("r");
    EXPECT_FALSE(robot.MenuOpen());
    EXPECT_FALSE(IsZoomed(form->Handle())) << "restored";
    EXPECT_TRUE(form->CanRedoPattern()) << "not redone";
    EXPECT_FALSE(Lit(11));

    robot.Key(VK_SPACE, dw::kModAlt);
    robot.Type("d");
    EXPECT_TRUE(Lit(11)) << "D redoes";
}

TEST_F(PatternMenu, PastePatternFromTheMenuIsOneStep) {
    robot.backend().SetClipboardText("{0x0E, 0x1B, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F}");
    robot.ChooseFromWindowMenu({"Paste pattern"});
    // The same eight numbers in decimal: 0x0E is 14, 0x1B is 27, 0x11 is 17 and 0x1F is 31.
    const int battery[8] = {14, 27, 17, 17, 17, 17, 17, 31};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(Dec(row)->Value(), battery[row - 1]) << "row " << row;
    ExpectInvariant("pasted from the menu");
    // One Ctrl+Z must clear all eight rows, which it would not if each row were its own step.
    robot.Key('Z', dw::kModCtrl);
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(Dec(row)->Value(), 0) << "undone, row " << row;
}

} // namespace
