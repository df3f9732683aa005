#pragma once

#include <fmt/core.h>

#include <exception>
#include <map>
#include <string>

namespace spades::monkey {

/// How often each thing worth reporting has happened, by "heading: thing".
using Tally = std::map<std::string, long, std::less<>>;

/// The game has done what it must not.
class Fault : public std::exception {
public:
    explicit Fault(std::string what) : what_(std::move(what)) {}
    [[nodiscard]] const char* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

template <class... Args>
void require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!holds) throw Fault(fmt::format(otherwise, std::forward<Args>(args)...));
}

}  // namespace spades::monkey
