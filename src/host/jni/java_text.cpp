/*
 * Converts Java strings to UTF-8 and back by way of UTF-16 code units. Each direction repairs its
 * input before converting, because the checked conversions of the utf8 library throw on malformed
 * text.
 */
#include "host/jni/java_text.h"

#include <utf8.h>

#include <vector>

namespace spades::jni {
namespace {

constexpr jchar kReplacementCharacter = 0xFFFD;

bool startsAPair(jchar unit) {
    // The top six bits are the same from D800 to DBFF: 0xD83D masked gives 0xD800, while 0xDE00
    // gives 0xDC00 and fails.
    return (unit & 0xFC00U) == 0xD800U;
}

bool endsAPair(jchar unit) {
    return (unit & 0xFC00U) == 0xDC00U;
}

/// Java allows half a surrogate pair; UTF-8 does not.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (startsAPair(units[i]) && i + 1 < units.size() && endsAPair(units[i + 1])) {
            // Steps over the second half too, or the next pass would take it for a lone one and
            // replace it.
            ++i;
        } else if (startsAPair(units[i]) || endsAPair(units[i])) {
            units[i] = kReplacementCharacter;
        }
    }
}

}  // namespace

std::string toUtf8(JNIEnv& env, jstring string) {
    const jsize length = string ? env.GetStringLength(string) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env.GetStringRegion(string, 0, length, units.data());
    replaceLoneSurrogates(units);

    std::string text;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

jstring toJava(JNIEnv& env, const std::string& utf8) {
    const std::u16string text = utf8::utf8to16(utf8::replace_invalid(utf8));
    // With the terminator, so that even the empty text has an address.
    const std::vector<jchar> units(text.c_str(), text.c_str() + text.size() + 1);
    return env.NewString(units.data(), static_cast<jsize>(text.size()));
}

}  // namespace spades::jni
