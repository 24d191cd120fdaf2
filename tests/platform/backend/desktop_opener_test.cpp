/*
 * Drives DesktopOpener against a shell script named xdg-open placed first on PATH, so the script's
 * last line decides how an opening ends and no browser starts. A test writes the script, calls
 * Start and polls Last until the child is done, then compares the final state, the arguments the
 * script saved and what waitpid reports. PATH and child processes belong to the whole test
 * process, so the fixture puts PATH back and NoChildren relies on nothing else here leaving a
 * child.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/backend/desktop_opener.h"

namespace {

using dw::DesktopOpener;

namespace fs = std::filesystem;

// A folder with an xdg-open of our own on PATH: it writes its arguments to a file, then
// behaves as the test says.
class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("dw-opener-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The system folders stay on PATH behind ours because a script may call sleep.
        setenv("PATH", (dir_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", old_path_.c_str(), 1);
        fs::remove_all(dir_);
    }
    void Opener(const std::string& then) {
        const fs::path script = dir_ / "xdg-open";
        // The temporary stream closes at the end of this statement. A script still open for
        // writing could not be executed.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '"
                              << (dir_ / "args").string() << "'\n"
                              << then << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    std::string Args() const {
        std::ifstream in(dir_ / "args");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string old_path_;
};

// Asks until the opener has ended; a generous bound, not a measurement.
dw::OpenerState Ended(DesktopOpener& opener) {
    // At most 1000 waits of 10 ms, about ten seconds. An opener still running then yields Running,
    // which fails the caller's comparison.
    for (int i = 0; i < 1000 && opener.Last() == dw::OpenerState::Running; ++i)
        usleep(10 * 1000);
    return opener.Last();
}

// True when the process has no child left, running or zombie.
bool NoChildren() {
    int status = 0;
    // With WNOHANG, waitpid gives 0 for a running child and a process id for a zombie; only having
    // no child at all gives -1 with ECHILD.
    return waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

TEST_F(DesktopOpenerTest, TheStateFollowsTheOpenerWhichIsReapedWhenItEnds) {
    const struct {
        const char* name;
        const char* then;
        dw::OpenerState ended;
    } cases[] = {
        {"exits 0", "exit 0", dw::OpenerState::Opened},
        {"exits with an error", "exit 4", dw::OpenerState::Failed},
        {"killed", "kill -9 $$", dw::OpenerState::Failed},
    };
    for (const auto& c : cases) {
        Opener(c.then);
        DesktopOpener opener;
        ASSERT_TRUE(opener.Start("http://example.org/")) << c.name;
        EXPECT_EQ(Ended(opener), c.ended) << c.name;
        // Only Last was called since Start, so polling it must be enough to get the child reaped.
        EXPECT_TRUE(NoChildren()) << c.name << ": reaped";
    }
}

TEST_F(DesktopOpenerTest, StartingDoesNotWaitAndALongOpenerIsReapedLater) {
    Opener("sleep 0.5");
    DesktopOpener opener;
    ASSERT_TRUE(opener.Start("http://example.org/"));
    EXPECT_EQ(opener.Last(), dw::OpenerState::Running) << "returned while it runs";
    // The current time is an argument, so nothing has to wait here: 1000 + 100 gives 1100, and
    // below 2000 + 1000 gives 3000.
    EXPECT_EQ(opener.PollBy(std::nullopt, 1000), std::optional<uint64_t>(1100))
        << "the loop wakes to reap it";
    EXPECT_EQ(opener.PollBy(1050, 1000), std::optional<uint64_t>(1050)) << "an earlier deadline";
    EXPECT_EQ(opener.PollBy(std::nullopt, 2000), std::optional<uint64_t>(3000))
        << "after the first second, a wake a second: a browser may keep its opener for hours";
    EXPECT_EQ(Ended(opener), dw::OpenerState::Opened);
    EXPECT_TRUE(NoChildren()) << "reaped once it ended";
    EXPECT_EQ(opener.PollBy(std::nullopt, 1000), std::nullopt) << "nothing to wake for";
}

TEST_F(DesktopOpenerTest, TheAddressIsOneArgumentThatNoShellSees) {
    Opener("exit 0");
    const std::string address = "http://x.example/a b;touch \"$HOME/pwned\"$(id)&c=`id`";
    DesktopOpener opener;
    ASSERT_TRUE(opener.Start(address));
    ASSERT_EQ(Ended(opener), dw::OpenerState::Opened);
    // The script writes its argument count first, so the leading 1 shows that the space did not
    // split the address.
    EXPECT_EQ(Args(), "1\n" + address + "\n");
}

TEST_F(DesktopOpenerTest, AMissingOpenerOrAnEmptyAddressFails) {
    DesktopOpener opener;
    // Replaces the whole PATH, so an xdg-open installed on the system is not found either.
    setenv("PATH", dir_.c_str(), 1); // no xdg-open there
    EXPECT_FALSE(opener.Start("http://example.org/")) << "no opener";
    EXPECT_EQ(opener.Last(), dw::OpenerState::Failed);
    // With a working script in place, only the empty address can make Start fail.
    Opener("exit 0");
    EXPECT_FALSE(opener.Start("")) << "empty address";
}

} // namespace
