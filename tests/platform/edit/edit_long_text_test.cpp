#include "tests/platform/edit/edit_fixture.h"

#include <string>
#include <vector>

#include "platform/controls/edit_painter.h"

namespace {

// Narrow and wide characters, so a width off by a block shows.
std::string Filler(size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += "iWmi.l"[i % 6];
    return text;
}

// EM_POSFROMCHAR reports 16 bits of a place: the places compare as that many.
uint16_t Sixteen(int x) {
    return static_cast<uint16_t>(x);
}

int Differences(const dw::Raster& a, const dw::Raster& b) {
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differ += a.Pixel(x, y) != b.Pixel(x, y);
    return differ;
}

} // namespace

// A long text is measured in blocks that later measures of the same text start from: after every
// kind of change, the places of its characters are what measuring the text afresh gives.
TEST_F(EditFixture, LongTextPlacesCharactersAsAFreshMeasure) {
    Show();
    dw::EditPainter fresh;
    fresh.SetFont(edit->Font()->Handle());
    struct Step {
        const char* name;
        std::string script;
    };
    const std::vector<Step> steps = {
        {"set and sent to the end", "<End>"},    {"typed in the first block", "<Home><R><R>W"},
        {"deleted in the first block", "<Del>"}, {"taken back", "<C-Z>"},
        {"typed at the end", "<End>WW"},         {"erased at the end", "<BS>"},
    };
    edit->SetText(Filler(30000));
    for (const Step& s : steps) {
        Play(s.script);
        const std::string text = edit->Text();
        const int origin = CharPos(*edit, 0).x;
        for (const int index : {1, 4095, 4096, 4097, 8192, 20000, static_cast<int>(text.size())})
            EXPECT_EQ(
                Sixteen(CharPos(*edit, index).x - origin),
                Sixteen(fresh.Width(std::string_view(text).substr(0, static_cast<size_t>(index)))))
                << s.name << ", character " << index;
    }
    edit->SetPasswordChar('*');
    const int origin = CharPos(*edit, 0).x;
    EXPECT_EQ(Sixteen(CharPos(*edit, 9000).x - origin), Sixteen(9000 * fresh.Width("*")))
        << "masked, the text is measured as the mask characters";
}

// Scrolled to its end, a long text shows what its last characters alone show, though the
// paint skips what lies left of the box a block at a time.
TEST_F(EditFixture, LongTextScrolledToItsEndDrawsAsItsTail) {
    const std::string tail = Filler(300) + "END";
    second->SetText(tail);
    Show();
    edit->SetText(Filler(20001) + tail);
    robot.Key(VK_END);
    second->SetFocus();
    robot.Key(VK_END);
    edit->SetFocus();
    robot.Key(VK_END);
    TEdit* third = MakeEdit(10, 80, 2);
    third->SetFocus();
    robot.Pump();
    EXPECT_EQ(Differences(Picture(*edit), Picture(*second)), 0)
        << "the long text's end draws as the tail alone";
}
