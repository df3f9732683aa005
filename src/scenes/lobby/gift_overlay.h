#pragma once

#include <functional>
#include <optional>

#include "engine/text/label.h"
#include "views/celebration.h"
#include "views/screen.h"

namespace spades {

/// The hourly gift, laid over the whole main menu: a chest, the amount and "btnCollect", with "btnDouble" beside it
/// when a video can double the gift. It takes every touch. Crediting and closing are the owner's.
class GiftOverlay final : public engine::ColorLayer, public FollowsScreenSize {
public:
    static constexpr const char* kName = "giftOverlay";

    /// Null without the picture of the chest.
    [[nodiscard]] static std::unique_ptr<GiftOverlay> create();

    /// Adds the amount with its buttons; that for doubling only when `onDouble` is given.
    void offer(int amount, std::function<void()> onCollect, std::function<void()> onDouble);
    void resize() override;

private:
    /// An amount over the button that takes it.
    struct Choice {
        engine::Label* amount = nullptr;
        engine::Node* coin = nullptr;
        engine::Node* button = nullptr;
        engine::Label* caption = nullptr;
    };
    /// Where the parts of a choice stand, as fractions of the width.
    struct Columns {
        float amount;
        float coin;
        float button;
    };

    explicit GiftOverlay(std::unique_ptr<engine::Sprite> chest);

    Choice addChoice(const char* buttonName, const char* captionKey, double amount, std::function<void()> onTap);
    void layOut(const Choice& choice, Columns columns) const;
    void layOutVideoSigns(engine::Vec2 buttonMiddle) const;
    [[nodiscard]] engine::Vec2 spot(float x, float y) const { return {x * size().width, y * size().height}; }
    [[nodiscard]] engine::Vec2 buttonSpot(float x) const { return spot(x, size().isLandscape() ? 0.08f : 0.18f); }
    [[nodiscard]] engine::Size buttonSize() const;

    Celebration celebration_;
    engine::Node* glow_;
    engine::Node* chest_;
    engine::Label* title_;
    Choice single_;
    std::optional<Choice> doubled_;
    engine::Node* videoIcon_ = nullptr;
    engine::Label* videoHint_ = nullptr;
};

}  // namespace spades
