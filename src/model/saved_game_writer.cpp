/*
 * Prints a match as JSON text and hands it to the file storage. `JsonWriter` offers the same calls
 * as the reader, so the shared layout drives it too: each call puts out a name and then its value,
 * in the order of the layout.
 */
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "model/saved_game_members.h"
#include "services/core/file_storage.h"

namespace spades {
namespace {

class JsonWriter {
public:
    static constexpr bool kReads = false;

    std::string print(const SavedGameDocument& document) {
        writer_.StartObject();
        savedGameMembers::root(*this, document);
        // Written after all the rest; the reader refuses a text without it.
        value(savedGameMembers::kEndMarker, 1);
        writer_.EndObject();
        return {buffer_.GetString(), buffer_.GetSize()};
    }

    template <class T>
    void value(std::string_view name, const T& content) {
        text(name);
        if constexpr (std::is_same_v<T, std::string>) {
            text(content);
        } else if constexpr (std::is_same_v<T, bool>) {
            writer_.Bool(content);
        } else if constexpr (std::is_same_v<T, float>) {
            writer_.Double(content);
        } else {
            // Enumerations go out as their numbers, which the reader casts back.
            writer_.Int(static_cast<int>(content));
        }
    }

    template <class T>
    void valueOr(std::string_view name, const T& content, const T& /*whenAbsent*/) {
        // A value equal to the default is written too, so the default matters only for a text that
        // lacks the member.
        value(name, content);
    }

    template <class T>
    void maybe(std::string_view name, const std::optional<T>& content) {
        // The name is left out as well, which is how the reader recognises nothing.
        if (content) value(name, *content);
    }

    void bit(std::string_view name, bool flag) { value(name, flag ? 1 : 0); }

    void array(std::string_view name, const auto& list, auto layout) {
        text(name);
        writer_.StartArray();
        for (const auto& element : list) {
            writer_.StartObject();
            // The layout gets this same writer, not a nested one, so the start and end calls
            // around it must stay paired.
            layout(*this, element);
            writer_.EndObject();
        }
        writer_.EndArray();
    }

    void leadingElements(std::string_view name, const auto& list, auto layout) { array(name, list, layout); }

    void object(std::string_view name, auto layout) {
        text(name);
        writer_.StartObject();
        layout(*this);
        writer_.EndObject();
    }

    static bool has(std::string_view /*name*/) { return true; }

private:
    void text(std::string_view content) {
        writer_.String(content.data(), static_cast<rapidjson::SizeType>(content.size()));
    }

    // `writer_` is built on this buffer, and members are initialised in the order of declaration,
    // so the buffer must stay first.
    rapidjson::StringBuffer buffer_;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer_{buffer_};
};

}  // namespace

std::string printSavedGame(const SavedGameDocument& document) {
    // A new writer for each text, because the buffer is never cleared.
    return JsonWriter().print(document);
}

bool writeSavedGame(const SavedGameDocument& document) {
    return savedGameFile::write(printSavedGame(document));
}

void removeSavedGame() {
    savedGameFile::reset();
}

}  // namespace spades
