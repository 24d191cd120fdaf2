/*
 * Checks the Windows clipboard calls against a headless desktop that holds UTF-8 text and counts
 * the fetches made from it. A window opens the clipboard, text is read or set as memory blocks,
 * and closing frees the block the clipboard holds. A fetched block serves later requests for its
 * format until the close or until another format is asked for, and the finding that there is no
 * text is kept in the same way. Text that is set reaches the desktop at once, whereas an emptying
 * reaches it on the close.
 */
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/winapi/clipboard_calls.h"
#include "platform/winapi/window.h"
#include "tests/support/robot.h"

namespace dw::test {
namespace {

class ClipboardCalls : public ::testing::Test {
protected:
    HeadlessBackend& desktop() { return robot.backend(); }

    // The bytes of a block, all of them.
    static std::string Bytes(HANDLE block) {
        // A missing block gives a marker text, so a comparison fails with something readable
        // instead of reading through null. The size comes from GlobalSize, which means the closing
        // NUL is part of the result and has to be in the expected string.
        const auto* bytes = static_cast<const char*>(GlobalLock(block));
        if (bytes == nullptr)
            return "<no block>";
        std::string out(bytes, GlobalSize(block));
        GlobalUnlock(block);
        return out;
    }
    static HGLOBAL Block(const std::string& bytes) {
        // The block has exactly the bytes given, so a caller that wants a closing NUL includes it
        // in the string.
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        return block;
    }

    // Declared before the windows because members are made in order: the robot brings the window
    // system that CreateWindowExA needs.
    Robot robot;
    // Two windows to open the clipboard with.
    const HWND one = CreateWindowExA(0, "Test", "one", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                     DefWindowProcA);
    const HWND two = CreateWindowExA(0, "Test", "two", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                     DefWindowProcA);
};

TEST_F(ClipboardCalls, OneOpenerAtATime) {
    EXPECT_FALSE(CloseClipboard()) << "not open";
    EXPECT_FALSE(EmptyClipboard()) << "not open";
    desktop().SetClipboardText("text");
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "not open";
    const HGLOBAL block = Block("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr) << "not open";
    // GlobalFree returns null when it frees and the handle itself when it fails, so null here
    // proves that the refused block was still the test's own.
    EXPECT_EQ(GlobalFree(block), nullptr) << "a refused block stays the caller's";
    EXPECT_EQ(desktop().ClipboardText(), "text") << "nothing reached the desktop";

    ASSERT_TRUE(OpenClipboard(one));
    EXPECT_FALSE(OpenClipboard(two)) << "another window has it open";
    EXPECT_FALSE(OpenClipboard(nullptr)) << "so has no window";
    EXPECT_TRUE(OpenClipboard(one)) << "the opener may open it again";
    EXPECT_TRUE(CloseClipboard()) << "one close closes it";
    EXPECT_FALSE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(two)) << "free for the next";
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardCalls, TheTextFetchedBelongsToTheClipboardUntilItCloses) {
    // The first three bytes are a minus sign, U+2212, which Windows-1252 lacks, so it becomes '?';
    // the last two are an e with acute, which becomes the one byte E9. The literal is split
    // because a hex escape would otherwise take in the digit 5.
    desktop().SetClipboardText("\xE2\x88\x92"
                               "5 caf\xC3\xA9");
    ASSERT_TRUE(OpenClipboard(one));
    const int fetches = desktop().ClipboardFetches();
    const HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Bytes(data), std::string("?5 caf\xE9") + '\0')
        << "8-bit, '?' for what it lacks, ended by a NUL";
    EXPECT_EQ(GetClipboardData(99), nullptr) << "text is the one format";

    desktop().SetClipboardText("changed meanwhile");
    EXPECT_EQ(GetClipboardData(CF_TEXT), data) << "the same block while open";
    EXPECT_EQ(desktop().ClipboardFetches(), fetches + 1) << "fetched once";
    EXPECT_EQ(GlobalFree(data), data) << "not the caller's to free";
    EXPECT_EQ(Bytes(data), std::string("?5 caf\xE9") + '\0') << "still valid";

    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GlobalLock(data), nullptr) << "freed with the close";
    EXPECT_EQ(GlobalSize(data), 0u);

    // Five bytes go in, but the NUL in third place ends the text, so the block holds a, b and the
    // NUL: three bytes.
    desktop().SetClipboardText(std::string("ab\0cd", 5));
    ASSERT_TRUE(OpenClipboard(one));
    EXPECT_EQ(Bytes(GetClipboardData(CF_TEXT)), std::string("ab\0", 3)) << "up to a NUL";
    EXPECT_TRUE(CloseClipboard());

    desktop().SetClipboardText("");
    ASSERT_TRUE(OpenClipboard(one));
    const int before_empty = desktop().ClipboardFetches();
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "no text";
    desktop().SetClipboardText("arrived meanwhile");
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "still none while open";
    EXPECT_EQ(desktop().ClipboardFetches(), before_empty + 1) << "no text is fetched once too";
    EXPECT_TRUE(CloseClipboard());

    desktop().SetClipboardText(std::string("\0cd", 3));
    ASSERT_TRUE(OpenClipboard(one));
    const int before_nul = desktop().ClipboardFetches();
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "nothing before the NUL";
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(desktop().ClipboardFetches(), before_nul + 1) << "fetched once";
    EXPECT_TRUE(CloseClipboard());
    // Closing forgets that there was no text, so this opening asks the desktop again and the count
    // goes from one to two above its start.
    ASSERT_TRUE(OpenClipboard(one));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(desktop().ClipboardFetches(), before_nul + 2) << "once per opening";
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardCalls, TheUtf8FormatIsTheDesktopsTextAsItIs) {
    const std::string utf8 = "\xE2\x88\x92"
                             "5 caf\xC3\xA9";
    desktop().SetClipboardText(utf8);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UTF8TEXT));
    ASSERT_TRUE(OpenClipboard(one));
    const int fetches = desktop().ClipboardFetches();
    const HANDLE data = GetClipboardData(CF_UTF8TEXT);
    EXPECT_EQ(Bytes(data), utf8 + '\0') << "unconverted, ended by a NUL";
    EXPECT_EQ(GetClipboardData(CF_UTF8TEXT), data) << "the same block while open";
    EXPECT_EQ(desktop().ClipboardFetches(), fetches + 1) << "fetched once";
    // One fetched block is held at a time, so asking for CF_TEXT frees the CF_UTF8TEXT block and
    // its handle can no longer be locked.
    EXPECT_EQ(Bytes(GetClipboardData(CF_TEXT)), std::string("?5 caf\xE9") + '\0')
        << "the other format is fetched and converted";
    EXPECT_EQ(GlobalLock(data), nullptr) << "the UTF-8 block was dropped for it";
    EXPECT_TRUE(CloseClipboard());

    desktop().SetClipboardText("");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UTF8TEXT));
    ASSERT_TRUE(OpenClipboard(one));
    EXPECT_EQ(GetClipboardData(CF_UTF8TEXT), nullptr) << "no text";
    EXPECT_TRUE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(one));
    ASSERT_TRUE(EmptyClipboard());
    const HGLOBAL block = Block(std::string("set\0", 4));
    ASSERT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_EQ(GetClipboardData(CF_TEXT), block) << "what was set";
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardCalls, TheTextSetGoesOutAsUtf8AndBelongsToTheClipboard) {
    desktop().SetClipboardText("before");
    ASSERT_TRUE(OpenClipboard(one));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(desktop().ClipboardText(), "before") << "emptied on closing, not before";
    // Nine bytes: b, E9, 80, the NUL and the five letters of after. E9 becomes C3 A9 and 80, the
    // euro sign in Windows-1252, becomes E2 82 AC; what follows the NUL is not sent.
    const HGLOBAL block = Block(std::string("b\xE9\x80\0after", 9));
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_EQ(desktop().ClipboardText(), "b\xC3\xA9\xE2\x82\xAC") << "UTF-8, up to the NUL";
    EXPECT_EQ(GlobalFree(block), block) << "the clipboard's now";
    EXPECT_EQ(GetClipboardData(CF_TEXT), block) << "what it holds is what was set";
    const int fetches = desktop().ClipboardFetches();
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(desktop().ClipboardFetches(), fetches) << "not fetched back";
    EXPECT_EQ(GlobalLock(block), nullptr) << "freed with the close";
    EXPECT_EQ(desktop().ClipboardText(), "b\xC3\xA9\xE2\x82\xAC") << "the set text stays";

    ASSERT_TRUE(OpenClipboard(one));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "emptied";
    // Nothing was set since the emptying, so this close is what clears the desktop's text.
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(desktop().ClipboardText(), "") << "an emptied clipboard empties the desktop's";
}

TEST_F(ClipboardCalls, AskingForTextFetchesNone) {
    const int fetches = desktop().ClipboardFetches();
    desktop().SetClipboardText("a large text");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "open or not";
    EXPECT_FALSE(IsClipboardFormatAvailable(99));
    desktop().SetClipboardText("");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(desktop().ClipboardFetches(), fetches);
}

TEST_F(ClipboardCalls, ARefusedTextThrowsItsMessageAndHoldsNothing) {
    desktop().SetClipboardText("too large");
    desktop().SetClipboardFailure("The text on the clipboard is too large to paste.");
    ASSERT_TRUE(OpenClipboard(one));
    try {
        GetClipboardData(CF_TEXT);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The text on the clipboard is too large to paste.");
    }
    desktop().SetClipboardFailure(std::nullopt);
    // The clipboard stayed open through the throw, and a refusal is not remembered the way an
    // absent text is, so asking again without reopening fetches the text.
    const HANDLE data = GetClipboardData(CF_TEXT);
    EXPECT_EQ(Bytes(data), std::string("too large") + '\0') << "asked again, it comes";
    EXPECT_TRUE(CloseClipboard());
}

// Without the fixture there is no Robot and hence no window system. GlobalAlloc fails too, which
// is why SetClipboardData is given null for its block.
TEST(ClipboardCallsWithoutWindowSystem, AllFail) {
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_FALSE(CloseClipboard());
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 4), nullptr);
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
}

} // namespace
} // namespace dw::test
