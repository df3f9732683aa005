#pragma once

#include "engine/scene/sprite.h"
#include "scenes/rewards/wheel_prizes.h"

namespace spades {

/// The wheel itself, round this node's origin: the face that turns with its prizes, and the arrow above it.
class PrizeWheel final : public engine::Node {
public:
    explicit PrizeWheel(const WheelSegments& segments);

    void setDiameter(float diameter);

    /// Turns on from where it stands by two to three turns, slowing down, and reports the coins under the arrow. Does
    /// nothing during a spin.
    void spinStart(std::function<void(int prize)> onStop);

private:
    void addSegment(int index, int coins);

    WheelSegments wheelSegments_;
    /// The segments that have passed the arrow in all spins so far.
    int spinSteps_ = 0;
    bool isSpinning_ = false;

    engine::Node* disc_;
    engine::Sprite* face_;
    engine::Sprite* hub_;
    engine::Node* arrow_;
};

}  // namespace spades
