#pragma once

#include <optional>
#include <vector>

namespace engine {

/// How a list moves along its one axis: under the finger, gliding, springing back, or on a timed way to a place. An
/// offset is in points, from 0 at the list's start to `range` at its end.
class ScrollMotion {
public:
    float range = 0;
    bool bounces = false;
    /// How far the list can be pulled past an end.
    float maxStretch = 200;

    /// The finger comes down, which ends any motion.
    void grab(double time);
    /// The offset after the finger has pulled by `distance`.
    [[nodiscard]] float pull(float offset, float distance, double time);
    /// The finger lets go, and the list keeps its speed.
    void release(double time);

    void travel(float from, float to, float seconds, bool slowingDown);
    void stop();

    /// The offset after `seconds` without the finger.
    [[nodiscard]] float advance(float offset, float seconds);
    [[nodiscard]] bool isAtRest(float offset) const;
    /// Points a second of a glide; a timed way has none.
    [[nodiscard]] float velocity() const { return velocity_; }
    /// Where a timed way leads.
    [[nodiscard]] std::optional<float> destination() const;
    [[nodiscard]] float clamp(float offset) const;

private:
    struct Sample {
        double time;
        /// All that the finger had pulled by then.
        float pulled;
    };
    struct Way {
        float from;
        float to;
        float seconds;
        bool slowingDown;
        float elapsed = 0;
    };

    void forgetSamplesBefore(double time);
    [[nodiscard]] float followWay(float seconds);
    [[nodiscard]] float glide(float offset, float seconds);
    [[nodiscard]] float springBack(float offset, float seconds);

    std::vector<Sample> samples_;
    float pulled_ = 0;
    float velocity_ = 0;
    std::optional<Way> way_;
};

}  // namespace engine
