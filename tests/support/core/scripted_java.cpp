/*
 * Answers calls to Java from a table keyed by method name and keeps a log of them for the test to
 * query. One mutex guards both, and the queries return copies, so a test can read while other
 * threads call. The analytics queries are built on the filtered log.
 */
#include "support/core/scripted_java.h"

#include <algorithm>

namespace spades::test {

engine::JavaValue ScriptedJava::call(const engine::JavaCall& call) {
    // Runs before the lock is taken, as the mutex is not recursive: the hook may itself call
    // answer() and so decide the reply to this very call.
    if (onCall) onCall(call);
    const std::scoped_lock lock(mutex_);
    calls_.push_back(call);
    // An answer stays for later calls; a method without one gets a default JavaValue.
    return answers_[call.method];
}

void ScriptedJava::answer(const std::string& method, engine::JavaValue result) {
    const std::scoped_lock lock(mutex_);
    answers_[method] = std::move(result);
}

std::vector<engine::JavaCall> ScriptedJava::calls() const {
    const std::scoped_lock lock(mutex_);
    return calls_;
}

std::vector<engine::JavaCall> ScriptedJava::calls(std::string_view method) const {
    const std::scoped_lock lock(mutex_);
    std::vector<engine::JavaCall> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [&](const engine::JavaCall& call) { return call.method == method; });
    return matching;
}

std::vector<std::string> ScriptedJava::events() const {
    std::vector<std::string> actions;
    for (const engine::JavaCall& call : calls("logEvent")) actions.push_back(std::get<std::string>(call.args.at(1)));
    return actions;
}

std::string ScriptedJava::lastEvent(std::string_view action) const {
    std::string last;
    for (const engine::JavaCall& event : calls("logEvent")) {
        const auto text = [&event](std::size_t index) { return std::get<std::string>(event.args.at(index)); };
        // Later matches overwrite earlier ones: arguments "game", "win", "bet", 5 give "game bet
        // 5" for "win".
        if (text(1) == action) last = text(0) + " " + text(2) + " " + std::to_string(std::get<int>(event.args.at(3)));
    }
    return last;
}

void ScriptedJava::forgetCalls() {
    const std::scoped_lock lock(mutex_);
    calls_.clear();
}

}  // namespace spades::test
