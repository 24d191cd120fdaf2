/*
 * Checks the bit set and the event type. Sets are compared through membership, operators and raw
 * bits; events through what their handlers recorded, including copies and calls with nothing
 * bound.
 */
#include "platform/system/event.h"
#include "platform/system/set.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/system/object.h"

namespace {

// flLast takes the top bit of a 32-bit mask.
enum TFlag { flA, flB, flC, flLast = 31 };
using TFlags = Set<TFlag>;

TEST(Set, ContainsWhatWasPutIn) {
    TFlags s{flA, flC};
    EXPECT_TRUE(s.Contains(flA));
    EXPECT_FALSE(s.Contains(flB));
    EXPECT_TRUE(s.Contains(flC));
    EXPECT_FALSE(s.Contains(flLast));
    // Applied from left to right: flLast goes in, then flA comes out, leaving bits 2 and 31.
    s << flLast >> flA;
    EXPECT_TRUE(s.Contains(flLast)) << "the highest element";
    EXPECT_FALSE(s.Contains(flA));
    EXPECT_EQ(s.Bits(), (1u << 2) | (1u << 31));
    EXPECT_TRUE(TFlags().Empty());
    EXPECT_FALSE(s.Empty());
}

TEST(Set, UnionDifferenceAndIntersection) {
    const TFlags ab{flA, flB};
    const TFlags bc{flB, flC};
    EXPECT_EQ(ab + bc, (TFlags{flA, flB, flC})) << "union";
    EXPECT_EQ(ab - bc, TFlags{flA}) << "difference";
    EXPECT_EQ(ab * bc, TFlags{flB}) << "intersection";
    EXPECT_EQ(TFlags::FromBits(ab.Bits()), ab) << "bits round trip";
    EXPECT_FALSE(ab == bc);
}

class TListener : public TObject {
public:
    // Keeps the senders in call order, null included.
    void Handle(TObject* sender) { senders.push_back(sender); }
    std::vector<TObject*> senders;
};

TEST(Event, UnassignedCallDoesNothing) {
    TNotifyEvent empty;
    TNotifyEvent cleared = nullptr;
    EXPECT_FALSE(empty.Assigned());
    EXPECT_FALSE(static_cast<bool>(cleared));
    TObject sender;
    // Calling without a handler must return quietly, so callers need not test Assigned first.
    empty(&sender);
    cleared(&sender);
}

TEST(Event, MemberBindingCallsTheObjectWithTheSender) {
    TListener listener;
    TObject sender;
    TNotifyEvent e(&listener, &TListener::Handle);
    ASSERT_TRUE(e.Assigned());
    e(&sender);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
    const TNotifyEvent copy = e;
    // The copy is bound to the same listener, and a null sender is passed on unchanged.
    copy(nullptr);
    EXPECT_EQ(listener.senders, (std::vector<TObject*>{&sender, nullptr}));
}

TEST(Event, CallableBindingAndReassignment) {
    int calls = 0;
    Event<void(TObject*, int)> e = [&calls](TObject*, int n) { calls += n; };
    e(nullptr, 2);
    e = nullptr;
    e(nullptr, 5);
    // The first call adds 2; after the reset the call with 5 reaches nobody.
    EXPECT_EQ(calls, 2);
}

} // namespace
