#pragma once

#include <memory>

namespace engine {

/// A weak pointer to a node: null from the moment that the node, or any of its ancestors, is removed. Keep one for any
/// node that may go before you do, and capture one in whatever runs later. It may be copied on any thread, but only
/// looked through on the rendering thread.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : node_(node), alive_(node ? node->aliveFlag() : nullptr) {}  // NOLINT(*-explicit-*)

    [[nodiscard]] T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    operator T*() const { return get(); }  // NOLINT(*-explicit-*)
    T* operator->() const { return get(); }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
