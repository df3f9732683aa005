#pragma once

#include "support/game/harness.h"

namespace spades::gallery {

/// Takes the pictures of one visit to the game, at one size and in one language.
class Camera {
public:
    explicit Camera(std::function<void(std::string_view name)> shoot) : shoot_(std::move(shoot)) {}

    /// Saves what is on screen as NAME-WxH-LANG.png.
    void operator()(std::string_view name) const { shoot_(name); }

private:
    std::function<void(std::string_view)> shoot_;
};

/// A visit that leads a fresh, not yet launched game to some of its sights. Defining one adds it to the gallery:
///
///     const Tour rules{"rules", [](test::Harness& game, const Camera& shoot) {
///         game.startAsRegular();
///         game.open("RulesScene");
///         shoot("rules");
///     }};
struct Tour {
    using Visit = void (*)(test::Harness& game, const Camera& shoot);

    Tour(const char* tourName, Visit tourVisit);

    const char* name;
    Visit visit;
};

}  // namespace spades::gallery
