/*
 * Checks the property descriptors that carry values from a form to an object, and the class tables
 * that look them up by name. The tests build form values by hand and pass them to a descriptor's
 * write, bind or assign. They then look at the probe object, where an accepted value must appear
 * and a refused one must leave the old state. is_stored is tested beside the writes, since it
 * compares the current value with the descriptor's default.
 */
#include "platform/system/property.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/component.h"
#include "platform/system/event.h"

namespace {

enum TProbeKind { pkOne, pkTwo, pkThree };
enum TProbeStyle { psBold, psItalic, psUnderline };
using TProbeStyles = Set<TProbeStyle>;

class TProbeFont : public TPersistent {
public:
    int height = 0;
};

// Plain public fields let a test see directly whether a setter ran. The initial enabled and kind
// equal the defaults used in the descriptors below.
class TProbe : public TComponent {
public:
    using TComponent::TComponent;
    int count = 0;
    bool enabled = true;
    std::string caption;
    TProbeKind kind = pkOne;
    TProbeStyles style;
    TProbeFont font;
    TNotifyEvent on_click;
    TProbe* buddy = nullptr;
};

// Takes 64 bits so that a test can pass numbers outside the 32-bit range.
dw::FormValue Int(int64_t n) {
    dw::FormValue v;
    v.kind = dw::FormValue::Kind::Integer;
    v.integer = n;
    v.line = 7;
    return v;
}

// Identifiers and strings differ only in kind, so the same text can be tried as both: True is
// accepted as an identifier and refused as a string.
dw::FormValue Text(dw::FormValue::Kind kind, std::string text) {
    dw::FormValue v;
    v.kind = kind;
    v.text = std::move(text);
    v.line = 7;
    return v;
}

dw::FormValue Ident(std::string text) {
    return Text(dw::FormValue::Kind::Ident, std::move(text));
}
dw::FormValue Str(std::string text) {
    return Text(dw::FormValue::Kind::String, std::move(text));
}

// An empty list gives a valid value, the empty set, and not a missing one.
dw::FormValue Items(std::vector<std::string> items) {
    dw::FormValue v;
    v.kind = dw::FormValue::Kind::Set;
    v.items = std::move(items);
    v.line = 7;
    return v;
}

const std::vector<std::pair<const char*, TProbeKind>> kKinds = {
    {"pkOne", pkOne}, {"pkTwo", pkTwo}, {"pkThree", pkThree}};
const std::vector<std::pair<const char*, TProbeStyle>> kStyles = {
    {"psBold", psBold}, {"psItalic", psItalic}, {"psUnderline", psUnderline}};

// The default 3 differs from the probe's initial count of 0, so a new probe counts as changed
// until a test sets 3.
dw::PropertyInfo CountProperty() {
    return dw::IntProperty<TProbe>(
        "Count", [](const TProbe& x) { return x.count; }, [](TProbe& x, int v) { x.count = v; }, 3);
}

TEST(ClassInfo, FindsPropertiesThroughParentsWithoutRegardToCase) {
    // The derived table keeps the address of base, so base must be declared first and live longer.
    const dw::ClassInfo base{"TBase", &TComponent::StaticClass(), {CountProperty()}, {}, {}};
    const dw::ClassInfo derived{"TDerived",
                                &base,
                                {dw::BoolProperty<TProbe>(
                                    "Enabled", [](const TProbe& x) { return x.enabled; },
                                    [](TProbe& x, bool v) { x.enabled = v; })},
                                {dw::Field<TProbe>("Buddy", &TProbe::buddy)},
                                {}};
    struct Case {
        const char* name;
        const dw::PropertyInfo* expected;
    };
    // Expected results are addresses, which shows not only that a property was found but in which
    // class. "Tag" is found two steps up, past base; "Count " with a trailing space matches
    // nothing.
    const std::vector<Case> cases = {
        {"Enabled", &derived.properties[0]},
        {"ENABLED", &derived.properties[0]},
        {"count", &base.properties[0]},
        {"Tag", TComponent::StaticClass().FindProperty("Tag")},
        {"name", TComponent::StaticClass().FindProperty("Name")},
        {"Missing", nullptr},
        {"", nullptr},
        {"Count ", nullptr},
    };
    // Without this check a missing "Tag" would give null on both sides, and the comparison below
    // would pass for the wrong reason.
    ASSERT_NE(cases[3].expected, nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(derived.FindProperty(c.name), c.expected) << "'" << c.name << "'";
    EXPECT_EQ(base.FindProperty("Enabled"), nullptr) << "a parent does not see its child's";
    EXPECT_NE(derived.FindField("buddy"), nullptr);
    EXPECT_EQ(base.FindField("Buddy"), nullptr);
    // The walk passes through TComponent to reach TPersistent; it goes towards the parents only,
    // so the reverse question below is false.
    EXPECT_TRUE(derived.InheritsFrom(TPersistent::StaticClass()));
    EXPECT_FALSE(base.InheritsFrom(derived));
}

TEST(ClassInfo, TheNearestDeclarationWins) {
    const dw::ClassInfo base{"TBase", nullptr, {CountProperty()}, {}, {}};
    const dw::ClassInfo derived{"TDerived", &base, {CountProperty()}, {}, {}};
    // Both tables declare an equal Count, so only the address tells which was found. The search
    // starts in the class itself and moves to the parent when nothing matches.
    EXPECT_EQ(derived.FindProperty("Count"), &derived.properties[0]);
}

TEST(IntProperty, WritesThroughTheSetterAndIsStoredOnlyAwayFromItsDefault) {
    const dw::PropertyInfo p = CountProperty();
    TProbe probe(nullptr);
    // Set to the default by hand: 3 is not stored, while -5, written below, is.
    probe.count = 3;
    EXPECT_FALSE(p.is_stored(probe)) << "at the default";
    p.write(probe, Int(-5));
    EXPECT_EQ(probe.count, -5);
    EXPECT_TRUE(p.is_stored(probe)) << "away from the default";

    const dw::PropertyInfo no_default = dw::IntProperty<TProbe>(
        "Count", [](const TProbe& x) { return x.count; }, [](TProbe& x, int v) { x.count = v; });
    // Zero is the value most easily mistaken for a default; without a declared one even it must be
    // stored.
    probe.count = 0;
    EXPECT_TRUE(no_default.is_stored(probe)) << "without a default";
}

TEST(IntProperty, RejectsOtherKindsAndValuesBeyond32Bits) {
    const dw::PropertyInfo p = CountProperty();
    TProbe probe(nullptr);
    // A marker none of the cases contains, so a setter that ran would show.
    probe.count = 11;
    const std::vector<std::pair<const char*, dw::FormValue>> cases = {
        {"string", Str("5")},
        {"identifier", Ident("five")},
        {"set", Items({})},
        {"above INT_MAX", Int(int64_t{INT32_MAX} + 1)},
        {"below INT_MIN", Int(int64_t{INT32_MIN} - 1)},
    };
    for (const auto& [name, value] : cases) {
        try {
            p.write(probe, value);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << name << ": no exception";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message.find("line 7"), std::string::npos) << name << ": " << e.Message;
        }
        EXPECT_EQ(probe.count, 11) << name << ": the setter ran";
    }
    // The limit itself is valid; only values beyond it are refused.
    p.write(probe, Int(INT32_MIN));
    EXPECT_EQ(probe.count, INT32_MIN);
}

TEST(BoolProperty, ReadsTrueAndFalseInAnyCase) {
    const dw::PropertyInfo p = dw::BoolProperty<TProbe>(
        "Enabled", [](const TProbe& x) { return x.enabled; },
        [](TProbe& x, bool v) { x.enabled = v; }, true);
    TProbe probe(nullptr);
    // The default is true, so false counts as stored and true does not.
    p.write(probe, Ident("FALSE"));
    EXPECT_FALSE(probe.enabled);
    EXPECT_TRUE(p.is_stored(probe));
    p.write(probe, Ident("true"));
    EXPECT_TRUE(probe.enabled);
    EXPECT_FALSE(p.is_stored(probe));
    // Only the identifiers for true and false will do: neither other words, nor 1, nor a quoted
    // "True".
    EXPECT_THROW(p.write(probe, Ident("Yes")), Exception);
    EXPECT_THROW(p.write(probe, Int(1)), Exception);
    EXPECT_THROW(p.write(probe, Str("True")), Exception);
}

TEST(StringProperty, TakesStringsAndLeavesTheEmptyOneUnstored) {
    const dw::PropertyInfo p = dw::StringProperty<TProbe>(
        "Caption", [](const TProbe& x) { return x.caption; },
        [](TProbe& x, const std::string& v) { x.caption = v; });
    TProbe probe(nullptr);
    // No default is passed; an empty caption alone counts as not stored.
    EXPECT_FALSE(p.is_stored(probe));
    p.write(probe, Str("It's"));
    EXPECT_EQ(probe.caption, "It's");
    EXPECT_TRUE(p.is_stored(probe));
    EXPECT_THROW(p.write(probe, Ident("Dec")), Exception);
    EXPECT_THROW(p.write(probe, Int(0)), Exception);
}

TEST(EnumProperty, MapsIdentifiersWithoutRegardToCase) {
    const dw::PropertyInfo p = dw::EnumProperty<TProbe, TProbeKind>(
        "Kind", [](const TProbe& x) { return x.kind; }, [](TProbe& x, TProbeKind v) { x.kind = v; },
        kKinds, pkOne);
    TProbe probe(nullptr);
    // Names match in any case, and pkThree is stored because it differs from the default pkOne.
    p.write(probe, Ident("PKTHREE"));
    EXPECT_EQ(probe.kind, pkThree);
    EXPECT_TRUE(p.is_stored(probe));
    p.write(probe, Ident("pkOne"));
    EXPECT_FALSE(p.is_stored(probe));
    EXPECT_THROW(p.write(probe, Ident("pkFour")), Exception);
    EXPECT_THROW(p.write(probe, Int(1)), Exception) << "no ordinal values";
    // Still the value of the last accepted write, so the two refused ones changed nothing.
    EXPECT_EQ(probe.kind, pkOne);
}

TEST(SetProperty, CollectsItemsAndRejectsUnknownOnes) {
    const dw::PropertyInfo p = dw::SetProperty<TProbe, TProbeStyle>(
        "Style", [](const TProbe& x) { return x.style; },
        [](TProbe& x, TProbeStyles v) { x.style = v; }, kStyles, TProbeStyles{});
    TProbe probe(nullptr);
    p.write(probe, Items({"psBold", "PSUNDERLINE"}));
    EXPECT_EQ(probe.style, (TProbeStyles{psBold, psUnderline}));
    EXPECT_TRUE(p.is_stored(probe));
    // A write replaces the whole set and does not add to it: the two styles from before are gone.
    p.write(probe, Items({}));
    EXPECT_TRUE(probe.style.Empty());
    EXPECT_FALSE(p.is_stored(probe));
    try {
        // The valid psBold comes first on purpose. The elements must be collected before the
        // setter is called, or the probe would be left holding psBold after the refusal.
        p.write(probe, Items({"psBold", "psStrike"}));
        ADD_FAILURE() << "unknown element accepted";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message.find("psStrike"), std::string::npos) << e.Message;
        EXPECT_NE(e.Message.find("line 7"), std::string::npos) << e.Message;
    }
    EXPECT_TRUE(probe.style.Empty()) << "a refused set stores nothing";
    EXPECT_THROW(p.write(probe, Ident("psBold")), Exception);
}

TEST(ObjectProperty, GivesTheNestedObject) {
    const dw::PropertyInfo p =
        dw::ObjectProperty<TProbe>("Font", [](TProbe& x) { return &x.font; });
    TProbe probe(nullptr);
    EXPECT_EQ(p.kind, dw::PropertyInfo::Kind::Object);
    // The address of the probe's own font, not of a copy, so changes made through it reach the
    // probe.
    EXPECT_EQ(p.object(probe), &probe.font);
}

TEST(EventProperty, BindsAHandlerOfItsTypeAndRefusesOthers) {
    const dw::PropertyInfo p = dw::EventProperty<TProbe, TNotifyEvent>(
        "OnClick", [](TProbe& x, const TNotifyEvent& e) { x.on_click = e; });
    TProbe probe(nullptr);
    TObject* seen = nullptr;
    // The handler travels in a std::any, so its type is known only at run time and has to be
    // checked when it is bound.
    p.bind(probe, TNotifyEvent([&seen](TObject* s) { seen = s; }));
    probe.on_click(&probe);
    EXPECT_EQ(seen, &probe);
    // An int is refused, and so is an event with an extra int parameter, although both fit into
    // the std::any.
    EXPECT_THROW(p.bind(probe, std::any(42)), Exception);
    using TOther = Event<void(TObject*, int)>;
    EXPECT_THROW(p.bind(probe, TOther([](TObject*, int) {})), Exception);
}

TEST(Field, AssignsAComponentOfTheFieldsTypeOnly) {
    const dw::FieldInfo f = dw::Field<TProbe>("Buddy", &TProbe::buddy);
    TProbe form(nullptr);
    TProbe buddy(nullptr);
    TComponent stranger(nullptr);
    f.assign(form, &buddy);
    EXPECT_EQ(form.buddy, &buddy);
    // The stranger is a TComponent but no TProbe. It is refused before the field is written, so
    // the earlier buddy stays.
    EXPECT_THROW(f.assign(form, &stranger), Exception);
    EXPECT_EQ(form.buddy, &buddy);
}

} // namespace
