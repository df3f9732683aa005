// The actions that are made of others.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/actions.h"

namespace engine::act {
namespace {

// Gives each step a clock of its own: currentStart_ is the total length of the steps already
// finished. With steps of 0.2 and 0.3, a frame at 0.25 finishes the first and hands the second
// 0.05.
class Sequence final : public ActionStep {
public:
    Sequence(std::vector<Action> steps, double duration) : ActionStep(duration), steps_(std::move(steps)) {}

    void rewind() override {
        for (const Action& step : steps_) step->rewind();
        current_ = 0;
        currentStart_ = 0;
    }

    bool advance(ActionRun& run, double time) override {
        for (; current_ < steps_.size(); currentStart_ += steps_[current_++]->duration()) {
            // The run is asked before every step, so that once it may not go on, no later step
            // starts in the same frame.
            if (!run.mayGoOn() || !steps_[current_]->advance(run, time - currentStart_)) return false;
        }
        return true;
    }

    // Times count from the start of the sequence. The answer is the earlier of the current step's
    // next work and the first work of the steps after it: for a delay of 0.2 and then a call, it
    // is 0.2.
    [[nodiscard]] double nextWork(bool shown) const override {
        if (current_ == steps_.size()) return kNever;
        const ActionStep& step = *steps_[current_];
        return currentStart_ + std::min(step.nextWork(shown), step.duration() + workFrom(current_ + 1, shown));
    }

    [[nodiscard]] double firstWork(bool shown) const override { return workFrom(0, shown); }

private:
    // Adds up the lengths of the steps passed over until one has work, treating them all as not
    // yet begun.
    [[nodiscard]] double workFrom(std::size_t index, bool shown) const {
        for (double start = 0; index < steps_.size(); start += steps_[index++]->duration()) {
            if (const double work = steps_[index]->firstWork(shown); work != kNever) return start + work;
        }
        return kNever;
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
};

// Advances its parts on one shared clock and remembers which are complete, so that a short part,
// such as a callback, does not run again while a longer one goes on.
class Spawn final : public ActionStep {
public:
    Spawn(std::vector<Action> actions, double duration) : ActionStep(duration) {
        parts_.reserve(actions.size());
        for (Action& action : actions) parts_.push_back({std::move(action)});
    }

    void rewind() override {
        for (Part& part : parts_) {
            part.action->rewind();
            part.complete = false;
        }
    }

    bool advance(ActionRun& run, double time) override {
        bool complete = true;
        for (Part& part : parts_) {
            // A part held back by the run stays incomplete, which keeps the whole spawn from
            // reporting that it is over.
            if (!part.complete && run.mayGoOn()) part.complete = part.action->advance(run, time);
            complete = complete && part.complete;
        }
        return complete;
    }

    [[nodiscard]] double nextWork(bool shown) const override {
        double next = kNever;
        for (const Part& part : parts_) {
            // A finished instant part would still answer 0 and ask for work on every frame, so
            // complete parts are left out.
            if (!part.complete) next = std::min(next, part.action->nextWork(shown));
        }
        return next;
    }

    [[nodiscard]] double firstWork(bool shown) const override {
        double first = kNever;
        for (const Part& part : parts_) first = std::min(first, part.action->firstWork(shown));
        return first;
    }

private:
    struct Part {
        Action action;
        bool complete = false;
    };

    std::vector<Part> parts_;
};

class Repeat final : public ActionStep {
public:
    /// Without `times`, for ever.
    Repeat(Action action, std::optional<int> times)
        : ActionStep(times ? action->duration() * *times : kNever), action_(std::move(action)), times_(times) {}

    void rewind() override {
        action_->rewind();
        rounds_ = 0;
        roundStart_ = 0;
    }

    // Several rounds can end in one frame. With a length of 0.1 and three rounds, a frame at 0.25
    // finishes two and gives the third 0.05.
    bool advance(ActionRun& run, double time) override {
        while (run.mayGoOn() && action_->advance(run, time - roundStart_)) {
            // Without times_ this comparison is never true, so the rounds have no end. The last
            // counted round is left as it finished, not rewound.
            if (++rounds_ == times_) return true;
            action_->rewind();
            roundStart_ += action_->duration();
            // Endless rounds of no length take a frame each.
            if (!times_ && action_->isOverAt(0)) break;
        }
        return false;
    }

    [[nodiscard]] double nextWork(bool shown) const override {
        // The last round has none after it, so only the current round's own work counts.
        const double nextRound = rounds_ + 1 == times_ ? kNever : action_->duration() + action_->firstWork(shown);
        return roundStart_ + std::min(action_->nextWork(shown), nextRound);
    }

    [[nodiscard]] double firstWork(bool shown) const override { return action_->firstWork(shown); }

private:
    Action action_;
    std::optional<int> times_;
    long rounds_ = 0;
    double roundStart_ = 0;
};

/// Bends time by a power curve, or by its mirror image.
class Ease final : public ActionStep {
public:
    // The base is initialised before the members, so the length is read while the parameter still
    // holds the action.
    Ease(Action action, double power, bool mirrored)
        : ActionStep(action->duration()), action_(std::move(action)), power_(power), mirrored_(mirrored) {}

    void rewind() override { action_->rewind(); }

    bool advance(ActionRun& run, double time) override {
        // Once over, time passes on unbent, so the inner action sees the real end and can
        // complete.
        if (isOverAt(time)) return action_->advance(run, time);
        // A flat end of the curve must not complete it early.
        return action_->advance(run, std::min(bend(time, power_), duration() - 2 * kTimeTolerance));
    }

    // The inner action answers in bent time, and the reciprocal power turns that back. With a
    // power of 2 over one second, inner work at 0.25 is due at 0.5.
    [[nodiscard]] double nextWork(bool shown) const override { return bend(action_->nextWork(shown), 1 / power_); }
    [[nodiscard]] double firstWork(bool shown) const override { return bend(action_->firstWork(shown), 1 / power_); }

private:
    // Time outside the action, kNever included, stays as it is, and so does the time of an endless
    // action, which has no length to scale by. With power 5 over one second, 0.5 becomes 0.03125,
    // or 0.96875 when mirrored.
    [[nodiscard]] double bend(double time, double power) const {
        if (time <= 0 || time >= duration() || duration() == kNever) return time;
        const double t = time / duration();
        return duration() * (mirrored_ ? 1 - std::pow(1 - t, power) : std::pow(t, power));
    }

    Action action_;
    double power_;
    bool mirrored_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    // The total must be taken before the steps are moved into the sequence.
    double total = 0;
    for (const Action& step : steps) total += step->duration();
    return std::make_unique<Sequence>(std::move(steps), total);
}

Action spawn(std::vector<Action> parts) {
    double longest = 0;
    for (const Action& part : parts) longest = std::max(longest, part->duration());
    return std::make_unique<Spawn>(std::move(parts), longest);
}

Action repeat(Action action, int times) {
    // No rounds means no work: the action is dropped, and an empty delay keeps the result usable
    // inside a sequence.
    if (times <= 0) return delay(0);
    return std::make_unique<Repeat>(std::move(action), times);
}

Action forever(Action action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

Action easeIn(Action action, float rate) {
    return std::make_unique<Ease>(std::move(action), rate, false);
}

Action easeOut(Action action, float rate) {
    return std::make_unique<Ease>(std::move(action), 1.0 / rate, false);
}

Action quinticIn(Action action) {
    return easeIn(std::move(action), 5);
}

Action quinticOut(Action action) {
    return std::make_unique<Ease>(std::move(action), 5, true);
}

}  // namespace engine::act
