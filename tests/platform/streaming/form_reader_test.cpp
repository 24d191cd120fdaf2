/*
 * Reads form texts into a test form and checks the components, properties, fields, events and
 * error messages that result. The form keeps a journal of setter calls, Loaded calls and handler
 * calls, and the order tests compare that journal entry by entry. Successful reads go through
 * parsing, then creating components and setting properties in file order, then Loaded for the root
 * and its components. Failures are checked by the full message with its line, and by what is left
 * in the form afterwards: a syntax error leaves nothing, a later error leaves what was already
 * made.
 */
#include "platform/streaming/form_reader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/streaming/form_parser.h"
#include "platform/system/exception.h"
#include "tests/platform/streaming/test_classes.h"
#include "tests/platform/streaming/test_form.h"
#include "tests/platform/streaming/test_item.h"
#include "tests/platform/streaming/test_panel.h"

namespace {

std::string FormFile(const std::string& name) {
    return SourceFile("tests/platform/streaming/forms/" + name);
}

// Gives null when the component is not a TTestItem or a class derived from it. Callers use the
// result without a check, so the index has to name such a component.
TTestItem* Item(TTestForm& form, int index) {
    return dynamic_cast<TTestItem*>(form.Components(index));
}

// Reads tree.dfm into a new form for each test, so a test may clear the journal or call handlers
// without affecting the others. A failed assertion in SetUp makes the framework skip the test
// body, which can thus rely on the file having been found.
class FormReaderTree : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string text = FormFile("tree.dfm");
        ASSERT_FALSE(text.empty()) << "tree.dfm not found";
        dw::ReadForm(form, text, TestClasses());
    }

    TTestForm form;
};

TEST_F(FormReaderTree, CreatesComponentsInFileOrderOwnedByTheRoot) {
    EXPECT_EQ(form.Name(), "Form1");
    // File order means that a component comes before those nested in it: Item1 holds Inner, which
    // holds Deep, and Panel1 with its Button follows. The owner is the form at any depth; nesting
    // shows in the parent, which the next test checks.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Item1", "TTestItem"},   {"Inner", "TTestItem"},  {"Deep", "TTestItem"},
        {"Panel1", "TTestPanel"}, {"Button", "TTestItem"},
    };
    // This has to be fatal, as the loop indexes expected by the form's own count.
    ASSERT_EQ(form.ComponentCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < form.ComponentCount(); ++i) {
        EXPECT_EQ(form.Components(i)->Name(), expected[i].first) << "component " << i;
        EXPECT_EQ(form.Components(i)->ClassName(), expected[i].second) << expected[i].first;
        EXPECT_EQ(form.Components(i)->Owner(), &form) << expected[i].first;
    }
}

TEST_F(FormReaderTree, PlacesEachComponentInTheOneItIsNestedIn) {
    // Pairs a component's index in creation order with the parent it should have: Deep, index 2,
    // sits in Inner, index 1.
    const std::vector<std::pair<int, TComponent*>> parents = {{0, &form},
                                                              {1, form.Components(0)},
                                                              {2, form.Components(1)},
                                                              {3, &form},
                                                              {4, form.Components(3)}};
    for (const auto& [index, parent] : parents)
        EXPECT_EQ(form.Components(index)->GetParentComponent(), parent)
            << form.Components(index)->Name();
}

TEST_F(FormReaderTree, AssignsThePublishedFieldsOfTheRoot) {
    EXPECT_EQ(form.Item1, form.Components(0));
    EXPECT_EQ(form.Inner, form.Components(1)) << "a field for a component nested deeper";
    EXPECT_EQ(form.Panel1, form.Components(3));
}

TEST_F(FormReaderTree, SetsPropertiesInFileOrderThenLoadsEveryComponentInCreationOrder) {
    // The root's own properties come before its children. A component gets its parent before its
    // properties, so a setter can already rely on the parent, and Item1's properties are set
    // before Inner is placed. A dotted name is journaled under the component that holds the
    // object, as Panel1 Font.Height. Loaded entries start after the last component is placed,
    // which lets a Loaded method count on the whole tree being there.
    const std::vector<std::string> expected = {
        "Form1 Caption=Tree",   "Form1 Width=100",  "Item1 Parent=Form1", "Item1 Count=1",
        "Inner Parent=Item1",   "Inner Count=2",    "Deep Parent=Inner",  "Deep Caption=deep",
        "Panel1 Parent=Form1",  "Panel1 Columns=3", "Panel1 Count=4",     "Panel1 Font.Height=-11",
        "Button Parent=Panel1", "Form1 Loaded",     "Item1 Loaded",       "Inner Loaded",
        "Deep Loaded",          "Panel1 Loaded",    "Button Loaded",
    };
    EXPECT_EQ(form.journal.Lines(), expected);
}

TEST_F(FormReaderTree, SettersRunWhileLoadingAndReadingAndLoadedAfterReading) {
    // Setters expect exactly these two flags, on the component and on the root alike. By the time
    // Loaded runs, csReading has gone and csLoading remains; after the whole read neither is left.
    const TComponentState both{csLoading, csReading};
    // Set on the root's Loaded entry, so a child's Loaded that comes earlier in the journal fails
    // the check below.
    bool root_loaded = false;
    for (const auto& e : form.journal.entries) {
        const std::string entry = e.who + " " + e.what;
        if (e.what == "Loaded") {
            EXPECT_EQ(e.state, TComponentState{csLoading}) << entry << ": reading is over";
            if (e.who == "Form1")
                root_loaded = true;
            else
                EXPECT_TRUE(root_loaded) << entry << ": the root is loaded first";
            EXPECT_FALSE(e.root_state.Contains(csReading)) << entry;
        } else {
            EXPECT_EQ(e.state, both) << entry;
            EXPECT_EQ(e.root_state, both) << entry << ": the root is read around its children";
        }
    }
    EXPECT_TRUE(form.ComponentState().Empty()) << "Form1 after reading";
    for (int i = 0; i < form.ComponentCount(); ++i)
        EXPECT_TRUE(form.Components(i)->ComponentState().Empty())
            << form.Components(i)->Name() << " after reading";
}

TEST_F(FormReaderTree, BindsEventsToTheRootsHandlersByName) {
    TTestItem* panel = form.Panel1;
    TTestItem* button = Item(form, 4);
    ASSERT_TRUE(panel->OnClick.Assigned());
    ASSERT_TRUE(panel->OnChange.Assigned());
    ASSERT_TRUE(button->OnClick.Assigned());
    EXPECT_FALSE(form.Item1->OnClick.Assigned()) << "no binding, no handler";
    // Drops the entries made while reading, so that the comparison below sees the handler calls
    // alone.
    form.journal.entries.clear();
    // The sender is passed by hand and ends up in the entry. Panel1 and Button share the handler
    // ItemClick, and the sender's name is what tells their two calls apart.
    panel->OnClick(panel);
    panel->OnChange(panel);
    button->OnClick(button);
    EXPECT_EQ(form.journal.Lines(),
              (std::vector<std::string>{"Form1 ItemClick Panel1", "Form1 ItemChange Panel1",
                                        "Form1 ItemClick Button"}));
}

TEST(FormReader, WritesEveryValueSyntaxThroughTheSetters) {
    const std::string text = FormFile("values.dfm");
    // Guards the test data: if an editor or a checkout turned the line ends into bare line feeds,
    // the test would go on passing without covering Windows line ends.
    ASSERT_NE(text.find("\r\n"), std::string::npos) << "values.dfm keeps Windows line ends";
    TTestForm form;
    dw::ReadForm(form, text, TestClasses());
    EXPECT_EQ(form.Caption(), "It's a form");
    EXPECT_EQ(form.Width(), 0x146);
    ASSERT_EQ(form.ComponentCount(), 2);
    TTestItem& a = *Item(form, 0);
    // The two items take the lowest and the highest 32-bit value, the limits of what an integer
    // property accepts. One more than the highest is refused in ErrorsNameTheLine.
    EXPECT_EQ(a.Count(), INT32_MIN);
    EXPECT_EQ(a.Caption(), "abc\r\ndef");
    EXPECT_FALSE(a.Enabled());
    EXPECT_EQ(a.Kind(), tkThree);
    EXPECT_EQ(a.Style(), (TTestStyles{tsBold, tsUnderline}));
    EXPECT_EQ(a.Data(), (std::vector<uint8_t>{0x0A, 0x1B, 0x2C, 0x3D}));
    EXPECT_EQ(a.Font()->Height(), -11);
    EXPECT_EQ(a.Font()->Name(), "MS Sans Serif");
    TTestItem& b = *Item(form, 1);
    EXPECT_EQ(b.Count(), INT32_MAX);
    EXPECT_EQ(b.Caption(), "first line, second line");
    EXPECT_TRUE(b.Enabled());
    EXPECT_TRUE(b.Style().Empty());
    EXPECT_EQ(b.Kind(), tkTwo);
    EXPECT_TRUE(b.Data().empty());
}

TEST(FormReader, NamesAndClassesIgnoreCase) {
    TTestForm form;
    // The spelling differs from the declared one for the root's class, the component, its class, a
    // plain property and both parts of a dotted one, so each of these lookups has to ignore case.
    dw::ReadForm(form,
                 "object Form1: ttestform\n"
                 "  object item1: TTESTITEM\n"
                 "    COUNT = 5\n"
                 "    font.height = 7\n"
                 "  end\n"
                 "end\n",
                 TestClasses());
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.Item1, form.Components(0)) << "fields are found without regard to case";
    EXPECT_EQ(form.Item1->Count(), 5);
    EXPECT_EQ(form.Item1->Font()->Height(), 7);
}

struct ErrorCase {
    const char* name;
    std::string text;
    // Compared with the whole message, so a change of wording or of line number in the reader or
    // the parser has to be repeated here.
    std::string message;
};

TEST(FormReader, ErrorsNameTheLine) {
    const std::string head = "object Form1: TTestForm\n  object Item1: TTestItem\n";
    const std::string tail = "  end\nend\n";
    auto nested = [](int depth) {
        std::string text = "object Form1: TTestForm\n";
        for (int i = 1; i < depth; ++i)
            text += "object O" + std::to_string(i) + ": TTestItem\n";
        // Starts at 0 where the loop above starts at 1, because the root needs its 'end' too.
        for (int i = 0; i < depth; ++i)
            text += "end\n";
        return text;
    };
    const std::vector<ErrorCase> cases = {
        {"unknown class", "object Form1: TTestForm\n\n  object X: TFoo\n  end\nend",
         "Class TFoo not found (line 3)"},
        {"class known but not listed", "object Form1: TTestForm\n  object F: TTestForm\n  end\nend",
         "Class TTestForm not found (line 2)"},
        {"unknown property", head + "    Bogus = 1\n" + tail,
         "Property Bogus does not exist (line 3)"},
        {"unknown root property", "object Form1: TTestForm\n  Count = 1\nend",
         "Property Count does not exist (line 2)"},
        {"unknown nested property", head + "    Font.Bogus = 1\n" + tail,
         "Property Font.Bogus does not exist (line 3)"},
        {"dot after a value property", head + "    Count.Bogus = 1\n" + tail,
         "Property Count.Bogus does not exist (line 3)"},
        {"integer for a string", head + "    Caption = 5\n" + tail,
         "Error reading Item1.Caption: Invalid property value on line 3: expected a string"},
        {"string for an integer", head + "    Count = '5'\n" + tail,
         "Error reading Item1.Count: Invalid property value on line 3: expected an integer"},
        {"integer beyond 32 bits", head + "    Count = 2147483648\n" + tail,
         "Error reading Item1.Count: Invalid property value on line 3: expected an integer in "
         "range"},
        {"nested bad value", head + "    Font.Height = Big\n" + tail,
         "Error reading Item1.Font.Height: Invalid property value on line 3: expected an "
         "integer"},
        {"unknown enumeration value", head + "    Kind = tkFour\n" + tail,
         "Error reading Item1.Kind: Invalid property value on line 3: expected an identifier of "
         "the enumeration"},
        {"unknown set element", head + "    Style = [tsBold, tsStrike]\n" + tail,
         "Error reading Item1.Style: Invalid set element 'tsStrike' on line 3"},
        {"not a boolean", head + "    Enabled = 1\n" + tail,
         "Error reading Item1.Enabled: Invalid property value on line 3: expected True or False"},
        {"value for an object", head + "    Font = 5\n" + tail,
         "Error reading Item1.Font: Invalid property value on line 3: Font is an object, not a "
         "value"},
        {"unknown handler", head + "    OnClick = NoSuchMethod\n" + tail,
         "Method NoSuchMethod not found (line 3)"},
        {"handler of another type", head + "    OnClick = BadHandler\n" + tail,
         "Error reading Item1.OnClick: The handler for OnClick has the wrong type (line 3)"},
        {"string for an event", head + "    OnClick = 'ItemClick'\n" + tail,
         "Error reading Item1.OnClick: Invalid property value on line 3: expected a method "
         "name"},
        {"field of another class", "object Form1: TTestForm\n  object Panel1: TTestItem\n" + tail,
         "Error reading field Panel1: Field type mismatch (line 2)"},
        {"duplicate name", head + "  end\n  object ITEM1: TTestItem\n" + tail,
         "A component named ITEM1 already exists (line 4)"},
        {"missing end", head + "  end\n",
         "Syntax error on line 4: missing 'end' of object Form1 begun on line 1"},
        {"unterminated string", head + "    Caption = 'abc\n" + tail,
         "Syntax error on line 3: unterminated string"},
        {"bad binary", head + "    Data = {0A1}\n" + tail,
         "Syntax error on line 3: odd number of hexadecimal digits in binary data"},
        {"binary for an integer", head + "    Count = {0A}\n" + tail,
         "Error reading Item1.Count: Invalid property value on line 3: expected an integer"},
        {"stray text after end", head + tail + "Caption = 'x'\n",
         "Syntax error on line 5: text after the last 'end'"},
        {"root class mismatch", "object Form1: TTestItem\nend",
         "Form class TTestItem does not match TTestForm (line 1)"},
        {"nesting too deep", nested(65),
         "Syntax error on line 65: objects nested more than 64 levels deep"},
    };
    for (const auto& c : cases) {
        // A new form per case is needed, since a failed read keeps the components it made, and a
        // second Item1 in the same form would be refused as a duplicate name.
        TTestForm form;
        try {
            dw::ReadForm(form, c.text, TestClasses());
            // Reached when the read does not throw; without it a text wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message) << c.name;
        }
    }
    TTestForm deepest;
    EXPECT_NO_THROW(dw::ReadForm(deepest, nested(64), TestClasses())) << "64 levels";
    // The root is one of the 64 levels, which leaves 63 components.
    EXPECT_EQ(deepest.ComponentCount(), 63);
}

TEST(FormReader, ConverterErrorsKeepTheirClass) {
    // A component class with one property, Code, whose setter throws. This gives a conversion
    // error that starts in the setter and not in the reader's own checks of the value.
    class TStrict : public TTestItem {
    public:
        using TTestItem::TTestItem;
        static const dw::ClassInfo& StaticClass() {
            // Static, because StaticClass hands out a reference and the description has to outlive
            // the call. Naming TTestItem's description as the parent is what links the class to
            // the inherited properties.
            static const dw::ClassInfo info{
                "TStrict",
                &TTestItem::StaticClass(),
                {dw::PropertyInfo{"Code",
                                  dw::PropertyInfo::Kind::Value,
                                  [](TObject&, const dw::FormValue&) {
                                      throw EConvertError("'x' is not a valid integer value");
                                  },
                                  {},
                                  {},
                                  {}}},
                {},
                [](TComponent* owner) -> TComponent* { return new TStrict(owner); }};
            return info;
        }
        const dw::ClassInfo& ClassType() const override { return StaticClass(); }
    };
    // The list needs no entry for TTestForm: the root already exists, and its class in the text is
    // compared with the form passed in.
    dw::ClassList classes{TStrict::StaticClass()};
    TTestForm form;
    try {
        dw::ReadForm(form, "object Form1: TTestForm\n  object S: TStrict\n    Code = 1\n  end\nend",
                     classes);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "Error reading S.Code: 'x' is not a valid integer value (line 3)");
    }
}

TEST(FormReader, AFailedReadLeavesWhatItMadeOwnedAndOutOfLoading) {
    TTestForm form;
    // The first Count is valid and the second is not, so the failure comes while Inner is half
    // read and Item1 is still open around it. The text is sound in syntax, so the error arises
    // after components have been made.
    EXPECT_THROW(dw::ReadForm(form,
                              "object Form1: TTestForm\n"
                              "  object Item1: TTestItem\n"
                              "    object Inner: TTestItem\n"
                              "      Count = 1\n"
                              "      Count = 'two'\n"
                              "    end\n"
                              "  end\n"
                              "  object Later: TTestItem\n"
                              "  end\n"
                              "end\n",
                              TestClasses()),
                 Exception);
    ASSERT_EQ(form.ComponentCount(), 2) << "Item1 and Inner were made, Later was not";
    // The fields and the parent are already set at the time of the failure and stay so; the form
    // goes on owning both components.
    EXPECT_EQ(form.Item1, form.Components(0));
    EXPECT_EQ(form.Inner, form.Components(1));
    EXPECT_EQ(form.Inner->GetParentComponent(), form.Item1);
    // The loading flags have to be cleared on the way out of a failed read as well, or the
    // components left behind would go on acting as if they were being loaded.
    EXPECT_TRUE(form.ComponentState().Empty());
    for (int i = 0; i < form.ComponentCount(); ++i)
        EXPECT_TRUE(form.Components(i)->ComponentState().Empty()) << form.Components(i)->Name();
    for (const auto& e : form.journal.entries)
        EXPECT_NE(e.what, "Loaded") << e.who << ": nothing is loaded after a failure";
}

TEST(FormReader, ASyntaxErrorMakesNothing) {
    TTestForm form;
    // A property after a nested object is the syntax error. It stands behind a valid Caption and a
    // valid Item1, so a reader that acted on the text while still parsing would have left traces
    // of both.
    EXPECT_THROW(dw::ReadForm(form,
                              "object Form1: TTestForm\n"
                              "  Caption = 'x'\n"
                              "  object Item1: TTestItem\n"
                              "  end\n"
                              "  Width = 5\n"
                              "end\n",
                              TestClasses()),
                 Exception);
    EXPECT_EQ(form.ComponentCount(), 0);
    // The component count alone would not show this, as the root's properties create no component;
    // an empty journal shows that no setter ran.
    EXPECT_TRUE(form.journal.entries.empty()) << "not even the root's properties were written";
}

} // namespace
