#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/platform.h"

namespace spades {

/// One cached key of the store. The first read fills the cache, and a write reaches the store only when the key has
/// not been touched yet or its value changes. Booleans and enumerations are stored as integers; only 1 is true.
template <class T>
class _data {
public:
    /// Turns a value that the game cannot use into one that it can. It changes the cache, never the store.
    using ReadRule = T (*)(T);

    _data(std::string key, T fallback, ReadRule rule = nullptr)
        : key_(std::move(key)), fallback_(std::move(fallback)), rule_(rule) {}

    [[nodiscard]] T get() { return getOr(fallback_); }

    /// For a key whose default is known only when it is read.
    [[nodiscard]] T getOr(const T& fallback) {
        if (!value_) value_ = read(fallback);
        if (rule_) value_ = rule_(*value_);
        return *value_;
    }

    void set(T value) {
        if (value_ == value) return;
        write(value);
        value_ = std::move(value);
    }

    /// For balances and counters.
    void add(T amount) { set(get() + amount); }

    [[nodiscard]] const std::string& key() const { return key_; }

private:
    [[nodiscard]] T read(const T& fallback) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return engine::store().getString(key_, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::store().getFloat(key_, fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            return engine::store().getInt(key_, fallback ? 1 : 0) == 1;
        } else {
            return static_cast<T>(engine::store().getInt(key_, static_cast<int>(fallback)));
        }
    }

    void write(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            engine::store().setString(key_, value);
        } else if constexpr (std::is_same_v<T, float>) {
            engine::store().setFloat(key_, value);
        } else {
            engine::store().setInt(key_, static_cast<int>(value));
        }
    }

    std::string key_;
    T fallback_;
    ReadRule rule_;
    std::optional<T> value_;
};

}  // namespace spades
