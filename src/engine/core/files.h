#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// What a path holds: every byte of a file, no file at all, or a file that could not be read.
struct FileReading {
    std::optional<std::string> bytes;
    /// Why a file that is there could not be read. Clear when there is none: nothing, a link to nowhere, or something
    /// other than a file, such as a folder.
    std::error_code error;

    [[nodiscard]] bool unreadable() const { return static_cast<bool>(error); }
};

/// Never waits, even on a pipe.
[[nodiscard]] FileReading readFileAt(const std::string& path);
/// Every byte of a file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::string& path);

/// Where the resources lie and where the game may write.
class Files {
public:
    /// `resourceRoot` is the folder that holds "res/".
    Files(std::string resourceRoot, std::string writableFolder);

    /// Folders below the resource root, each ending in a slash, tried in order. At first only "res/".
    void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    /// The full path of a resource: in the first search path that has it, else straight below the root.
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    /// Ends in a slash.
    [[nodiscard]] const std::string& writablePath() const { return writablePath_; }

private:
    std::string root_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_{"res/"};
};

}  // namespace engine
