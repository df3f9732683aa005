#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace spades {

/// Whole files, by their full paths.
namespace rwfile {

/// Scrambles a text, or restores a scrambled one. It keeps a curious player out, and no one else.
[[nodiscard]] std::string encryptDecrypt(std::string text);

/// Replaces the file in one step, and syncs it to disk. On failure the old file stays whole and the cause is logged.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view text);
/// Empty when the file is missing or cannot be read.
[[nodiscard]] std::string readFile(const std::string& path);

[[nodiscard]] bool writeFileEncrypt(const std::string& path, std::string text);
[[nodiscard]] std::string readFileEncrypt(const std::string& path);

}  // namespace rwfile

/// Whole files, by their names in the writable folder.
namespace FileOperation {

/// The folder, a backslash and the name. The backslash ends up in the file's name, and stored files rely on that.
[[nodiscard]] std::string pathOf(std::string_view name);

[[nodiscard]] bool writeToFile(std::string_view name, const std::string& text, bool scrambled);
[[nodiscard]] std::string readFromFile(std::string_view name, bool scrambled);

/// One of the resources; empty when it is missing.
[[nodiscard]] std::string readBundledFile(std::string_view name);
/// A scratch file in the application's own folder on Android.
[[nodiscard]] std::string getFilePath();

}  // namespace FileOperation

/// The file of the match in progress.
namespace savedGameFile {

inline constexpr std::string_view kName = "savedGameSpades.json";
/// What the file holds when there is no match in it.
inline constexpr std::string_view kNoMatch = "{}";

/// Its text unscrambled, or why there is none.
using Contents = engine::FileReading;

[[nodiscard]] std::string path();
/// Empty when there is no file, or none that can be read.
[[nodiscard]] std::string read();
/// What the path holds now.
[[nodiscard]] Contents readIfAny();
[[nodiscard]] bool write(const std::string& document);
/// Leaves `kNoMatch` in the file or, failing that, no file: a finished match must never come back. A file left as it
/// is stays untouched.
void reset();
/// The same, for a caller who has just read the file: `held` is what `readIfAny` gave.
void reset(const Contents& held);

/// From now on the resets leave the file as it is, however it reads by then, until the game writes the file itself:
/// the start-up does so with a file that it cannot read, which may hold a match that can be read again some day.
/// False ends it.
void leaveAsItIs(bool leave);
[[nodiscard]] bool isLeftAsItIs();

}  // namespace savedGameFile
}  // namespace spades
