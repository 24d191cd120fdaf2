/*
 * Checks the font, brush and pen objects: their defaults, their change notifications, Assign, and
 * the property tables through which form values reach them. Write and Stored look a property up by
 * name in the object's class and go through its table entry. The small helpers above them build
 * form values of one kind each. The font tests also check the conversion between point size and
 * height, and the handle obtained from the font engine.
 */
#include "platform/graphics/font.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/brush.h"
#include "platform/graphics/font_engine.h"
#include "platform/graphics/font_handle.h"
#include "platform/graphics/pen.h"

namespace {

// Fills in a form value of any kind; the short helpers below pass just the part that their kind
// uses.
dw::FormValue Value(dw::FormValue::Kind kind, int64_t integer = 0, std::string text = {},
                    std::vector<std::string> items = {}) {
    dw::FormValue v;
    v.kind = kind;
    v.integer = integer;
    v.text = std::move(text);
    v.items = std::move(items);
    v.line = 7;
    return v;
}

dw::FormValue Int(int64_t v) {
    return Value(dw::FormValue::Kind::Integer, v);
}
dw::FormValue Ident(std::string s) {
    return Value(dw::FormValue::Kind::Ident, 0, std::move(s));
}
dw::FormValue Str(std::string s) {
    return Value(dw::FormValue::Kind::String, 0, std::move(s));
}
dw::FormValue Items(std::vector<std::string> items) {
    return Value(dw::FormValue::Kind::Set, 0, {}, std::move(items));
}

// Returns void because ASSERT_NE needs that. A missing property ends this function but not the
// calling test. An exception from the table's write passes through to the caller.
void Write(TObject& o, const char* property, const dw::FormValue& v) {
    const dw::PropertyInfo* p = o.ClassType().FindProperty(property);
    ASSERT_NE(p, nullptr) << property;
    p->write(o, v);
}

// Looks the property up without a check, so the name must be one that the class has.
bool Stored(const TObject& o, const char* property) {
    return o.ClassType().FindProperty(property)->is_stored(o);
}

TEST(Font, Defaults) {
    TFont f;
    EXPECT_EQ(f.Name(), "MS Sans Serif");
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    EXPECT_TRUE(f.Style().Empty());
    EXPECT_EQ(f.Color(), clWindowText);
    EXPECT_EQ(f.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(f.Pitch(), fpDefault);
    for (const char* name : {"Name", "Height", "Style", "Color", "Charset", "Pitch"})
        EXPECT_FALSE(Stored(f, name)) << name << " is not stored at its default";
}

TEST(Font, SizeAndHeightAtNinetySixDpi) {
    // Size is -height * 72 / 96, rounded: -11 gives 8.25 and so 8, -13 gives 9.75 and so 10. The
    // half in -14, 10.5, goes up to 11. A positive height gives a negative size.
    const std::vector<std::pair<int, int>> height_to_size = {
        {-11, 8}, {-13, 10}, {-16, 12}, {-15, 11}, {-14, 11}, {-12, 9}, {16, -12}, {0, 0}};
    for (const auto& [height, size] : height_to_size) {
        TFont f;
        f.SetHeight(height);
        EXPECT_EQ(f.Size(), size) << "height " << height;
    }
    // The way back is -size * 96 / 72, rounded: 8 gives -10.67 and so -11. The two are not exact
    // inverses, since heights -14 and -15 both read as 11 points.
    const std::vector<std::pair<int, int>> size_to_height = {{8, -11},  {9, -12},  {10, -13},
                                                             {12, -16}, {14, -19}, {24, -32}};
    for (const auto& [size, height] : size_to_height) {
        TFont f;
        f.SetSize(size);
        EXPECT_EQ(f.Height(), height) << "size " << size;
    }
}

TEST(Font, NotifiesOnlyRealChanges) {
    TFont f;
    int calls = 0;
    TObject* sender = nullptr;
    f.OnChange = [&](TObject* s) {
        ++calls;
        sender = s;
    };
    f.SetName("MS Sans Serif");
    f.SetHeight(-11);
    // Size 8 works out to height -11, which the font already has, so this must count as no change.
    f.SetSize(8);
    f.SetStyle({});
    f.SetColor(clWindowText);
    f.SetCharset(DEFAULT_CHARSET);
    f.SetPitch(fpDefault);
    EXPECT_EQ(calls, 0) << "writing the current values";
    f.SetHeight(-13);
    f.SetStyle({fsBold});
    f.SetColor(clRed);
    EXPECT_EQ(calls, 3) << "three changes";
    EXPECT_EQ(sender, &f) << "the font is the sender";
}

// The source differs from a new font in all six attributes, so an Assign that simply ran the
// notifying setters would call back six times.
TEST(Font, AssignCopiesEverythingAndNotifiesOnce) {
    TFont source;
    source.SetName("Arial");
    source.SetHeight(-16);
    source.SetStyle({fsBold, fsUnderline});
    source.SetColor(clNavy);
    source.SetCharset(ANSI_CHARSET);
    source.SetPitch(fpVariable);
    TFont f;
    int calls = 0;
    f.OnChange = [&](TObject*) { ++calls; };
    f.Assign(source);
    EXPECT_EQ(calls, 1) << "one notification for the whole copy";
    EXPECT_EQ(f.Name(), "Arial");
    EXPECT_EQ(f.Height(), -16);
    EXPECT_EQ(f.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(f.Color(), clNavy);
    EXPECT_EQ(f.Charset(), ANSI_CHARSET);
    EXPECT_EQ(f.Pitch(), fpVariable);
    f.Assign(source);
    EXPECT_EQ(calls, 1) << "assigning an equal font";
}

TEST(Font, HandleFollowsTheAttributes) {
    TFont f;
    // Kept to compare addresses after the style has gone to bold and back; the engine must then
    // return this very handle.
    const dw::FontHandle* plain = f.Handle();
    EXPECT_EQ(plain, dw::FontEngine::Instance().SystemFont()) << "the default is the system font";
    f.SetStyle({fsBold});
    EXPECT_TRUE(f.Handle()->Bold()) << "a new handle after a style change";
    f.SetStyle({});
    EXPECT_EQ(f.Handle(), plain) << "the same request, the same handle";
    f.SetColor(clRed);
    // Colour is not part of the request to the engine, so changing it must not lead to another
    // handle.
    EXPECT_EQ(f.Handle(), plain) << "colour does not choose the face";
}

TEST(Font, PropertyTableReadsFormValues) {
    TFont f;
    Write(f, "Name", Str("Arial"));
    Write(f, "Height", Int(-13));
    Write(f, "Style", Items({"fsBold", "fsItalic"}));
    Write(f, "Color", Ident("clRed"));
    Write(f, "Charset", Ident("ANSI_CHARSET"));
    Write(f, "Pitch", Ident("fpFixed"));
    EXPECT_EQ(f.Name(), "Arial");
    EXPECT_EQ(f.Height(), -13);
    EXPECT_EQ(f.Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(f.Color(), clRed);
    EXPECT_EQ(f.Charset(), ANSI_CHARSET);
    EXPECT_EQ(f.Pitch(), fpFixed);
    for (const char* name : {"Name", "Height", "Style", "Color", "Charset", "Pitch"})
        EXPECT_TRUE(Stored(f, name)) << name << " is stored once changed";
    // The same property takes a name or a number, and 238 is the value of EASTEUROPE_CHARSET.
    Write(f, "Charset", Int(238));
    EXPECT_EQ(f.Charset(), EASTEUROPE_CHARSET) << "charset as a number";
    Write(f, "Color", Int(16744576));
    EXPECT_EQ(f.Color(), 0xFF8080) << "colour as a number";
    EXPECT_EQ(f.ClassType().FindProperty("Size"), nullptr) << "forms store Height, not Size";
}

TEST(Font, PropertyTableRejectsBadValues) {
    // Each row breaks one rule. 256 is the first number that does not fit a byte, "-11" has the
    // right digits but is a string, and the style set has one good item before the bad one.
    const std::vector<std::tuple<const char*, const char*, dw::FormValue>> cases = {
        {"colour name", "Color", Ident("clNope")},
        {"charset name", "Charset", Ident("KLINGON_CHARSET")},
        {"charset range", "Charset", Int(256)},
        {"style item", "Style", Items({"fsBold", "fsShadow"})},
        {"height kind", "Height", Str("-11")},
        {"pitch name", "Pitch", Ident("fpWide")},
    };
    for (const auto& [name, property, value] : cases) {
        // A new font for each case, so that nothing a failed write may leave behind reaches the
        // next one.
        TFont f;
        try {
            Write(f, property, value);
            ADD_FAILURE() << name << ": accepted";
        } catch (const Exception& e) {
            // The message must name the form line, so that the bad value can be found in the
            // form's text.
            EXPECT_NE(e.Message.find("line 7"), std::string::npos) << name << ": " << e.Message;
        }
    }
}

TEST(BrushAndPen, DefaultsNotificationsAndTables) {
    TBrush b;
    EXPECT_EQ(b.Color(), clWhite);
    EXPECT_EQ(b.Style(), bsSolid);
    int brush_calls = 0;
    b.OnChange = [&](TObject* s) {
        ++brush_calls;
        EXPECT_EQ(s, &b) << "brush sender";
    };
    b.SetColor(clWhite);
    b.SetStyle(bsSolid);
    EXPECT_EQ(brush_calls, 0) << "brush: unchanged values";
    Write(b, "Color", Int(16744576));
    Write(b, "Style", Ident("bsClear"));
    // Writing through the property table must notify just as the setters do, once for each changed
    // value.
    EXPECT_EQ(brush_calls, 2) << "brush: two changes";
    EXPECT_EQ(b.Color(), 0xFF8080);
    EXPECT_EQ(b.Style(), bsClear);

    TPen p;
    EXPECT_EQ(p.Color(), clBlack);
    EXPECT_EQ(p.Width(), 1);
    EXPECT_EQ(p.Style(), psSolid);
    EXPECT_EQ(p.Mode(), pmCopy);
    int pen_calls = 0;
    p.OnChange = [&](TObject*) { ++pen_calls; };
    p.SetWidth(1);
    EXPECT_EQ(pen_calls, 0) << "pen: unchanged width";
    Write(p, "Width", Int(3));
    Write(p, "Style", Ident("psInsideFrame"));
    Write(p, "Mode", Ident("pmXor"));
    Write(p, "Color", Ident("clBtnShadow"));
    EXPECT_EQ(pen_calls, 4) << "pen: four changes";
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.Style(), psInsideFrame);
    EXPECT_EQ(p.Mode(), pmXor);
    EXPECT_EQ(p.Color(), clBtnShadow);

    TPen q;
    int assign_calls = 0;
    q.OnChange = [&](TObject*) { ++assign_calls; };
    // The two pens differ in colour, width, style and mode, yet the copy must raise a single
    // notification.
    q.Assign(p);
    EXPECT_EQ(assign_calls, 1) << "pen: Assign notifies once";
    EXPECT_EQ(q.Width(), 3) << "pen: Assign copies";
}

} // namespace
