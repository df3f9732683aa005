#include "host/jni/jni_bridge.h"

#include "host/jni/java_text.h"

namespace spades::jni {
namespace {

using engine::JavaCall;
using engine::JavaValue;

/// Where the Java layer's four classes are. The names of the exported callbacks spell it out too.
constexpr const char* kJavaPackage = "org/spades/game/";

/// Makes the calling thread known to the VM for as long as this lives, unless it is already.
class Attachment {
public:
    explicit Attachment(JavaVM& vm) : vm_(vm) {
        if (vm_.GetEnv(&env_, JNI_VERSION_1_6) == JNI_EDETACHED) {
            ours_ = vm_.AttachCurrentThread(&env_, nullptr) == JNI_OK;
        }
    }
    ~Attachment() {
        if (ours_) vm_.DetachCurrentThread();
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    /// Null when the VM refused.
    [[nodiscard]] JNIEnv* env() const { return static_cast<JNIEnv*>(env_); }

private:
    JavaVM& vm_;
    void* env_ = nullptr;
    bool ours_ = false;
};

/// When it ends, every local reference made since it began is released, and any exception is forgotten.
class CallFrame {
public:
    CallFrame(JNIEnv& env, std::size_t references)
        : env_(env), isOpen_(env.PushLocalFrame(static_cast<jint>(references)) == JNI_OK) {}
    ~CallFrame() {
        env_.ExceptionClear();
        if (isOpen_) env_.PopLocalFrame(nullptr);
    }
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

    [[nodiscard]] bool isOpen() const { return isOpen_; }

private:
    JNIEnv& env_;
    bool isOpen_;
};

jvalue toArgument(JNIEnv& env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = static_cast<jboolean>(*flag)};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    const auto* text = std::get_if<std::string>(&value);
    return {.l = text ? toJava(env, *text) : nullptr};
}

/// Meaningless when it leaves an exception pending.
JavaValue invoke(JNIEnv& env, jclass owner, jmethodID method, std::string_view signature, const jvalue* args) {
    if (signature.ends_with(")Z")) return env.CallStaticBooleanMethodA(owner, method, args) != JNI_FALSE;
    if (signature.ends_with(")I")) return int{env.CallStaticIntMethodA(owner, method, args)};
    if (signature.ends_with(")Ljava/lang/String;")) {
        auto* const string = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, args));
        return env.ExceptionCheck() ? "" : toUtf8(env, string);
    }
    if (signature.ends_with(")V")) env.CallStaticVoidMethodA(owner, method, args);
    return {};
}

}  // namespace

JavaValue JniBridge::call(const JavaCall& call) {
    const Attachment thread(vm_);
    if (!thread.env()) return {};
    JNIEnv& env = *thread.env();

    // The class and the result, besides the arguments.
    const CallFrame frame(env, call.args.size() + 2);
    jclass owner = frame.isOpen() ? env.FindClass((kJavaPackage + call.className).c_str()) : nullptr;
    jmethodID method = owner ? env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) return {};

    std::vector<jvalue> args;
    for (const JavaValue& value : call.args) {
        args.push_back(toArgument(env, value));
        if (env.ExceptionCheck()) return {};
    }
    const JavaValue result = invoke(env, owner, method, call.signature, args.data());
    return env.ExceptionCheck() ? JavaValue() : result;
}

}  // namespace spades::jni
