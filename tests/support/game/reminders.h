#pragma once

#include <map>
#include <string>
#include <vector>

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

/// The reminders that `java` was asked to cancel and to show, in order: "cancel 24", "show 24 after 86400".
[[nodiscard]] inline std::vector<std::string> reminderCalls(const ScriptedJava& java) {
    std::vector<std::string> calls;
    for (const engine::JavaCall& call : java.calls()) {
        const auto number = [&call](std::size_t index) { return std::to_string(std::get<int>(call.args.at(index))); };
        if (call.method == "cancelLocalNotification") calls.push_back("cancel " + number(0));
        if (call.method == "showLocalNotification") calls.push_back("show " + number(2) + " after " + number(1));
    }
    return calls;
}

/// The texts of the reminders shown, in order.
[[nodiscard]] inline std::vector<std::string> reminderTexts(const ScriptedJava& java) {
    std::vector<std::string> texts;
    for (const engine::JavaCall& call : java.calls("showLocalNotification")) {
        texts.push_back(std::get<std::string>(call.args.at(0)));
    }
    return texts;
}

/// Each of the four return reminders replaced: one, two, three and seven days from now.
inline const std::vector<std::string> kReturnsArmed{
    "cancel 24", "show 24 after 86400",  "cancel 48",  "show 48 after 172800",
    "cancel 72", "show 72 after 259200", "cancel 168", "show 168 after 604800"};
inline const std::vector<std::string> kReturnsCancelled{"cancel 24", "cancel 48", "cancel 72", "cancel 168"};
/// The gift's reminder replaced an hour from now, then the four return reminders.
inline const std::vector<std::string> kGiftAndReturnsArmed = [] {
    std::vector<std::string> calls{"cancel 1", "show 1 after 3600"};
    calls.insert(calls.end(), kReturnsArmed.begin(), kReturnsArmed.end());
    return calls;
}();

}  // namespace spades::test
