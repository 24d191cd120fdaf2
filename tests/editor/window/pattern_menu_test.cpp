#include "tests/editor/window/main_window.h"

#include <string>
#include <vector>

#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"

namespace {

class PatternMenu : public MainWindow {
protected:
    HMENU Menu() const { return GetSystemMenu(form->Handle(), FALSE); }
    HMENU Formats() const { return GetSubMenu(Menu(), GetMenuItemCount(Menu()) - 2); }

    static std::string Text(HMENU menu, int position) {
        char text[64] = {};
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        return text;
    }
    // The state of the program's item of this text in the window menu, as the menu shows it.
    UINT StateOf(const std::string& text) const {
        for (int i = 0; i < GetMenuItemCount(Menu()); ++i)
            if (Text(Menu(), i) == text)
                return GetMenuState(Menu(), i, MF_BYPOSITION);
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
    ASSERT_GE(n, 14);
    const std::vector<std::string> tail = {"&Close\tAlt+F4",
                                           "",
                                           "&Undo\tCtrl+Z",
                                           "Re&do\tCtrl+Y",
                                           "",
                                           "Cop&y pattern\tCtrl+Shift+C",
                                           "Copy &pattern as",
                                           "P&aste pattern\tCtrl+Shift+V"};
    for (int i = 0; i < 8; ++i) {
        const int position = n - 8 + i;
        EXPECT_EQ(Text(menu, position), tail[i]) << "item " << position;
        const bool separator = tail[i].empty();
        EXPECT_EQ((GetMenuState(menu, position, MF_BYPOSITION) & MF_SEPARATOR) != 0, separator)
            << "item " << position;
    }
    const std::vector<std::string> formats = {"&Arduino", "C, &hexadecimal", "C, &binary",
                                              "&Decimal list", "&MicroPython"};
    ASSERT_EQ(GetMenuItemCount(Formats()), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(Formats(), i), formats[i]) << "format " << i;
}

TEST_F(PatternMenu, ItemsAreGreyedFromTheStateWhenTheMenuOpens) {
    robot.backend().SetClipboardText("");
    Look();
    EXPECT_TRUE(StateOf("&Undo\tCtrl+Z") & MF_GRAYED) << "nothing to undo";
    EXPECT_TRUE(StateOf("Re&do\tCtrl+Y") & MF_GRAYED) << "nothing to redo";
    EXPECT_TRUE(StateOf("P&aste pattern\tCtrl+Shift+V") & MF_GRAYED) << "no text";

    Press(11);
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
    EXPECT_THROW(robot.ChooseFromWindowMenu({"Redo"}), std::exception) << "greyed again";
}

TEST_F(PatternMenu, CopyAsAFormatMarksItAndCtrlShiftCUsesIt) {
    Press(11);
    robot.ChooseFromWindowMenu({"Copy pattern as", "C, hexadecimal"});
    const std::string hex = "const uint8_t glyph[8] = { 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, "
                            "0x00, 0x00 };\n";
    EXPECT_EQ(robot.backend().ClipboardText(), hex);

    robot.backend().SetClipboardText("");
    robot.Key('C', dw::kModCtrl | dw::kModShift);
    EXPECT_EQ(robot.backend().ClipboardText(), hex) << "Ctrl+Shift+C copies in the last format";

    robot.OpenWindowMenu();
    const std::optional<TRect> item = robot.MenuItem(0, "Copy pattern as");
    ASSERT_TRUE(item);
    robot.Click(TPoint{(item->Left + item->Right) / 2, (item->Top + item->Bottom) / 2});
    ASSERT_TRUE(robot.MenuItem(1, "C, hexadecimal")) << "the submenu opened";
    for (int i = 0; i < 5; ++i) {
        const UINT state = GetMenuState(Formats(), i, MF_BYPOSITION);
        EXPECT_EQ((state & MF_CHECKED) != 0, i == 1) << "format " << i;
        EXPECT_EQ((state & MFT_RADIOCHECK) != 0, i == 1) << "a radio mark, format " << i;
    }
    robot.Key(VK_ESCAPE);
    robot.Key(VK_ESCAPE);
    EXPECT_FALSE(robot.MenuOpen());
}

TEST_F(PatternMenu, CopyPatternCopiesInTheMarkedFormat) {
    Press(11);
    robot.ChooseFromWindowMenu({"Copy pattern"});
    EXPECT_EQ(robot.backend().ClipboardText(),
              "byte customChar[8] = {\n  B00000,\n  B00000,\n  B10000,\n  B00000,\n  B00000,\n"
              "  B00000,\n  B00000,\n  B00000\n};\n")
        << "Arduino at first";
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
    robot.Key('Z', dw::kModCtrl);
    ASSERT_TRUE(form->CanRedoPattern());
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
    const int battery[8] = {14, 27, 17, 17, 17, 17, 17, 31};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(Dec(row)->Value(), battery[row - 1]) << "row " << row;
    ExpectInvariant("pasted from the menu");
    robot.Key('Z', dw::kModCtrl);
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(Dec(row)->Value(), 0) << "undone, row " << row;
}

} // namespace
