#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spades::stringhelper {

/// Erases the first occurrence of `sub`, if there is one.
void eraseSubStr(std::string& text, std::string_view sub);

/// The longest start of a UTF-8 text that has at most `limit` bytes and ends with a whole character.
[[nodiscard]] std::string cutToBytes(std::string text, std::size_t limit);

/// The pieces between delimiters. A delimiter at the very end starts no further piece.
[[nodiscard]] std::vector<std::string> splitStringToString(const std::string& text, char delimiter);
/// The same pieces as decimal numbers; 0 for one that holds none.
[[nodiscard]] std::vector<int> splitString(const std::string& text, char delimiter);

/// Remove the characters of `set` from the start, the end, or both.
std::string& ltrim(std::string& text, const char* set);
std::string& rtrim(std::string& text, const char* set);
std::string& trim(std::string& text, const char* set);

}  // namespace spades::stringhelper
