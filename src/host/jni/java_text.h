#pragma once

#include <jni.h>

#include <string>

/// Texts cross as UTF-16. JNI's own "UTF" functions speak a modified UTF-8 that mangles every character beyond U+FFFF.
/// In both directions, whatever is no valid character becomes U+FFFD.
namespace spades::jni {

/// A null string is the empty text.
[[nodiscard]] std::string toUtf8(JNIEnv& env, jstring string);

/// A new local reference; null, with an exception pending, when Java is out of memory.
[[nodiscard]] jstring toJava(JNIEnv& env, const std::string& utf8);

}  // namespace spades::jni
