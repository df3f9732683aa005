#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/touch.h"

namespace engine {

/// The input listeners of one node, in the order of adding.
class Listeners {
public:
    /// Either of the two kinds. Shared with the dispatcher, so that one can be removed while it is being called.
    struct Entry {
        int id = 0;
        std::optional<TouchListener> touch;
        BackKeyListener backKey;
        bool removed = false;
    };

    int add(Entry entry) {
        entry.id = ++lastId_;
        entries_.push_back(std::make_shared<Entry>(std::move(entry)));
        return lastId_;
    }

    void remove(int id) {
        for (const auto& entry : entries_) entry->removed = entry->id == id;
        std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Entry>>& entries() const { return entries_; }

private:
    std::vector<std::shared_ptr<Entry>> entries_;
    int lastId_ = 0;
};

}  // namespace engine
