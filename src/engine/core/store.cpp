/*
 * Answers reads from a map that is loaded once, and writes back only what changed. `set` updates
 * the map and notes the key; `commit` hands the noted keys to the database as one transaction and
 * forgets them only on success. `flush` just raises a flag for the next `commit`. One mutex guards
 * it all and is held during disk work, so a read may wait for a commit.
 */
#include "engine/core/store.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/store_database.h"

namespace engine {

// `values_` is filled from `database_`, which must therefore stay declared before it.
Store::Store(std::string path)
    : database_(std::make_unique<StoreDatabase>(std::move(path))), values_(database_->load()) {}

Store::~Store() {
    sync();
}

std::optional<double> Store::number(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&found->second)) return *real;
    return std::nullopt;
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto value = number(key);
    // A double holds every `int` exactly, so the limits compare without rounding. NaN fails both
    // tests and gives the fallback; 2.9 gives 2.
    const bool fits = value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(*value) : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(number(key).value_or(fallback));
}

bool Store::getBool(std::string_view key, bool fallback) const {
    const auto value = number(key);
    return value ? *value != 0 : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

bool Store::contains(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    return values_.contains(key);
}

void Store::set(std::string_view key, StoredValue value) {
    const std::scoped_lock lock(mutex_);
    // An unchanged value costs no write. The kind counts too: an integer 1 does not equal a real
    // 1.0.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Store::flush() {
    const std::scoped_lock lock(mutex_);
    syncWanted_ = true;
}

bool Store::commit() {
    const std::scoped_lock lock(mutex_);
    if (changed_.empty() && !syncWanted_) return true;

    // The write comes first, and a failed one skips the sync. If only the sync fails, the keys
    // stay noted and are written again, which merely replaces rows with the same or newer values.
    if ((!changed_.empty() && !database_->write(values_, changed_)) || (syncWanted_ && !database_->syncToDisk())) {
        // Logged once per series of failures, not at every frame; a success clears the flag.
        if (!failing_) log("Progress cannot be saved ({}). It is kept, and will be tried again.", database_->error());
        failing_ = true;
        return false;
    }
    changed_.clear();
    syncWanted_ = failing_ = false;
    return true;
}

bool Store::sync() {
    flush();
    return commit();
}

bool Store::hasUncommittedWrites() const {
    const std::scoped_lock lock(mutex_);
    return !changed_.empty();
}

StringMap<StoredValue> Store::contents() const {
    const std::scoped_lock lock(mutex_);
    return values_;
}

}  // namespace engine
