/*
 * Hands a method's class, name and signature, as owned strings, to the platform's Java bridge;
 * only a boolean true counts as yes.
 */
#include "services/core/java_calls.h"

#include "engine/core/platform.h"

namespace spades::java {

engine::JavaValue Method::call(std::vector<engine::JavaValue> args) const {
    return engine::platform().java.call(
        {std::string(className), std::string(name), std::string(signature), std::move(args)});
}

bool Method::ask() const {
    return call() == engine::JavaValue(true);
}

}  // namespace spades::java
