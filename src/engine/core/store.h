#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/string_map.h"

namespace engine {

using StoredValue = std::variant<std::int64_t, double, std::string>;

class StoreDatabase;

/// The persistent key-value store. A write is seen at once and reaches the file with the other writes of its frame, all
/// or none. Numbers can be read as any kind of number; a text read as a number, or the reverse, gives the default.
/// Any thread may use it.
class Store {
public:
    /// Opens or creates the file. A damaged one is set aside under another name and the store starts empty.
    explicit Store(std::string path);
    ~Store();

    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool contains(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    /// Asks for this frame's writes to be synced to disk. They still wait for the frame's end, so that a flush in the
    /// middle of a purchase cannot store half of it.
    void flush();
    /// Ends a frame: stores its writes together. When that fails, as on a full disk, they are kept for the next call.
    bool commit();
    /// Commits and syncs to disk now: for going to the background, and for exit.
    bool sync();
    [[nodiscard]] bool hasUncommittedWrites() const;

    /// Every key with its value.
    [[nodiscard]] StringMap<StoredValue> contents() const;

private:
    void set(std::string_view key, StoredValue value);
    [[nodiscard]] std::optional<double> number(std::string_view key) const;

    mutable std::mutex mutex_;
    std::unique_ptr<StoreDatabase> database_;
    StringMap<StoredValue> values_;
    std::set<std::string, std::less<>> changed_;
    bool syncWanted_ = false;
    bool failing_ = false;
};

}  // namespace engine
