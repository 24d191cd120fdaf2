#pragma once

#include <array>
#include <string_view>

#include "platform/controls/edit_buffer.h"
#include "platform/controls/edit_prefix_widths.h"
#include "platform/graphics/color.h"
#include "platform/graphics/device_context.h"
#include "platform/system/geometry.h"

namespace dw {

class FontHandle;

// How a single-line edit looks in one paint.
struct EditLook {
    TColor color = clWindow;
    TColor text_color = clWindowText;
    bool enabled = true;
    // The selection shows only while the edit has the focus, as without ES_NOHIDESEL.
    bool focused = false;
    // A flat single border is drawn by the edit itself, one pixel in clWindowFrame along the
    // client rectangle; the 3-D one is the window's client edge.
    bool frame = false;
    // What the border takes from the client area before the text starts: 0 without a border,
    // 1 inside a 3-D edge, 2 inside a flat frame.
    int inset = 1;
    int left_margin = 1;
    int right_margin = 1;
};

// Measures and draws the text of a single-line edit. The text is measured from a table of
// character advances, so a long text costs one pass of additions, and only the characters that
// fall inside the box are drawn.
class EditPainter {
public:
    // Starts a new advance table when the font differs from the last one; each character's
    // advance is asked of the font when the character is first measured.
    void SetFont(const FontHandle* font);
    const FontHandle* Font() const { return font_; }
    int LineHeight() const;
    // A password edit measures and draws every character as this one; 0 means none.
    void SetPassword(char c);

    int Width(std::string_view text) const;
    EditBuffer::Measure Measure() const {
        return [this](std::string_view text) { return Width(text); };
    }
    // The same widths; a prefix of the buffer's own text is measured from where the last
    // measure of the same revision left off.
    EditBuffer::Measure Measure(const EditBuffer& buffer) const;

    // Where the text scrolls: the client area without the border's inset and the margins.
    static TRect FormatRect(const TRect& client, const EditLook& look);
    TPoint CaretPos(const EditBuffer& buffer, const TRect& client, const EditLook& look) const;
    int PositionAt(const EditBuffer& buffer, int x, const TRect& client,
                   const EditLook& look) const;

    void Paint(const DeviceContext& dc, const TRect& client, const EditBuffer& buffer,
               const EditLook& look) const;

private:
    static constexpr int kUnmeasured = -1;
    int Advance(unsigned char c) const;
    int CharAdvance(unsigned char c) const;
    // The sum of the advances, and whether one of them is still unmeasured.
    std::pair<int, bool> Sum(std::string_view text) const;

    const FontHandle* font_ = nullptr;
    mutable std::array<int, 256> advance_{};
    unsigned char password_ = 0;
    mutable EditPrefixWidths prefixes_;
};

} // namespace dw
