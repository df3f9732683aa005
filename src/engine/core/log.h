#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogKind {
    note,
    /// A picture, frame, font, sound or text was asked for and is not there.
    missing,
};

using LogSink = std::function<void(LogKind, std::string_view line)>;

/// Sends the log to `sink`; an empty one restores standard error. Any thread may log.
void setLogSink(LogSink sink);

void writeLog(LogKind kind, std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogKind::note, fmt::format(format, std::forward<Args>(args)...));
}

/// `what` is the kind of resource: "picture", "frame", "font", "sound", "text".
void logMissing(std::string_view what, std::string_view name);

}  // namespace engine
