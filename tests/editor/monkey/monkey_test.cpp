/*
 * Runs one seeded monkey session over the main window and fails with the monkey's own report when
 * a check broke. The seed and the event count come from the environment or else from the constants
 * here. The seed is printed before the run as well as on failure, so that even a run that dies
 * midway can be repeated.
 */
#include "tests/editor/monkey/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// The seed CI runs with; DW_MONKEY_SEED picks another, DW_MONKEY_EVENTS another length.
constexpr uint32_t kSeed = 20261222;
#ifdef DW_SANITIZE
// The sanitizers make each event several times slower.
constexpr int kEvents = 25000;
#else
constexpr int kEvents = 100000;
#endif
constexpr int kPixelEvery = 10;

template <class T> T FromEnvironment(const char* name, T fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    // Text that does not start with a number reads as 0, and the cast keeps what fits T.
    return static_cast<T>(std::strtoull(text, nullptr, 10));
}

TEST(Monkey, RandomInputNeverBreaksTheWindowOrItsRows) {
    const uint32_t seed = FromEnvironment<uint32_t>("DW_MONKEY_SEED", kSeed);
    const int events = FromEnvironment<int>("DW_MONKEY_EVENTS", kEvents);
    std::cout << "monkey: seed " << seed << ", " << events << " events\n";
    Monkey monkey(seed);
    const std::string failure = monkey.Run(events, kPixelEvery);
    EXPECT_TRUE(failure.empty()) << "seed " << seed << " (set DW_MONKEY_SEED=" << seed
                                 << " to repeat)\n"
                                 << failure;
    std::cout << "monkey: the window was closed and opened afresh " << monkey.Reopened()
              << " times; " << monkey.CellsSeen() << " cells compared on the screen, "
              << monkey.LitSeen() << " lit cells found in the brushes\n";
    // An empty failure string alone would also pass a run that compared no pixels.
    EXPECT_GT(monkey.CellsSeen(), 0) << "seed " << seed << ": the screen was never checked";
}

} // namespace
