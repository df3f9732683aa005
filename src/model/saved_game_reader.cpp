/*
 * Turns the text of a saved match into a document, or into a reason for refusing it. The text must
 * first parse as a whole JSON object; the shared layout then drives `JsonReader` over it to fill
 * the document, the deck is told from the cards, and `findFault` judges the result. A reason
 * travels as a string in which empty means success, and `parseSavedGame` logs it. The functions
 * for the file build on this: some ask only whether the text is a whole document, which is cheaper
 * but promises less than a full parse.
 */
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "model/saved_game_check.h"
#include "model/saved_game_members.h"
#include "services/core/file_storage.h"

namespace spades {
namespace {

/// No real document is nearly this short.
constexpr std::size_t kLongestNonDocument = 100;

/// Reads the members of one object. A member of the wrong type is left unread and reported in `fault`.
class JsonReader {
public:
    // Tells the shared layout at compile time to fill in what a text may lack, such as a card's
    // on-screen suit and value.
    static constexpr bool kReads = true;

    // Both arguments are kept by reference and must outlive the reader.
    JsonReader(const rapidjson::Value& object, std::string& fault) : object_(object), fault_(fault) {}

    template <class T>
    void value(std::string_view name, T& content) {
        valueOr(name, content, T{});
    }

    template <class T>
    void valueOr(std::string_view name, T& content, const T& whenAbsent) {
        // Assigned before the search, so a member that is absent or has the wrong type leaves the
        // default and not an older value.
        content = whenAbsent;
        const rapidjson::Value* member = find(name);
        if (member && !convert(*member, content)) refuse(name);
    }

    template <class T>
    void maybe(std::string_view name, std::optional<T>& content) {
        // Cleared first because the field may start with a value: `handNotShownYet` starts as
        // false, while an absent member has to read as nothing.
        content.reset();
        if (find(name)) value(name, content.emplace());
    }

    void bit(std::string_view name, bool& flag) {
        const rapidjson::Value* member = find(name);
        // 1 and 1.0 set the flag. Anything else, a JSON true included, clears it without a fault.
        flag = member && member->IsNumber() && member->GetDouble() == 1;
    }

    template <class T>
    void array(std::string_view name, std::vector<T>& list, auto layout) {
        // The list takes its size from the text; an absent member empties it.
        list.resize(lengthOf(name));
        leadingElements(name, list, layout);
    }

    template <class T, std::size_t Size>
    void array(std::string_view name, std::array<T, Size>& list, auto layout) {
        // An absent array has length 0 and is refused too, so a match with three seats, or with
        // none, does not pass.
        if (lengthOf(name) != Size) refuse(name);
        leadingElements(name, list, layout);
    }

    void leadingElements(std::string_view name, auto& list, auto layout) {
        // The smaller length bounds both sides: surplus elements in the text are ignored, and
        // surplus places in the list keep their values. It also guards the pointer below, which is
        // null only when the count is 0.
        const std::size_t count = std::min(lengthOf(name), list.size());
        const rapidjson::Value* member = find(name);
        for (rapidjson::SizeType i = 0; i < count; ++i) {
            enter(name, (*member)[i], [&](JsonReader& element) { layout(element, list[i]); });
        }
    }

    void object(std::string_view name, auto layout) {
        // An absent object is no fault. What its layout would have filled stays as it was, so a
        // computer seat without tracking in the text keeps the defaults, in which every seat may
        // hold every suit.
        if (const rapidjson::Value* member = find(name)) enter(name, *member, layout);
    }

    [[nodiscard]] bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    template <class T>
    static bool convert(const rapidjson::Value& json, T& content) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!json.IsString()) return false;
            content.assign(json.GetString(), json.GetStringLength());
        } else if constexpr (std::is_same_v<T, bool>) {
            // This cannot fail: anything but a JSON true reads as false.
            content = json.IsTrue();
        } else if constexpr (std::is_same_v<T, float>) {
            // The comparison is negated so that NaN is refused as well. A double beyond the range
            // of a float must not reach the cast, whose result would be undefined.
            if (!json.IsNumber() || !(std::abs(json.GetDouble()) <= std::numeric_limits<float>::max())) return false;
            content = static_cast<float>(json.GetDouble());
        } else {
            // Refuses fractions and numbers too large for an int. An enumeration accepts any int
            // here, so its range has to be checked afterwards.
            if (!json.IsInt()) return false;
            content = static_cast<T>(json.GetInt());
        }
        return true;
    }

    [[nodiscard]] const rapidjson::Value* find(std::string_view name) const {
        // The key only refers to the name, with its length, so nothing is copied and the view
        // needs no terminating zero.
        const rapidjson::Value key(rapidjson::StringRef(name.data(), name.size()));
        const auto member = object_.FindMember(key);
        return member == object_.MemberEnd() ? nullptr : &member->value;
    }

    // Absent gives 0 silently; a member that is no array gives 0 and a fault.
    std::size_t lengthOf(std::string_view name) {
        const rapidjson::Value* member = find(name);
        if (member && member->IsArray()) return member->Size();
        if (member) refuse(name);
        return 0;
    }

    void enter(std::string_view name, const rapidjson::Value& json, auto layout) {
        if (!json.IsObject()) {
            refuse(name);
            return;
        }
        // The inner reader shares the fault string, so a fault at any depth reaches `readInto`.
        JsonReader inner(json, fault_);
        layout(inner);
    }

    void refuse(std::string_view name) {
        // Only the first fault is kept. Reading goes on after it, and `readInto` refuses the
        // document at the end.
        if (fault_.empty()) fault_ = fmt::format("\"{}\" has the wrong form", name);
    }

    const rapidjson::Value& object_;
    std::string& fault_;
};

/// rapidjson 1.1 reads outside a table when a number's negative exponent is near the limit of an int.
bool hasHugeExponent(std::string_view text) {
    constexpr std::size_t kTooManyDigits = 6;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (text[i] == '\\') ++i;
        } else if (text[i] == '-' && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E')) {
            // Six digits or more after the minus count as huge, leading zeros included: e-12345
            // passes and e-123456 does not. Digits that run to the end of the text also count, as
            // the search then gives `npos`.
            if (text.find_first_not_of("0123456789", i + 1) > i + kTooManyDigits) return true;
        }
    }
    return false;
}

/// Null unless the text is an object with the end marker.
rapidjson::Document parseWhole(std::string_view text) {
    rapidjson::Document json;
    // A new `Document` is null, which is the sign of failure here.
    if (text.size() <= kLongestNonDocument || hasHugeExponent(text)) return json;
    // The iterative parser cannot be made to overflow the stack.
    json.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (json.HasParseError() || !json.IsObject() || !json.HasMember(savedGameMembers::kEndMarker)) json.SetNull();
    return json;
}

/// What is wrong with the text; empty when nothing is.
std::string readInto(SavedGameDocument& document, std::string_view text) {
    const rapidjson::Document json = parseWhole(text);
    if (json.IsNull()) return "it is not a whole document";

    std::string fault;
    JsonReader reader(json, fault);
    savedGameMembers::root(reader, document);
    if (!fault.empty()) return fault;
    // A saved 3 becomes 1; a 0 stays 0.
    document.table.watchSeeLeft = std::min(document.table.watchSeeLeft, 1);

    // `findFault` expects cards that make a whole deck, so this has to come before it.
    const std::optional<Trumps> trumps = trumpsOf(allCardsOf(document));
    if (!trumps) return "its cards are none of the decks";
    document.trumps = *trumps;
    return std::string(findFault(document));
}

}  // namespace

std::optional<SavedGameDocument> parseSavedGame(std::string_view text) {
    SavedGameDocument document;
    const std::string fault = readInto(document, text);
    if (fault.empty()) return document;
    engine::log("The saved match is refused: {}", fault);
    return std::nullopt;
}

bool looksLikeSavedGame(std::string_view text) {
    return !parseWhole(text).IsNull();
}

bool hasSavedGame() {
    return looksLikeSavedGame(savedGameFile::read());
}

bool keepSavedGameToResume() {
    const savedGameFile::Contents held = savedGameFile::readIfAny();
    // Called with false as well, so the setting follows this reading. It comes before any reset,
    // which has to respect it.
    savedGameFile::leaveAsItIs(held.unreadable());
    if (held.unreadable()) {
        engine::log("The saved match in {} cannot be read ({}): it is left as it is.", savedGameFile::path(),
                    held.error.message());
        return false;
    }
    const std::optional<std::string>& text = held.bytes;
    if (text && looksLikeSavedGame(*text)) return true;
    // The reader gives the reason: for a file cut short, that it is not a whole document.
    if (text && *text != savedGameFile::kNoMatch) static_cast<void>(parseSavedGame(*text));
    // Reached when there is no file, when it holds no match and when its text is not a whole
    // document, but not when it could not be read.
    savedGameFile::reset(held);
    return false;
}

std::optional<SavedGameDocument> readSavedGame() {
    return parseSavedGame(savedGameFile::read());
}

}  // namespace spades
