#pragma once

#include <atomic>
#include <cassert>

namespace engine {

/// Base of a class that has one instance at a time, reachable from anywhere while it lives. Unlike a function-local
/// static it has an owner, so a whole run of the game can be ended and begun again inside one process.
template <class T>
class Single {
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    [[nodiscard]] static bool exists() { return instance_ != nullptr; }
    [[nodiscard]] static T& instance() {
        assert(exists());
        return static_cast<T&>(*instance_);
    }

protected:
    Single() {
        assert(!exists());
        instance_ = this;
    }
    ~Single() { instance_ = nullptr; }

private:
    static inline std::atomic<Single*> instance_ = nullptr;
};

}  // namespace engine
