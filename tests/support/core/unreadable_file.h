#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace spades::test {

/// While it lives, the file at `path` cannot be read by this thread, whoever runs the test: it has no permissions,
/// and the thread, if it is root's, lays down its power to pass over them. Its folder stays writable, so that what
/// the game would do to the file still shows. Threads that the thread starts meanwhile inherit the same.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    void giveBack() noexcept;

    std::filesystem::path path_;
    std::filesystem::perms permissions_;
    std::uint32_t effective_ = 0;
};

}  // namespace spades::test
