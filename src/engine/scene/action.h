#pragma once

#include <limits>
#include <memory>

namespace engine {

class Node;

/// The time of what does not happen.
inline constexpr double kNever = std::numeric_limits<double>::infinity();
/// Times this close count as equal, so that thirty frames of a sixtieth make half a second.
inline constexpr double kTimeTolerance = 1e-5;

/// The node that an action works on, and what its callbacks may have done to the action meanwhile.
struct ActionRun {
    Node& node;
    bool stopped = false;
    int pauses = 0;

    [[nodiscard]] bool mayGoOn() const;
};

/// A change of a node over time. They are made by the functions of "engine/actions/actions.h". Times are seconds from
/// the step's own start.
class ActionStep {
public:
    explicit ActionStep(double duration) : duration_(duration) {}
    virtual ~ActionStep() = default;

    [[nodiscard]] double duration() const { return duration_; }
    [[nodiscard]] bool isOverAt(double time) const { return time + kTimeTolerance >= duration_; }

    /// Makes it ready to be played again.
    virtual void rewind() {}
    /// Does all that is due up to `time`, which never goes back and may lie beyond the end. Returns whether it is
    /// complete.
    virtual bool advance(ActionRun& run, double time) = 0;
    /// When it next needs a frame, for a callback or for a change of a node that is `shown`. A time already passed
    /// means at once.
    [[nodiscard]] virtual double nextWork(bool shown) const = 0;
    /// The same for a step that has not begun.
    [[nodiscard]] virtual double firstWork(bool shown) const { return nextWork(shown); }

private:
    double duration_;
};

using Action = std::unique_ptr<ActionStep>;

}  // namespace engine
