#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// An argument or result of a Java method; the empty value is "void", or "no such method". Texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

struct JavaCall {
    /// Without its package, which is the back end's business.
    std::string className;
    std::string method;
    /// In JNI's notation, such as "(I)V".
    std::string signature;
    std::vector<JavaValue> args;
};

/// The way to the static methods of the application's Java layer, or to whatever stands in for it.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// May be called on any thread. A missing class or method is a silent no-op that gives the empty value.
    virtual JavaValue call(const JavaCall& call) = 0;
};

}  // namespace engine
