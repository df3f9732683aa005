#pragma once

#include "views/confirm_box.h"
#include "views/screen.h"

namespace spades {

/// Tells the player that the coins do not reach, and offers a video for more when there may be one. Unlike an overlay
/// it takes no touch beside its buttons, so a list beneath it can still be scrolled.
class CoinsShortBox final : public engine::ColorLayer, public FollowsScreenSize {
public:
    static constexpr const char* kName = "backgroundLayerMessage";

    struct Style {
        const char* textKey = "";
        /// A taller box, which says under the green button that it plays a video.
        bool explainsVideo = false;
    };
    enum class Answer { ok, backKey, watch };

    /// `onAnswer` is called once, after which the box closes itself.
    CoinsShortBox(const Style& style, std::function<void(Answer)> onAnswer);

    void resize() override;

private:
    void layOut(bool animated);
    void answer(Answer given);

    std::function<void(Answer)> onAnswer_;
    ConfirmBox* messageBox_ = nullptr;
    engine::Node* smallPrint_ = nullptr;
};

}  // namespace spades
