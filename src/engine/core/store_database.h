#pragma once

#include "engine/core/store.h"

struct sqlite3;

namespace engine {

/// The SQLite file behind a `Store`.
class StoreDatabase {
public:
    explicit StoreDatabase(std::string path) : path_(std::move(path)) {}

    /// Everything in the file. A damaged file is set aside, and gives nothing.
    [[nodiscard]] StringMap<StoredValue> load();
    /// Writes the values of `keys` in one transaction, which survives the death of the process.
    [[nodiscard]] bool write(const StringMap<StoredValue>& values, const std::set<std::string, std::less<>>& keys);
    /// Makes what was written survive a loss of power too.
    [[nodiscard]] bool syncToDisk();

    /// The cause of the last failure.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    bool open();
    bool execute(const char* sql);
    bool succeeded(int code);
    std::optional<StringMap<StoredValue>> readAll();
    void setAside();
    bool mayWrite();

    std::string path_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::string error_;
    bool damaged_ = false;
    /// What the file held that `load` failed to read.
    enum class Unread { nothing, unknown, progress } unread_ = Unread::nothing;
};

}  // namespace engine
