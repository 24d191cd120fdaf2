/*
 * Turns a short text script into keystrokes on an EditBuffer and checks tables of such scripts.
 * PlayKeys splits the script into plain characters and <...> tokens; both end in dw::Apply or
 * InsertChar, and one ScriptResult passed along the way counts the calls that report a change.
 * RunKeyCases gives each case its own buffer and clipboard, plays the keys and compares the final
 * state. An unknown or unclosed key is reported as a test failure.
 */
#include "key_script.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "platform/winapi/virtual_keys.h"

namespace {

const std::map<std::string_view, int> kKeyNames = {
    {"L", VK_LEFT},    {"R", VK_RIGHT}, {"U", VK_UP},       {"D", VK_DOWN},
    {"Home", VK_HOME}, {"End", VK_END}, {"Del", VK_DELETE}, {"Ins", VK_INSERT},
};

void Count(ScriptResult& result, bool changed) {
    if (changed)
        ++result.changes;
}

void SendChar(dw::EditBuffer& buffer, dw::EditClipboard& clipboard, unsigned char c,
              ScriptResult& result) {
    // An editing action takes precedence over typing; a character that neither branch accepts is
    // dropped and not counted.
    if (const std::optional<dw::EditAction> action = dw::CharAction(c)) {
        Count(result, dw::Apply(buffer, *action, clipboard));
    } else if (dw::InsertsChar(c)) {
        Count(result, buffer.InsertChar(c));
    }
}

void SendToken(dw::EditBuffer& buffer, dw::EditClipboard& clipboard, std::string_view token,
               ScriptResult& result) {
    if (token == "BS")
        return SendChar(buffer, clipboard, 8, result);
    // Control characters count from '@': 'A' - '@' is 1, so ^A sends 1 and ^Z sends 26.
    if (token.size() == 2 && token[0] == '^')
        return SendChar(buffer, clipboard, static_cast<unsigned char>(token[1] - '@'), result);
    if (token.size() > 1 && token[0] == '#')
        return SendChar(buffer, clipboard,
                        static_cast<unsigned char>(std::stoi(std::string(token.substr(1)))),
                        result);
    bool shift = false;
    bool ctrl = false;
    if (token.starts_with("CS-")) {
        shift = ctrl = true;
        token.remove_prefix(3);
    } else if (token.starts_with("S-")) {
        shift = true;
        token.remove_prefix(2);
    } else if (token.starts_with("C-")) {
        ctrl = true;
        token.remove_prefix(2);
    }
    // Only the bare name is left here: <CS-L> has become "L" with both flags set. Names are
    // case-sensitive.
    const auto key = kKeyNames.find(token);
    if (key == kKeyNames.end()) {
        ADD_FAILURE() << "unknown key <" << token << ">";
        return;
    }
    if (const std::optional<dw::EditAction> action = dw::KeyAction(key->second, shift, ctrl))
        Count(result, dw::Apply(buffer, *action, clipboard));
}

} // namespace

ScriptResult PlayKeys(dw::EditBuffer& buffer, dw::EditClipboard& clipboard,
                      std::string_view script) {
    ScriptResult result;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '<') {
            SendChar(buffer, clipboard, static_cast<unsigned char>(script[i]), result);
            continue;
        }
        const size_t close = script.find('>', i);
        if (close == std::string_view::npos) {
            ADD_FAILURE() << "unclosed key in " << script;
            break;
        }
        SendToken(buffer, clipboard, script.substr(i + 1, close - i - 1), result);
        // Continues at the '>', which the loop's increment then skips. As '<' opens a token, a
        // script has to send that character by its code, <#60>.
        i = close;
    }
    return result;
}

void RunKeyCases(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        dw::EditBuffer buffer;
        buffer.SetText(c.text);
        // Must follow SetText, which puts the caret back to 0. Setting the letter case after the
        // text keeps the starting text as the case wrote it.
        buffer.SetSel(c.anchor, c.caret);
        buffer.SetMaxLength(c.max_length);
        buffer.SetCase(c.letter_case);
        buffer.SetPassword(c.password);
        buffer.SetReadOnly(c.read_only);
        StringClipboard clipboard;
        clipboard.text = c.clipboard;

        const ScriptResult result = PlayKeys(buffer, clipboard, c.keys);

        EXPECT_EQ(buffer.Text(), c.expect.text);
        EXPECT_EQ(buffer.Anchor(), c.expect.anchor) << "anchor";
        EXPECT_EQ(buffer.Caret(), c.expect.caret) << "caret";
        EXPECT_EQ(result.changes, c.expect.changes) << "changes";
        // A case that sets no expected clipboard thereby checks that the keys left it alone.
        EXPECT_EQ(clipboard.text, c.clipboard_after.value_or(c.clipboard)) << "clipboard";
    }
}
