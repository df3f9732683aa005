/*
 * Writes a Java call as a JSON object with RapidJSON, where the type that an argument's variant
 * holds picks the write() overload, and an argument that holds nothing becomes null.
 */
#include "host/desktop/java/call_trace.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utf8.h>

namespace spades::desktop {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void write(Writer& json, std::monostate /*nothing*/) {
    json.Null();
}

void write(Writer& json, bool flag) {
    json.Bool(flag);
}

void write(Writer& json, int number) {
    json.Int(number);
}

void write(Writer& json, const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced, since JSON has no way to carry them. The length
    // goes along, so that a zero byte within the text is escaped and does not cut it short.
    const std::string valid = utf8::replace_invalid(text);
    json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

}  // namespace

std::string toJson(const engine::JavaCall& call) {
    rapidjson::StringBuffer line;
    Writer json(line);
    json.StartObject();
    json.Key("class");
    write(json, call.className);
    json.Key("method");
    write(json, call.method);
    json.Key("args");
    json.StartArray();
    for (const engine::JavaValue& arg : call.args) std::visit([&](const auto& value) { write(json, value); }, arg);
    json.EndArray();
    json.EndObject();
    return line.GetString();
}

}  // namespace spades::desktop
