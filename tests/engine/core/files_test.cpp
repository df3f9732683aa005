/*
 * Checks what reading a path gives: the bytes of a file, nothing where there is no file, or
 * nothing with an error where a file is there but fails to read. A table makes one kind of path at
 * a time in a fresh folder and reads it through both `readFileAt` and `readWholeFile`. Reads that
 * might block run on another thread with a time limit. Further tests cover the errors and the
 * descriptors left open.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "support/core/test_device.h"
#include "support/core/unreadable_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A zero, a byte above 127 and a newline would show up any handling as a C string or as text.
const std::string kBytes{'a', '\0', '\xFF', '\n'};

// The unnamed stream is destroyed at the end of its statement, so the bytes are written and the
// file closed before the path is returned.
fs::path fileIn(const fs::path& folder, const std::string& bytes = kBytes) {
    std::ofstream(folder / "file", std::ios::binary) << bytes;
    return folder / "file";
}

/// Fails, rather than hang the tests, when the reading waits: a writer lets it go.
FileReading readSoon(const fs::path& path) {
    auto reading = std::async(std::launch::async, [&] { return readFileAt(path); });
    if (reading.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
        ADD_FAILURE() << "the reading waits";
        // Opening the pipe for writing releases a reader blocked in `open`, and closing it gives
        // that reader an end of file. Without this, `get` below would wait for ever. `O_NONBLOCK`
        // keeps this `open` from waiting in its turn.
        close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    return reading.get();
}

// What holds no file reads as nothing and gives no reason: that is kept for a file that is there.
TEST(Files, APathGivesTheBytesOfItsFileOrNothingWhenItHoldsNone) {
    const struct {
        const char* what;
        std::function<fs::path(const fs::path& folder)> make;
        std::optional<std::string> bytes;
    } cases[] = {
        {"nothing", [](const fs::path& folder) { return folder / "x"; }, std::nullopt},
        {"a link to nowhere",
         [](const fs::path& folder) {
             fs::create_symlink("nowhere", folder / "x");
             return folder / "x";
         },
         std::nullopt},
        {"a link that leads to itself",
         [](const fs::path& folder) {
             fs::create_symlink("x", folder / "x");
             return folder / "x";
         },
         std::nullopt},
        {"a folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "x");
             return folder / "x";
         },
         std::nullopt},
        {"a pipe, which must not keep the reader waiting",
         [](const fs::path& folder) {
             mkfifo((folder / "x").c_str(), 0600);
             return folder / "x";
         },
         std::nullopt},
        {"a socket",
         [](const fs::path& folder) {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             (folder / "x").string().copy(address.sun_path, sizeof address.sun_path - 1);
             // `bind` creates the entry in the folder, and it stays there after the socket is
             // closed.
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             close(listener);
             return folder / "x";
         },
         std::nullopt},
        {"a path through a file", [](const fs::path& folder) { return fileIn(folder) / "x"; }, std::nullopt},
        {"an empty file", [](const fs::path& folder) { return fileIn(folder, ""); }, ""},
        {"a file", [](const fs::path& folder) { return fileIn(folder); }, kBytes},
        {"a file larger than a read",
         [](const fs::path& folder) { return fileIn(folder, std::string(200'000, 'x') + kBytes); },
         std::string(200'000, 'x') + kBytes},
        {"a link to a file",
         [](const fs::path& folder) {
             // The target is a bare file name, which the system resolves from the link's own
             // folder.
             fs::create_symlink(fileIn(folder).filename(), folder / "x");
             return folder / "x";
         },
         kBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const spades::test::TemporaryFolder folder;
        const fs::path path = c.make(folder.path());
        const FileReading reading = readSoon(path);
        EXPECT_EQ(reading.bytes, c.bytes);
        EXPECT_FALSE(reading.unreadable()) << reading.error.message();
        EXPECT_EQ(readWholeFile(path), c.bytes);
    }
}

TEST(Files, AFileThatCannotBeReadSaysWhy) {
    const spades::test::TemporaryFolder folder;
    const fs::path path = fileIn(folder.path());
    {
        // The file is unreadable only within this block. The read after it shows that the same
        // bytes are back.
        const spades::test::UnreadableFile unreadable(path);
        const FileReading reading = readFileAt(path);
        EXPECT_EQ(reading.bytes, std::nullopt);
        EXPECT_EQ(reading.error, std::errc::permission_denied);
        EXPECT_TRUE(reading.unreadable());
        EXPECT_EQ(readWholeFile(path), std::nullopt);
    }
    EXPECT_EQ(readFileAt(path).bytes, kBytes);

    // A file of the system's whose first bytes are none of this process's memory, and fail to read as a bad disk does.
    EXPECT_EQ(readFileAt("/proc/self/mem").error, std::errc::io_error);
}

TEST(Files, AReadingLeavesNoDescriptorOpenWhateverItFinds) {
    // The iterator's own descriptor is counted too, but equally before and after, so the
    // comparison holds.
    const auto descriptors = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
    const spades::test::TemporaryFolder folder;
    // One path for each way out: a full read, no file at all, and a read that fails after the file
    // was opened.
    const fs::path paths[] = {fileIn(folder.path()), folder.path(), "/proc/self/mem"};
    const auto before = descriptors();
    for (const fs::path& path : paths) static_cast<void>(readFileAt(path));
    EXPECT_EQ(descriptors(), before);
}

}  // namespace
}  // namespace engine
