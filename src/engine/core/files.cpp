#include "engine/core/files.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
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
