#include "platform/streaming/compiled_form.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/streaming/form_reader.h"
#include "platform/system/exception.h"
#include "tests/platform/streaming/test_classes.h"
#include "tests/platform/streaming/test_form.h"
#include "tests/platform/streaming/test_item.h"
#include "tests/platform/streaming/test_panel.h"

namespace {

// Every part of two trees, the lines included: `where` names the first that differs.
void ExpectSame(const dw::FormObject& a, const dw::FormObject& b, const std::string& where) {
    EXPECT_EQ(a.name, b.name) << where;
    EXPECT_EQ(a.class_name, b.class_name) << where;
    EXPECT_EQ(a.line, b.line) << where;
    ASSERT_EQ(a.properties.size(), b.properties.size()) << where;
    for (size_t i = 0; i < a.properties.size(); ++i) {
        const dw::FormProperty& p = a.properties[i];
        const dw::FormProperty& q = b.properties[i];
        const std::string at = where + "." + p.name;
        EXPECT_EQ(p.name, q.name) << at;
        EXPECT_EQ(p.value.kind, q.value.kind) << at;
        EXPECT_EQ(p.value.line, q.value.line) << at;
        EXPECT_EQ(p.value.integer, q.value.integer) << at;
        EXPECT_EQ(p.value.text, q.value.text) << at;
        EXPECT_EQ(p.value.items, q.value.items) << at;
        EXPECT_EQ(p.value.bytes, q.value.bytes) << at;
    }
    ASSERT_EQ(a.children.size(), b.children.size()) << where;
    for (size_t i = 0; i < a.children.size(); ++i)
        ExpectSame(a.children[i], b.children[i], where + "/" + a.children[i].name);
}

// The forms of the tree: the main window's, the end-to-end probe's and the reader's tests'.
TEST(CompiledForm, ReadsBackTheTreeTheTextGives) {
    for (const char* path :
         {"editor/custom.dfm", "tests/e2e/probe/probe.dfm",
          "tests/platform/streaming/forms/tree.dfm", "tests/platform/streaming/forms/values.dfm"}) {
        const std::string text = SourceFile(path);
        ASSERT_FALSE(text.empty()) << path << " not found";
        const dw::FormObject parsed = dw::FormParser::Parse(text);
        const std::string compiled = dw::CompiledForm::Write(parsed);
        EXPECT_TRUE(dw::CompiledForm::Is(compiled)) << path;
        EXPECT_FALSE(dw::CompiledForm::Is(text)) << path << ": the text is not taken for one";
        ExpectSame(dw::CompiledForm::Read(compiled), parsed, path);
    }
}

// Read into components, the compiled form makes the same calls in the same order and states
// as its text; and a fault of the form is reported alike, with its line.
TEST(CompiledForm, ReadsIntoComponentsAsTheText) {
    for (const char* path :
         {"tests/platform/streaming/forms/tree.dfm", "tests/platform/streaming/forms/values.dfm"}) {
        const std::string text = SourceFile(path);
        TTestForm from_text;
        TTestForm from_compiled;
        dw::ReadForm(from_text, text, TestClasses());
        dw::ReadForm(from_compiled, dw::CompiledForm::Write(dw::FormParser::Parse(text)),
                     TestClasses());
        EXPECT_EQ(from_compiled.journal.Lines(), from_text.journal.Lines()) << path;
        ASSERT_EQ(from_compiled.journal.entries.size(), from_text.journal.entries.size()) << path;
        for (size_t i = 0; i < from_text.journal.entries.size(); ++i) {
            EXPECT_EQ(from_compiled.journal.entries[i].state, from_text.journal.entries[i].state)
                << path << ", entry " << i;
            EXPECT_EQ(from_compiled.journal.entries[i].root_state,
                      from_text.journal.entries[i].root_state)
                << path << ", entry " << i;
        }
    }
    const std::string unknown = "object Form1: TTestForm\n  object X: TNoSuchClass\n  end\nend\n";
    std::string from_text;
    std::string from_compiled;
    try {
        TTestForm form;
        dw::ReadForm(form, unknown, TestClasses());
    } catch (const Exception& e) {
        from_text = e.Message;
    }
    try {
        TTestForm form;
        dw::ReadForm(form, dw::CompiledForm::Write(dw::FormParser::Parse(unknown)), TestClasses());
    } catch (const Exception& e) {
        from_compiled = e.Message;
    }
    EXPECT_NE(from_text.find("line 2"), std::string::npos) << from_text;
    EXPECT_EQ(from_compiled, from_text) << "an unknown class";
}

// Damage of every kind is an Exception, never a read outside the data: each cut of a real form,
// bytes added after it, a value of no known kind, a count larger than the data, too deep a
// nesting.
TEST(CompiledForm, DamagedDataThrows) {
    const std::string whole =
        dw::CompiledForm::Write(dw::FormParser::Parse(SourceFile("editor/custom.dfm")));
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_THROW(dw::CompiledForm::Read(whole.substr(0, n)), Exception) << "cut at " << n;
    EXPECT_THROW(dw::CompiledForm::Read(whole + "x"), Exception) << "a byte after the end";

    dw::FormObject one;
    one.name = "Form1";
    one.class_name = "TTestForm";
    one.properties.push_back({"Count", dw::FormValue{}});
    std::string bad_kind = dw::CompiledForm::Write(one);
    // The value's kind follows the property's name, "Count", near the end.
    bad_kind[bad_kind.find("Count") + 5] = '\x09';
    EXPECT_THROW(dw::CompiledForm::Read(bad_kind), Exception) << "a value of no known kind";

    std::string huge(dw::CompiledForm::kSignature);
    huge += "\x02\xFF\xFF\xFF\xFF\x0F"; // line 1, then the length of its name
    EXPECT_THROW(dw::CompiledForm::Read(huge), Exception) << "a name longer than the data";
    std::string before_first(dw::CompiledForm::kSignature);
    before_first += '\x01'; // a step of -1 from line 0
    before_first += dw::CompiledForm::Write(one).substr(before_first.size());
    EXPECT_THROW(dw::CompiledForm::Read(before_first), Exception) << "a line below 0";

    dw::FormObject deep = one;
    for (int i = 0; i < dw::FormParser::kMaxDepth; ++i) {
        dw::FormObject outer = one;
        outer.children.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_THROW(dw::CompiledForm::Read(dw::CompiledForm::Write(deep)), Exception)
        << "nested deeper than the parser allows";
}

// Read into components, damaged data throws before anything is made of it, as a syntax error
// of the text does.
TEST(CompiledForm, DamagedDataReadsIntoNothing) {
    const std::string whole = dw::CompiledForm::Write(
        dw::FormParser::Parse(SourceFile("tests/platform/streaming/forms/tree.dfm")));
    std::vector<std::string> damaged;
    for (size_t n = dw::CompiledForm::kSignature.size(); n < whole.size(); ++n)
        damaged.push_back(whole.substr(0, n));
    damaged.push_back(whole + "x");
    for (const std::string& data : damaged) {
        TTestForm form;
        EXPECT_THROW(dw::ReadForm(form, data, TestClasses()), Exception) << data.size() << " bytes";
        EXPECT_EQ(form.ComponentCount(), 0) << data.size() << " bytes";
        EXPECT_TRUE(form.journal.entries.empty()) << data.size() << " bytes";
    }
}

} // namespace
