#pragma once

#include <jni.h>

#include "engine/core/java_bridge.h"

namespace spades::jni {

/// Calls static methods in a real Java VM: a host that has one hands this to its `engine::Platform`. A method that
/// throws is treated like a missing one. No call leaves a reference or a pending exception behind.
class JniBridge final : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM& vm) : vm_(vm) {}

    engine::JavaValue call(const engine::JavaCall& call) override;

private:
    JavaVM& vm_;
};

}  // namespace spades::jni
