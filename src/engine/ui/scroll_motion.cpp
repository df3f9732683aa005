#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A fling's speed is that of the finger over this last stretch.
constexpr double kFlingSeconds = 0.1;
/// Events can arrive in a bunch, which says nothing of the finger's speed.
constexpr double kLeastFlingSeconds = 1.0 / 60;
constexpr float kMaxSpeed = 4000;
constexpr float kRestSpeed = 15;
constexpr float kRestDistance = 0.3f;
/// A glide covers what its first speed would in this time.
constexpr float kGlideSeconds = 0.33f;
/// Of the critically damped spring at the ends, a second.
constexpr float kSpringRate = 16;
/// The share of the finger's way that the list follows just past an end.
constexpr float kStretchGive = 0.55f;
/// Short enough for a glide to meet an end where it should, however long the frame.
constexpr float kLongestStep = 1.0f / 120;

}  // namespace

float ScrollMotion::clamp(float offset) const {
    return std::clamp(offset, 0.0f, range);
}

void ScrollMotion::stop() {
    velocity_ = 0;
    way_.reset();
}

void ScrollMotion::grab(double time) {
    stop();
    pulled_ = 0;
    samples_.assign(1, {time, 0});
}

void ScrollMotion::forgetSamplesBefore(double time) {
    std::erase_if(samples_, [=](const Sample& sample) { return sample.time < time; });
}

float ScrollMotion::pull(float offset, float distance, double time) {
    way_.reset();
    pulled_ += distance;
    forgetSamplesBefore(time - kFlingSeconds);
    samples_.push_back({time, pulled_});
    if (!bounces) return clamp(offset + distance);

    // Past an end the list lags ever more: a pull of p shows as a stretch of m * p / (p + m), with p already damped.
    const float stretch = std::clamp(offset - clamp(offset), -0.99f * maxStretch, 0.99f * maxStretch);
    const float free =
        clamp(offset) + maxStretch * stretch / (maxStretch - std::abs(stretch)) / kStretchGive + distance;
    const float past = (free - clamp(free)) * kStretchGive;
    return clamp(free) + maxStretch * past / (std::abs(past) + maxStretch);
}

void ScrollMotion::release(double time) {
    forgetSamplesBefore(time - kFlingSeconds);
    if (samples_.empty()) return;
    const auto seconds = static_cast<float>(std::max(time - samples_.front().time, kLeastFlingSeconds));
    velocity_ = std::clamp((pulled_ - samples_.front().pulled) / seconds, -kMaxSpeed, kMaxSpeed);
}

void ScrollMotion::travel(float from, float to, float seconds, bool slowingDown) {
    velocity_ = 0;
    way_ = Way{from, clamp(to), seconds, slowingDown};
}

std::optional<float> ScrollMotion::destination() const {
    return way_ ? std::optional(way_->to) : std::nullopt;
}

bool ScrollMotion::isAtRest(float offset) const {
    return !way_ && velocity_ == 0 && offset == clamp(offset);
}

float ScrollMotion::advance(float offset, float seconds) {
    if (way_) return followWay(seconds);
    while (seconds > 0 && !isAtRest(offset)) {
        const float step = std::min(seconds, kLongestStep);
        offset = offset == clamp(offset) ? glide(offset, step) : springBack(offset, step);
        seconds -= step;
    }
    return offset;
}

float ScrollMotion::followWay(float seconds) {
    way_->elapsed += seconds;
    const Way way = *way_;
    if (way.elapsed >= way.seconds) {
        way_.reset();
        return clamp(way.to);
    }
    const float t = way.elapsed / way.seconds;
    return std::lerp(way.from, way.to, way.slowingDown ? 1 - std::pow(1 - t, 3.0f) : t);
}

float ScrollMotion::glide(float offset, float seconds) {
    const float kept = std::exp(-seconds / kGlideSeconds);
    offset += velocity_ * kGlideSeconds * (1 - kept);
    velocity_ *= kept;
    if (std::abs(velocity_) < kRestSpeed || (!bounces && offset != clamp(offset))) velocity_ = 0;
    return bounces ? offset : clamp(offset);
}

float ScrollMotion::springBack(float offset, float seconds) {
    const float end = clamp(offset);
    const float before = offset - end;
    const float push = velocity_ + kSpringRate * before;
    const float kept = std::exp(-kSpringRate * seconds);
    const float after = (before + push * seconds) * kept;
    velocity_ = (velocity_ - kSpringRate * push * seconds) * kept;
    if (std::abs(after) > kRestDistance || std::abs(velocity_) > kRestSpeed) return end + after;
    velocity_ = 0;
    return end;
}

}  // namespace engine
