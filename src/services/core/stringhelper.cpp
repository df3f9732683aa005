/*
 * Edits strings in place or cuts them into pieces: both splitters share one pass over the text,
 * and `trim` is the two one-sided trimmers in a row.
 */
#include "services/core/stringhelper.h"

#include <sstream>

namespace spades::stringhelper {

void eraseSubStr(std::string& text, std::string_view sub) {
    if (const auto at = text.find(sub); at != std::string::npos) text.erase(at, sub.size());
}

std::string cutToBytes(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx. `text[limit]` is
    // the first byte to be dropped; while it is such a byte, the cut would split a character, so
    // it moves back. "aé" has 3 bytes: a limit of 2 falls inside the "é", moves to 1 and leaves
    // "a".
    const auto continuesACharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    while (limit > 0 && continuesACharacter(text[limit])) --limit;
    text.resize(limit);
    return text;
}

std::vector<std::string> splitStringToString(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, delimiter);) pieces.push_back(piece);
    return pieces;
}

std::vector<int> splitString(const std::string& text, char delimiter) {
    std::vector<int> numbers;
    for (const std::string& piece : splitStringToString(text, delimiter)) {
        // The new element is 0 before the extraction, and an empty piece leaves it so: "12,,7"
        // gives 12, 0, 7.
        std::istringstream(piece) >> numbers.emplace_back();
    }
    return numbers;
}

std::string& ltrim(std::string& text, const char* set) {
    // When all characters are in `set`, the search gives `npos`, and as a count that erases the
    // whole text.
    return text.erase(0, text.find_first_not_of(set));
}

std::string& rtrim(std::string& text, const char* set) {
    const auto last = text.find_last_not_of(set);
    return text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string& trim(std::string& text, const char* set) {
    return ltrim(rtrim(text, set), set);
}

}  // namespace spades::stringhelper
