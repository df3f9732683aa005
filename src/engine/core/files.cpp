/*
 * Finds a resource by trying the search folders in order and then the root, and reads it whole
 * through a raw descriptor. `read` joins the two steps and keeps only the bytes, so its caller
 * cannot tell a missing file from an unreadable one; `readFileAt` can. Both folders get their
 * slash at construction, which lets paths be made by plain concatenation.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

// Owns the descriptor, so that each early return closes it. A negative number, from a failed
// `open`, is left alone.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

// Call it straight after the failing call, since a later one may overwrite `errno`.
FileReading lastFailure() {
    return {.error = std::error_code(errno, std::generic_category())};
}

/// What `open` says when there is no file to open: nothing, a link to nowhere, a path through a file, a socket.
bool meansNoFile(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENXIO;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

FileReading readFileAt(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer; a file reads the same either way.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.number() < 0) return meansNoFile(errno) ? FileReading{} : lastFailure();
    struct stat facts {};
    if (fstat(file.number(), &facts) != 0) return lastFailure();
    // A folder can be opened for reading too, so the kind is checked here, on the open descriptor
    // rather than on the path.
    if (!S_ISREG(facts.st_mode)) return {};

    std::string bytes;
    // The size is only a hint: the loop reads until `read` gives 0, so a file that grows or
    // shrinks meanwhile still ends correctly.
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t count = read(file.number(), chunk.data(), chunk.size());
        if (count == 0) return {.bytes = std::move(bytes)};
        if (count > 0) {
            // An interrupted `read` (EINTR) matches neither branch and is simply tried again.
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return lastFailure();
        }
    }
}

std::optional<std::string> readWholeFile(const std::string& path) {
    return readFileAt(path).bytes;
}

Files::Files(std::string resourceRoot, std::string writableFolder)
    : root_(withSlash(std::move(resourceRoot))), writablePath_(withSlash(std::move(writableFolder))) {}

std::optional<std::string> Files::find(std::string_view name) const {
    for (const std::string& folder : searchPaths_) {
        if (std::string path = (root_ + folder).append(name); isFile(path)) return path;
    }
    if (std::string path = std::string(root_).append(name); isFile(path)) return path;
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    return path ? readWholeFile(*path) : std::nullopt;
}

}  // namespace engine
