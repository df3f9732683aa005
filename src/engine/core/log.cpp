/*
 * Passes lines from any thread to one replaceable sink, or to standard error, one at a time under
 * a mutex.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(LogKind kind, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        // The lock is held here and is not recursive, so a sink must not log.
        logSink(kind, line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void logMissing(std::string_view what, std::string_view name) {
    writeLog(LogKind::missing, fmt::format("missing {}: {}", what, name));
}

}  // namespace engine
