#include "platform/backend/sdl/selection_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Reader = dw::SelectionReader;
using Type = Reader::Type;
using Target = Reader::Target;
using Failure = Reader::Failure;

// At most 10 bytes of text, 1000 of silence from the owner, and 1500 for a whole transfer. Since
// the last is larger than the second, tests can make either run out first.
constexpr Reader::Limits kLimits{10, 1000, 1500};

// The defaults make an accepted reply with no data, so a row writes just what differs; after
// {true} the other fields are not used.
struct Reply {
    bool refused = false;
    Type type = Type::Utf8String;
    int format = 8;
    std::string data;
    // The property holds more than data. That alone is TooLarge, even with 4 bytes in data and a
    // limit of 10.
    bool more = false;
};

struct WholeCase {
    const char* name;
    std::vector<Reply> replies;
    std::string text;
    Failure failure = Failure::None;
    // May be shorter than replies or left empty; the form is then not checked for the remaining
    // replies.
    std::vector<Target> asked; // the form asked for before each reply
};

TEST(SelectionReader, AnswersOfOneRequestEach) {
    const WholeCase cases[] = {
        {"UTF-8 as it came, ill-formed pieces too",
         {{false, Type::Utf8String, 8,
           "\xE2\x88\x92"
           "5\xC3\xA4\x80"}},
         "\xE2\x88\x92"
         "5\xC3\xA4\x80",
         Failure::None,
         {Target::Utf8String}},
        {"no UTF-8: Latin-1 STRING",
         {{true}, {false, Type::String, 8, "caf\xE9\x85"}},
         "caf\xC3\xA9\xC2\x85",
         Failure::None,
         {Target::Utf8String, Target::String}},
        {"only TEXT, answered as compound text without escapes",
         {{true}, {true}, {false, Type::CompoundText, 8, "d\xE9j\xE0"}},
         "d\xC3\xA9j\xC3\xA0",
         Failure::None,
         {Target::Utf8String, Target::String, Target::Text}},
        {"compound text with an escape sequence is not read",
         {{true}, {true}, {false, Type::CompoundText, 8, "a\x1B$)Ab"}},
         "",
         Failure::None,
         {Target::Utf8String, Target::String, Target::Text}},
        {"no text in any form", {{true}, {true}, {true}}, "", Failure::None, {}},
        {"a property of another type or format is no text: the owner lied",
         {{false, Type::Other, 8, "12"}, {false, Type::String, 32, "12"}, {true}},
         "",
         Failure::NoText,
         {Target::Utf8String, Target::String, Target::Text}},
        {"items of another size, then text in the next form",
         {{false, Type::Utf8String, 32, "1234"}, {false, Type::String, 8, "7"}},
         "7",
         Failure::None,
         {Target::Utf8String, Target::String}},
        {"a NUL is left to the reader of the text",
         {{false, Type::Utf8String, 8, std::string("1\0002", 3)}},
         std::string("1\0002", 3)},
        {"exactly the limit", {{false, Type::Utf8String, 8, "0123456789"}}, "0123456789"},
        {"one byte over the limit",
         {{false, Type::Utf8String, 8, "0123456789a"}},
         "",
         Failure::TooLarge},
        {"more than was fetched",
         {{false, Type::Utf8String, 8, "0123", true}},
         "",
         Failure::TooLarge},
    };
    for (const auto& c : cases) {
        Reader reader(kLimits, 0);
        uint64_t now = 0;
        for (size_t i = 0; i < c.replies.size(); ++i) {
            ASSERT_FALSE(reader.Answered()) << c.name << ": reply " << i;
            if (i < c.asked.size()) {
                EXPECT_EQ(reader.CurrentTarget(), c.asked[i]) << c.name << ": reply " << i;
            }
            const Reply& r = c.replies[i];
            if (r.refused)
                reader.Refused(++now);
            else
                reader.Replied(++now, r.type, r.format, r.data, r.more, 0);
        }
        EXPECT_TRUE(reader.Finished()) << c.name << ": nothing to drain";
        EXPECT_EQ(reader.failure(), c.failure) << c.name;
        EXPECT_EQ(reader.TakeText(), c.text) << c.name;
    }
}

TEST(SelectionReader, AssemblesAnIncrementalTransfer) {
    Reader reader(kLimits, 0);
    // An Incr reply carries no text; its last argument is the size the owner announces. Here 6 are
    // announced and 5 bytes follow, so the announcement need not be met exactly.
    reader.Replied(1, Type::Incr, 32, {}, false, 6);
    EXPECT_TRUE(reader.Incremental());
    EXPECT_FALSE(reader.Answered()) << "waiting for the pieces";
    reader.Piece(2, "ab\xC3", false);
    reader.Piece(3, "\xA4z", false);
    EXPECT_FALSE(reader.Answered());
    reader.Piece(4, "", false);
    EXPECT_TRUE(reader.Finished()) << "the empty piece ends it";
    EXPECT_EQ(reader.failure(), Failure::None);
    EXPECT_EQ(reader.TakeText(), "ab\xC3\xA4z") << "a character split between two pieces";
}

TEST(SelectionReader, DrainsARefusedIncrementalTransferToItsEnd) {
    struct Case {
        const char* name;
        size_t announced;
        std::vector<std::string> pieces; // before the refusal
        size_t refused_size;
    };
    const Case cases[] = {
        {"announced as too large", 11, {}, 11},
        {"grows too large", 4, {"012345", "6789a"}, 0},
    };
    for (const auto& c : cases) {
        Reader reader(kLimits, 0);
        uint64_t now = 0;
        reader.Replied(++now, Type::Incr, 32, {}, false, c.announced);
        for (const std::string& piece : c.pieces)
            reader.Piece(++now, piece, false);
        EXPECT_TRUE(reader.Answered()) << c.name << ": refused at once";
        EXPECT_TRUE(reader.Draining()) << c.name;
        EXPECT_EQ(reader.failure(), Failure::TooLarge) << c.name;
        EXPECT_EQ(reader.refused_size(), c.refused_size) << c.name;
        for (int i = 0; i < 2; ++i)
            reader.Drained(now += 900, 3, false);
        EXPECT_FALSE(reader.Finished()) << c.name << ": the owner still sends, for longer than "
                                        << "a transfer may take";
        reader.Drained(++now, 0, true);
        EXPECT_TRUE(reader.Finished()) << c.name << ": drained";
        EXPECT_EQ(reader.TakeText(), "") << c.name;
    }
}

TEST(SelectionReader, GivesUpOnASilentOwnerAndOnASlowOne) {
    {
        Reader reader(kLimits, 100);
        EXPECT_EQ(reader.Deadline(), 1100u) << "no answer: the first deadline";
        reader.Tick(1099);
        EXPECT_FALSE(reader.Answered()) << "still within the silence allowed";
        reader.Tick(1100);
        EXPECT_TRUE(reader.Answered()) << "given up";
        EXPECT_EQ(reader.failure(), Failure::Stalled);
        EXPECT_TRUE(reader.Draining()) << "a late answer is still taken away";
        EXPECT_EQ(reader.Deadline(), UINT64_MAX) << "but not waited for";
        reader.Tick(50000);
        EXPECT_FALSE(reader.Finished()) << "however late it comes";
        reader.Drained(60000, 4, false);
        reader.Drained(61000, 0, true);
        EXPECT_TRUE(reader.Finished()) << "the late answer's end";
        EXPECT_FALSE(reader.Abandoned()) << "within the limits";
    }
    {
        Reader reader(kLimits, 0);
        reader.Replied(10, Type::Incr, 32, {}, false, 4);
        reader.Piece(20, "ab", false);
        reader.Tick(1019);
        EXPECT_FALSE(reader.Answered());
        reader.Tick(1020);
        EXPECT_TRUE(reader.Answered()) << "an owner that stops sending is given up";
        EXPECT_EQ(reader.failure(), Failure::Stalled);
        EXPECT_EQ(reader.TakeText(), "");
    }
    {
        Reader reader(kLimits, 0);
        reader.Replied(10, Type::Incr, 32, {}, false, 4);
        uint64_t now = 10;
        for (int i = 0; i < 3; ++i)
            reader.Piece(now += 500, "a", false);
        EXPECT_EQ(reader.Deadline(), 1500u) << "the time a transfer may take comes first";
        reader.Tick(1500);
        EXPECT_TRUE(reader.Draining()) << "a slow owner is still let finish";
        EXPECT_EQ(reader.failure(), Failure::TooSlow);
        EXPECT_EQ(reader.Deadline(), 2510u) << "draining waits only on silence";
        reader.Drained(2000, 1, false);
        reader.Drained(2001, 0, true);
        EXPECT_TRUE(reader.Finished());
    }
    {
        Reader reader(kLimits, 0);
        reader.Replied(10, Type::Incr, 32, {}, false, 100);
        reader.Tick(1010);
        EXPECT_TRUE(reader.Finished()) << "a drain whose owner falls silent ends";
        EXPECT_EQ(reader.failure(), Failure::TooLarge) << "the answer stays what it was";
    }
}

// An owner may send for ever: a drain ends at the paste's size limit or 2 s after the refusal
// (after the first late piece for an owner given up on), whichever comes first.
TEST(SelectionReader, DrainsNoMoreThanTheLimitsAllow) {
    struct Case {
        const char* name;
        bool given_up; // else refused as too large at 0
        uint64_t every_ms;
        size_t piece;
        uint64_t abandoned_by; // the time of the piece that ends it
    };
    const Case cases[] = {
        {"small pieces: the time runs out", false, 250, 1, 2000},
        {"large pieces: the bytes run out", false, 10, 4, 30},
        {"a late answer: the time runs from its first piece", true, 250, 1, 5000 + 2000},
        {"a late answer of large pieces", true, 10, 6, 5010},
    };
    for (const auto& c : cases) {
        Reader reader(kLimits, 0);
        uint64_t now = 0;
        if (c.given_up) {
            reader.Tick(kLimits.answer_ms);
            now = 5000 - c.every_ms;
        } else {
            reader.Replied(now, Type::Incr, 32, {}, false, 100);
        }
        ASSERT_TRUE(reader.Draining()) << c.name;
        while (!reader.Finished() && now < 100000) {
            now += c.every_ms;
            reader.Drained(now, c.piece, false);
            reader.Tick(now);
        }
        EXPECT_TRUE(reader.Abandoned()) << c.name;
        EXPECT_EQ(now, c.abandoned_by) << c.name;
    }
    Reader reader(kLimits, 0);
    reader.Replied(0, Type::Incr, 32, {}, false, 100);
    reader.Abandon();
    EXPECT_TRUE(reader.Finished() && reader.Abandoned()) << "abandoned on the caller's word";
}

TEST(SelectionReader, IgnoresWhatDoesNotFitItsState) {
    Reader reader(kLimits, 0);
    reader.Piece(1, "stray", false);
    EXPECT_FALSE(reader.Answered()) << "a piece before any reply";
    reader.Replied(2, Type::Utf8String, 8, "12", false, 0);
    reader.Replied(3, Type::Utf8String, 8, "34", false, 0);
    reader.Refused(4);
    EXPECT_EQ(reader.TakeText(), "12") << "the first reply counts";
}

} // namespace
