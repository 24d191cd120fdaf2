/*
 * Checks where a per-user cache path comes from, and that a file is replaced whole or not at all
 * and read back up to a size bound. The path cases swap environment variables for the length of
 * one scope, while the file cases run in a fresh temporary folder that is removed after each test.
 * Bytes go out through ReplaceFile and come back through ReadWholeFile, and folders are listed to
 * see what was left in them.
 */
#include "platform/system/user_files.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for a scope, or unsets it (nullopt), and puts it back.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the variable changes, because setenv or unsetenv may
        // invalidate the pointer getenv returned. Unset and empty are kept apart: a variable that
        // was missing is removed again at the end rather than left as an empty string.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~Variable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Held as a pointer, not copied, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFiles, TheCacheFolderComesFromXdgOrHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/x/cache", "/home/u", "/x/cache/dotwright/glyphs"},
        {std::nullopt, "/home/u", "/home/u/.cache/dotwright/glyphs"},
        {"", "/home/u", "/home/u/.cache/dotwright/glyphs"},
        // A relative folder is not one the base directory rules allow.
        {"relative/cache", "/home/u", "/home/u/.cache/dotwright/glyphs"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "home", ""},
    };
    for (const Case& c : cases) {
        const Variable xdg("XDG_CACHE_HOME", c.xdg);
        const Variable home("HOME", c.home);
        EXPECT_EQ(dw::UserCacheFile("dotwright", "glyphs"), c.expected)
            << "XDG_CACHE_HOME=" << c.xdg.value_or("(unset)")
            << " HOME=" << c.home.value_or("(unset)");
    }
}

class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/dw-user-files-XXXXXX";
        // mkdtemp writes the folder's name over the six X's, so the template has to be a writable
        // array.
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::vector<std::string> Names(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::string folder_;
};

TEST_F(Folder, AReplacedFileHoldsTheNewBytesAndItsFoldersAreTheOwners) {
    const std::string path = folder_ + "/cache/dotwright/glyphs";
    ASSERT_TRUE(dw::ReplaceFile(path, "first"));
    // The length is given because a plain literal would end at the zero: 6 letters, the zero and
    // 11 more bytes make 18.
    ASSERT_TRUE(dw::ReplaceFile(path, std::string("second\0with a zero", 18)));
    EXPECT_EQ(dw::ReadWholeFile(path, 100), std::string("second\0with a zero", 18));
    EXPECT_EQ(Names(folder_ + "/cache/dotwright"), std::vector<std::string>{"glyphs"})
        << "nothing written beside it is left";
    // The mask drops the file type bits from st_mode and leaves the permissions, which must be the
    // owner's alone: 0700.
    for (const std::string& made : {folder_ + "/cache", folder_ + "/cache/dotwright"}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST_F(Folder, AFileThatCannotBeWrittenLeavesNothing) {
    // A file where a folder should be: even the superuser cannot make the folder.
    std::ofstream(folder_ + "/cache") << "in the way";
    EXPECT_FALSE(dw::ReplaceFile(folder_ + "/cache/dotwright/glyphs", "bytes"));
    EXPECT_FALSE(dw::ReplaceFile("", "bytes")) << "no path";
    EXPECT_FALSE(dw::ReplaceFile("relative/glyphs", "bytes")) << "a relative path";
    // The target is a folder: the rename fails, and the bytes written beside it go.
    std::filesystem::create_directories(folder_ + "/taken/glyphs/inside");
    EXPECT_FALSE(dw::ReplaceFile(folder_ + "/taken/glyphs", "bytes"));
    EXPECT_EQ(Names(folder_ + "/taken"), std::vector<std::string>{"glyphs"});
}

TEST_F(Folder, AWholeFileIsReadUpToItsBound) {
    const std::string path = folder_ + "/file";
    std::ofstream(path) << "0123456789";
    // The file is ten bytes long: a bound of 10 still admits it, and 9 gives no value instead of
    // the first nine bytes.
    EXPECT_EQ(dw::ReadWholeFile(path, 10), "0123456789");
    EXPECT_EQ(dw::ReadWholeFile(path, 9), std::nullopt) << "larger than the bound";
    EXPECT_EQ(dw::ReadWholeFile(folder_ + "/missing", 10), std::nullopt) << "missing";
    EXPECT_EQ(dw::ReadWholeFile(folder_, 10), std::nullopt) << "a folder";
}

} // namespace
