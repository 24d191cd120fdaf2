#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        dir_ = fs::temp_directory_path() / ("dw-opener-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", old_path_.c_str(), 1);
        fs::remove_all(dir_);
    }
    void Opener(const std::string& then) {
        const fs::path script = dir_ / "xdg-open";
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

TEST_F(DesktopOpenerTest, TheResultFollowsTheOpener) {
    const struct {
        const char* name;
        const char* then;
        bool opened;
    } cases[] = {
        {"exits 0", "exit 0", true},
        {"exits with an error", "exit 4", false},
        {"keeps running past its first second", "sleep 3", true},
    };
    for (const auto& c : cases) {
        Opener(c.then);
        DesktopOpener opener;
        EXPECT_EQ(opener.Open("http://example.org/"), c.opened) << c.name;
    }
}

TEST_F(DesktopOpenerTest, TheAddressIsOneArgumentThatNoShellSees) {
    Opener("exit 0");
    const std::string address = "http://x.example/a b;touch \"$HOME/pwned\"$(id)&c=`id`";
    DesktopOpener opener;
    ASSERT_TRUE(opener.Open(address));
    EXPECT_EQ(Args(), "1\n" + address + "\n");
}

TEST_F(DesktopOpenerTest, AMissingOpenerOrAnEmptyAddressFails) {
    DesktopOpener opener;
    setenv("PATH", dir_.c_str(), 1); // no xdg-open there
    EXPECT_FALSE(opener.Open("http://example.org/")) << "no opener";
    Opener("exit 0");
    EXPECT_FALSE(opener.Open("")) << "empty address";
}

} // namespace
