#pragma once

#include <string>

#include "services/core/java_calls.h"

/// What the Java activity does for us.
namespace spades::LocalNotification {

inline void show(std::string text, int delaySeconds, int id) {
    java::kShowLocalNotification.call({std::move(text), delaySeconds, id});
}

inline void cancel(int id) {
    java::kCancelLocalNotification.call({id});
}

/// Opens the store's review prompt.
inline void reviewMe(int /*unused*/ = 1) {
    java::kShowReview.call();
}

}  // namespace spades::LocalNotification
