#pragma once

#include "engine/scene/layer.h"

namespace spades {

/// A part of the bet screen that slides in as a whole. Its content is placed as if it covered the screen, and the
/// layer is then lifted clear of the bottom bar.
class BetSection : public engine::Layer {
public:
    static constexpr float kContentLift = 110;

    /// Only the `entrance` waits for the sections before this one.
    void layOut(bool entrance);

protected:
    struct Lift {
        float portrait = kContentLift;
        float landscape = kContentLift - 20;
    };

    BetSection(std::string name, engine::Vec2 start, float entranceDelay, Lift lift);

    /// For new content, which from the layer's corner would stick out into the screen while the layer waits beside it.
    void centreContent();
    virtual void layOutContent(float w, float h) = 0;

private:
    float entranceDelay_;
    Lift lift_;
};

inline constexpr engine::Color kBetTitleColor{244, 190, 140};
inline constexpr engine::Color kBetValueColor{249, 177, 103};

}  // namespace spades
