/*
 * Checks that stored files come back byte for byte, that the saved match has a fixed scrambled
 * form, and what happens to it when writing fails. Failure is brought about by FullDisk, which
 * lowers the process's file size limit for the length of a block. The results are examined after
 * the block, when the limit is lifted again.
 */
#include "services/core/file_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "services/core/build_settings.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

/// While it lives, no file may grow beyond `bytes`.
class FullDisk {
public:
    // Passing the limit raises SIGXFSZ, which ends the process by default. It is ignored before
    // the limit is set, so that the write returns an error instead.
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers just the soft limit. A process without privileges could not raise the hard one
        // again in the destructor.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &before_);
        static_cast<void>(std::signal(SIGXFSZ, handler_));
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

class FileStorage : public testing::Test {
protected:
    test::TestDevice device;
    // On a POSIX system the backslash is part of the file's name, not a separator.
    const std::string savedPath = device.dataFolder() + "\\savedGameSpades.json";
};

TEST_F(FileStorage, GivesBackEveryByteInBothForms) {
    // A file that does not exist reads as empty.
    EXPECT_EQ(FileOperation::readFromFile("notes", true), "");
    // The key itself scrambles to zero bytes.
    const std::string texts[] = {std::string(buildSettings::scrambleKey()) + " and more", {'a', '\0', '\xFF'}, ""};
    for (const bool scrambled : {false, true}) {
        for (const std::string& text : texts) {
            ASSERT_TRUE(FileOperation::writeToFile("notes", text, scrambled));
            EXPECT_EQ(FileOperation::readFromFile("notes", scrambled), text);
        }
    }
}

TEST_F(FileStorage, TheSavedMatchKeepsItsPathAndItsScrambledForm) {
    const std::string_view key = buildSettings::scrambleKey();
    // Scrambling is an exclusive or with the repeated key, so zero bytes show the key itself:
    // eight of them give a key of six bytes and then its first two.
    ASSERT_TRUE(savedGameFile::write(std::string(8, '\0')));
    EXPECT_EQ(rwfile::readFile(savedPath), std::string(key).append(key.substr(0, 2)));

    savedGameFile::reset();
    EXPECT_EQ(rwfile::readFile(savedPath), std::string({char('{' ^ key[0]), char('}' ^ key[1])}));
}

TEST_F(FileStorage, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(savedGameFile::write("the old match"));
    bool written = true;
    {
        // Four bytes are fewer than the text has, so the write breaks off part of the way.
        const FullDisk disk(4);
        written = savedGameFile::write("a newer match");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(savedGameFile::read(), "the old match");
    EXPECT_THAT(device.logLines, testing::ElementsAre(testing::HasSubstr("File too large")));
    EXPECT_FALSE(std::filesystem::exists(savedPath + ".tmp"));
}

// Every start resets the file. One that holds no match already is neither written nor synced again, so that even a
// full disk leaves it as it is, and says nothing.
TEST_F(FileStorage, AResetLeavesAFileThatHoldsNoMatchUntouched) {
    ASSERT_TRUE(savedGameFile::write("{}"));
    {
        // No byte can be written here. A reset that tried to would fail and, as the next test
        // shows, remove the file.
        const FullDisk disk(0);
        savedGameFile::reset();
    }
    EXPECT_EQ(savedGameFile::readIfAny().bytes, std::string("{}"));
    EXPECT_THAT(device.logLines, testing::IsEmpty());
}

TEST_F(FileStorage, AMatchThatCannotBeResetIsRemoved) {
    ASSERT_TRUE(savedGameFile::write("a finished match"));
    {
        const FullDisk disk(0);
        savedGameFile::reset();
    }
    // When the empty form cannot be written, removal still keeps the finished match from being
    // read again.
    EXPECT_FALSE(std::filesystem::exists(savedPath));
}

}  // namespace
}  // namespace spades
