#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "engine/core/java_bridge.h"

namespace spades::test {

/// A Java layer that records its calls and answers as the test has told it to; otherwise as if the method were missing.
class ScriptedJava final : public engine::JavaBridge {
public:
    engine::JavaValue call(const engine::JavaCall& call) override;

    /// Told of each call before it is answered, on the caller's thread.
    std::function<void(const engine::JavaCall&)> onCall;

    void answer(const std::string& method, engine::JavaValue result);

    [[nodiscard]] std::vector<engine::JavaCall> calls() const;
    [[nodiscard]] std::vector<engine::JavaCall> calls(std::string_view method) const;
    /// The actions of the analytics events so far, in order.
    [[nodiscard]] std::vector<std::string> events() const;
    /// The category, label and value of the last event with that action, with blanks between; empty when there was
    /// none.
    [[nodiscard]] std::string lastEvent(std::string_view action) const;
    void forgetCalls();

private:
    mutable std::mutex mutex_;
    std::vector<engine::JavaCall> calls_;
    std::map<std::string, engine::JavaValue> answers_;
};

}  // namespace spades::test
