#include "host/desktop/data_folder.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace spades::desktop {
namespace {

/// Where a folder that is a link to nowhere would be: a user who links the folder elsewhere expects it to be made
/// there. Any other path stays as it is.
std::filesystem::path whereALinkLeads(std::filesystem::path path) {
    if (!path.has_filename()) path = path.parent_path();
    std::error_code error;
    // As many links as the system itself follows in one path.
    for (int links = 0; links < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
                        !std::filesystem::exists(path, error);
         ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = path.parent_path() / target;
    }
    return path;
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : lock_(nullptr, std::fclose) {
    if (path.empty()) throw std::runtime_error("there is no folder to keep your progress in: name one with --data-dir");

    std::error_code error;
    std::filesystem::create_directories(whereALinkLeads(path), error);
    // "e" keeps the lock from a browser that the game starts, which may outlive it.
    if (!error && access(path.c_str(), W_OK) == 0) lock_.reset(std::fopen((path + "/lock").c_str(), "ae"));
    if (!lock_) {
        throw std::runtime_error(
            fmt::format("cannot write to {} ({}): make it writable, or name another with --data-dir", path,
                        std::strerror(error ? error.value() : errno)));
    }
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("another game is using {}: close it, or give this one its own folder with --data-dir", path));
    }
}

std::string DataFolder::usualPath() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fmt::format("{}/spades", data);
    const char* const home = std::getenv("HOME");
    return home && home[0] != '\0' ? fmt::format("{}/.local/share/spades", home) : "";
}

}  // namespace spades::desktop
