/*
 * Checks how a SelectionSender cuts a text into pieces and notices that nobody takes them any
 * more. NextPiece is given the current time, hands out the text in order and then one empty piece,
 * after which Ended is true. The same time restarts the span that Idle measures.
 */
#include "platform/backend/sdl/selection_sender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using dw::SelectionSender;

TEST(SelectionSender, HandsOutPiecesThenOneEmptyPiece) {
    struct Case {
        const char* name;
        std::string text;
        size_t piece_size;
        std::vector<std::string> pieces; // the empty one that ends it included
    };
    // The empty piece marks the end, so 8 bytes in pieces of 4 take three calls. A piece size of 0
    // works as 1; otherwise the first piece would be empty and look like the end.
    const Case cases[] = {
        {"a short last piece", "0123456789", 4, {"0123", "4567", "89", ""}},
        {"an exact multiple", "01234567", 4, {"0123", "4567", ""}},
        {"one piece", "012", 4, {"012", ""}},
        {"no text", "", 4, {""}},
        {"a piece size of 0 still moves on", "ab", 0, {"a", "b", ""}},
    };
    for (const auto& c : cases) {
        SelectionSender sender(std::make_shared<const std::string>(c.text), c.piece_size, 0);
        EXPECT_EQ(sender.Size(), c.text.size()) << c.name;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            // Must also hold before the empty piece, when the text itself is used up.
            EXPECT_FALSE(sender.Ended()) << c.name << ": before piece " << i;
            EXPECT_EQ(sender.NextPiece(i), c.pieces[i]) << c.name << ": piece " << i;
        }
        EXPECT_TRUE(sender.Ended()) << c.name;
        EXPECT_EQ(sender.NextPiece(99), "") << c.name << ": nothing after the end";
    }
}

TEST(SelectionSender, PiecesOnlyWhatDoesNotFitInOneRequest) {
    EXPECT_FALSE(SelectionSender::NeedsPieces(100, 100)) << "exactly one request";
    EXPECT_TRUE(SelectionSender::NeedsPieces(101, 100)) << "one byte more";
}

TEST(SelectionSender, ARequestorThatTakesNothingMoreHasGoneAway) {
    // The last argument is the start time, from which Idle counts until a piece is taken.
    SelectionSender sender(std::make_shared<const std::string>("0123456789"), 4, 1000);
    EXPECT_FALSE(sender.Idle(1000 + SelectionSender::kIdleMs - 1));
    EXPECT_TRUE(sender.Idle(1000 + SelectionSender::kIdleMs)) << "no piece taken at all";
    sender.NextPiece(5000);
    EXPECT_FALSE(sender.Idle(1000 + SelectionSender::kIdleMs)) << "each piece counts as news";
    EXPECT_TRUE(sender.Idle(5000 + SelectionSender::kIdleMs));
}

TEST(SelectionSender, KeepsTheTextItWasGivenWhenTheOwnerMovesOn) {
    auto text = std::make_shared<const std::string>("old text");
    SelectionSender sender(text, 3, 0);
    // Drops this test's hold on the old string, which now lives on just through what the sender
    // kept.
    text = std::make_shared<const std::string>("new");
    EXPECT_EQ(sender.NextPiece(1), "old") << "a later copy does not change a running transfer";
}

} // namespace
