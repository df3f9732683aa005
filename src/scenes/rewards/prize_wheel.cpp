/*
 * Turns a wheel of prizes in whole segments and reports the one that stops under the arrow. The
 * prize is settled before anything moves: spinStart draws a number of steps, adds it to spinSteps_
 * and looks up the segment. The disc and the arrow then play separate animations with the same
 * step times, and the end of the arrow's calls back with the coins.
 */
#include "scenes/rewards/prize_wheel.h"

#include "engine/actions/actions.h"
#include "engine/text/label.h"
#include "services/core/operations.h"
#include "services/sound_manager.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr float kSegmentDegrees = 360.0f / kWheelSegmentCount;

/// Steps count from 1, and each is slower than the last.
float stepSeconds(int step) {
    // Step 1 takes 0.015 seconds and step 30 takes 0.305, so a spin of 30 steps lasts 4.8 seconds.
    return static_cast<float>(step) / 100 + 0.005f;
}

Action turning(int steps) {
    std::vector<Action> actions;
    for (int step = 1; step <= steps; ++step) actions.push_back(act::rotateBy(stepSeconds(step), -kSegmentDegrees));
    return act::sequence(std::move(actions));
}

/// The arrow is pushed aside by one segment and clicks back at the next.
Action flapping(int steps) {
    std::vector<Action> actions;
    for (int step = 1; step <= steps; ++step) {
        const bool back = step % 2 == 0;
        actions.push_back(act::rotateBy(stepSeconds(step), back ? -kSegmentDegrees : kSegmentDegrees));
        if (back) actions.push_back(act::call(playClick));
    }
    // An odd number of steps leaves the arrow pushed aside, so it is brought back. This extra move
    // also lets the disc come to rest before the prize is reported.
    actions.push_back(act::rotateTo(stepSeconds(steps), 0));
    return act::sequence(std::move(actions));
}

}  // namespace

PrizeWheel::PrizeWheel(const WheelSegments& segments)
    : wheelSegments_(segments),
      disc_(add(node(), {.name = "disc"})),
      face_(disc_->add(sprite(frame("wheel_bg.png")), {.name = "face"})),
      hub_(add(sprite(frame("wheel_triangle.png")), {.anchor = anchor::kBottom})),
      arrow_(add(node(), {.name = "arrow"})) {
    arrow_->add(sprite(frame("wheel_arrow.png")), {.scaledTo = {50, 76.388885f}});
    int index = 0;
    for (const int coins : wheelSegments_) addSegment(index++, coins);
}

void PrizeWheel::addSegment(int index, int coins) {
    // The -90 puts segment 0 at the top, under the arrow. Later ones follow clockwise, and the
    // disc turns the other way, so each step brings up the next index.
    const float clockwise = kSegmentDegrees * static_cast<float>(index) - 90;
    const Vec2 outward = Transform::placing({}, clockwise, {1, 1}).xAxis;
    disc_->add(sprite(frame("gold.png")),
               {.anchor = anchor::kLeft, .at = outward * 90, .scaledTo = {24, 24}, .rotation = clockwise});
    disc_->add(label(std::to_string(coins), heavy(21, {245, 196, 90})),
               {.anchor = anchor::kLeft, .at = outward * 121, .rotation = clockwise});
}

void PrizeWheel::setDiameter(float diameter) {
    disc_->setSize({diameter, diameter});
    if (face_) face_->scaleTo({diameter, diameter});
    if (hub_) hub_->scaleToHeight(0.85f * diameter / 2);
    arrow_->setPosition({0, diameter / 2});
}

void PrizeWheel::spinStart(std::function<void(int)> onStop) {
    if (isSpinning_) return;
    isSpinning_ = true;

    const int steps = Operations::getRandomNumber(2 * kWheelSegmentCount, 3 * kWheelSegmentCount);
    // The sum runs over all spins because the disc is never set back. With 12 segments, spins of
    // 30 and 25 steps would end on segment 55 % 12 = 7.
    spinSteps_ += steps;
    const int spinPrize = wheelSegments_.at(static_cast<std::size_t>(spinSteps_ % kWheelSegmentCount));
    const auto stop = [this, spinPrize, onStop = std::move(onStop)] {
        // Cleared before onStop, so that the callback can start another spin.
        isSpinning_ = false;
        arrow_->setRotation(0);
        onStop(spinPrize);
    };
    disc_->run(turning(steps));
    arrow_->run(act::sequence(flapping(steps), act::call(stop)));
}

}  // namespace spades
