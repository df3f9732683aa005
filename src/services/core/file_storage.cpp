/*
 * Reads and writes whole files, plain or scrambled, and looks after the one that holds the saved
 * match. Writes go through a draft that is synced and then renamed, so a failed write leaves the
 * earlier file in place. On top of this, `savedGameFile` remembers a path that resets must not
 * touch until a match is written successfully.
 */
#include "services/core/file_storage.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "services/core/build_settings.h"

namespace spades {
namespace {

// One deleter for both kinds of handle; a unique_ptr does not call it for null.
struct Close {
    void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
    void operator()(DIR* folder) const { closedir(folder); }
};

/// The path of a saved-match file that the resets leave as it is, until the game writes one there itself.
std::optional<std::string>& pathLeftAsItIs() {
    static std::optional<std::string> path;
    return path;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const std::string& path, std::string_view text) {
    const std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "wbe"));
    // An empty text is let through first, because fwrite() of zero bytes returns 0 and would look
    // like a failure. The flush has to precede fsync(), which does not see what is still in the
    // stream's buffer.
    const bool onDisk = file && (text.empty() || std::fwrite(text.data(), text.size(), 1, file.get()) == 1) &&
                        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // The error is read before the file is closed on return, so closing cannot overwrite errno.
    return onDisk ? std::error_code() : lastError();
}

/// Makes a new or removed name survive a loss of power, on the file systems that can.
void syncFolderOf(const std::filesystem::path& path) {
    if (const std::unique_ptr<DIR, Close> folder{opendir(path.parent_path().c_str())}) fsync(dirfd(folder.get()));
}

}  // namespace

std::string rwfile::encryptDecrypt(std::string text) {
    const std::string_view key = buildSettings::scrambleKey();
    // XOR with the same key undoes itself, so this one function both scrambles and restores. The
    // key repeats: with six bytes, byte 7 meets key byte 1.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
    return text;
}

bool rwfile::writeFile(const std::string& path, std::string_view text) {
    const std::string draft = path + ".tmp";
    std::error_code error = writeAndSync(draft, text);
    // Only a fully synced draft takes the real name; on an error it is deleted instead.
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) {
        engine::log("Cannot write {}: {}", path, error.message());
        unlink(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

std::string rwfile::readFile(const std::string& path) {
    // A missing file and an empty one give the same result here; readIfAny() tells them apart.
    return engine::readWholeFile(path).value_or("");
}

bool rwfile::writeFileEncrypt(const std::string& path, std::string text) {
    return writeFile(path, encryptDecrypt(std::move(text)));
}

std::string rwfile::readFileEncrypt(const std::string& path) {
    return encryptDecrypt(readFile(path));
}

std::string FileOperation::pathOf(std::string_view name) {
    return fmt::format("{}\\{}", engine::platform().files.writablePath(), name);
}

bool FileOperation::writeToFile(std::string_view name, const std::string& text, bool scrambled) {
    return scrambled ? rwfile::writeFileEncrypt(pathOf(name), text) : rwfile::writeFile(pathOf(name), text);
}

std::string FileOperation::readFromFile(std::string_view name, bool scrambled) {
    return scrambled ? rwfile::readFileEncrypt(pathOf(name)) : rwfile::readFile(pathOf(name));
}

std::string FileOperation::readBundledFile(std::string_view name) {
    auto text = engine::platform().files.read(name);
    if (!text) engine::logMissing("file", name);
    return std::move(text).value_or("");
}

std::string FileOperation::getFilePath() {
    return "/data/data/org.spades.game/tmpfile";
}

std::string savedGameFile::read() {
    return readIfAny().bytes.value_or("");
}

savedGameFile::Contents savedGameFile::readIfAny() {
    Contents file = engine::readFileAt(path());
    if (file.bytes) file.bytes = rwfile::encryptDecrypt(std::move(*file.bytes));
    return file;
}

bool savedGameFile::write(const std::string& document) {
    if (!FileOperation::writeToFile(kName, document, true)) return false;
    // Cleared after a successful write only, so a failed one leaves the file protected.
    pathLeftAsItIs().reset();
    return true;
}

std::string savedGameFile::path() {
    return FileOperation::pathOf(kName);
}

void savedGameFile::leaveAsItIs(bool leave) {
    // Keeps the path and not a mere flag, so the protection does not carry over if the writable
    // folder changes.
    pathLeftAsItIs() = leave ? std::optional(path()) : std::nullopt;
}

bool savedGameFile::isLeftAsItIs() {
    return pathLeftAsItIs() == path();
}

void savedGameFile::reset() {
    reset(readIfAny());
}

void savedGameFile::reset(const Contents& held) {
    // Every start comes here, and reading is far cheaper than syncing.
    if (isLeftAsItIs() || held.bytes == kNoMatch || write(std::string(kNoMatch))) return;

    const std::string path = savedGameFile::path();
    std::error_code error;
    // A file that does not exist gives false without an error, so nothing is synced or logged.
    if (std::filesystem::remove(path, error)) syncFolderOf(path);
    if (error) engine::log("Cannot remove {}: {}", path, error.message());
}

}  // namespace spades
