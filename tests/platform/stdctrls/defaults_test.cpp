/*
 * Runs the same check over a table of control classes: create an instance through its class
 * information, confirm that the listed properties are not stored, then change one and confirm that
 * it is. The property lookup and the stored test both go through the class information, as they
 * would when a form is written out.
 */
#include <memory>

#include <gtest/gtest.h>

#include "tests/platform/stdctrls/std_form.h"

namespace {

// Each class makes its components by name, and a property at its classic default is left out
// of the stored form; one changed value is stored.
TEST(StandardControls, ClassesCreateByNameAndStoreOnlyWhatDiffers) {
    struct Case {
        // A reference, because the test later compares addresses: the created object must report
        // this very ClassInfo.
        const dw::ClassInfo& info;
        std::vector<const char*> at_default;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing. Each casts to the class named in its own row.
        void (*change)(TComponent&);
        const char* changed;
    };
    const Case cases[] = {
        {TGroupBox::StaticClass(),
         {"Ctl3D", "TabStop", "Visible", "Enabled", "ParentFont", "Caption"},
         [](TComponent& c) { static_cast<TGroupBox&>(c).SetCaption("Box"); },
         "Caption"},
        {TPanel::StaticClass(),
         {"BevelOuter", "BevelInner", "BevelWidth", "FullRepaint", "Color", "ParentColor"},
         [](TComponent& c) { static_cast<TPanel&>(c).SetBevelWidth(2); },
         "BevelWidth"},
        {TLabel::StaticClass(),
         {"AutoSize", "Alignment", "Layout", "Transparent", "ShowAccelChar", "WordWrap",
          "ParentColor"},
         [](TComponent& c) { static_cast<TLabel&>(c).SetTransparent(true); },
         "Transparent"},
        {TShape::StaticClass(),
         {"Shape"},
         [](TComponent& c) { static_cast<TShape&>(c).SetShape(stEllipse); },
         "Shape"},
        {TSpeedButton::StaticClass(),
         {"NumGlyphs", "Layout", "Margin", "Spacing", "Flat", "GroupIndex", "Down", "AllowAllUp"},
         [](TComponent& c) { static_cast<TSpeedButton&>(c).SetMargin(3); },
         "Margin"},
        {TTimer::StaticClass(),
         {"Interval", "Enabled"},
         [](TComponent& c) { static_cast<TTimer&>(c).SetEnabled(false); },
         "Enabled"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.info.create) << c.info.name;
        // Created without an owner, so the unique_ptr is the one that frees it.
        std::unique_ptr<TComponent> made(c.info.create(nullptr));
        ASSERT_NE(made, nullptr) << c.info.name;
        EXPECT_EQ(&made->ClassType(), &c.info) << c.info.name;
        for (const char* name : c.at_default) {
            const dw::PropertyInfo* p = c.info.FindProperty(name);
            // Stops here for an unknown name, since the next line dereferences the result.
            ASSERT_NE(p, nullptr) << c.info.name << "." << name;
            EXPECT_FALSE(p->is_stored(*made)) << c.info.name << "." << name << " at its default";
        }
        // Must come after the loop above, which needs the object untouched. A panel's BevelWidth,
        // for example, goes from not stored to stored once set to 2.
        c.change(*made);
        EXPECT_TRUE(c.info.FindProperty(c.changed)->is_stored(*made))
            << c.info.name << "." << c.changed << " changed";
    }
}

} // namespace
