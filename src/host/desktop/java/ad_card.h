#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace spades::desktop {

/// What the desktop shows for an advertisement: a poster with a countdown and a close button, over the darkened game.
/// It takes all input, and removes itself when its time is up or it is closed.
class AdCard final : public engine::ColorLayer {
public:
    static constexpr float kSeconds = 3;

    /// `onEnd` is called once, and told whether the card was watched to its end.
    AdCard(const std::string& caption, std::function<void(bool watched)> onEnd);

    void close() { end(false); }

private:
    void animate(float seconds) override;
    void refresh();
    void end(bool watched);

    std::function<void(bool)> onEnd_;
    float elapsed_ = 0;
    engine::Node* card_ = nullptr;
    engine::Node* rays_ = nullptr;
    engine::Node* prize_ = nullptr;
    engine::Node* progress_ = nullptr;
    engine::Label* countdown_ = nullptr;
};

}  // namespace spades::desktop
