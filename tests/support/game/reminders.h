#pragma once

#include <map>

#include "support/core/scripted_java.h"

namespace spades::test {

/// The delays of reminders, by id.
using Reminders = std::map<int, int>;

inline const Reminders kAllReminders{{1, 3600}, {24, 86400}, {48, 172800}, {72, 259200}, {168, 604800}};

/// What the calls that `java` remembers have set and not cancelled since.
[[nodiscard]] inline Reminders armedReminders(const ScriptedJava& java) {
    Reminders armed;
    for (const engine::JavaCall& call : java.calls()) {
        const auto number = [&call](std::size_t index) { return std::get<int>(call.args.at(index)); };
        if (call.method == "showLocalNotification") armed[number(2)] = number(1);
        if (call.method == "cancelLocalNotification") armed.erase(number(0));
    }
    return armed;
}

}  // namespace spades::test
