#pragma once

#include "engine/text/label.h"
#include "views/screen.h"

namespace spades {

/// The main menu above its bottom bar: the logo and the pictures that lead elsewhere. They are only looks; the menu
/// tests touches against them. The nodes belong to the menu, and any whose picture is missing is null.
class MainMenuView {
public:
    /// Words on a picture. English and Turkish have them drawn, the other languages set in type; the other is null.
    struct Caption {
        engine::Label* text = nullptr;
        engine::Sprite* picture = nullptr;
    };

    MainMenuView(Screen& menu, std::function<void()> onRules);

    void layOut() const;
    void showFreeSpin(bool free) const;

    engine::Node* playNow = nullptr;
    engine::Node* rooms = nullptr;
    engine::Node* freeCoins = nullptr;
    Caption freeCoinsCaption;
    engine::Node* wheel = nullptr;
    engine::Node* shop = nullptr;

private:
    void layOutEdges() const;
    void layOutPlayNow() const;
    void layOutTiles() const;

    Caption logo_;
    engine::Node* rules_ = nullptr;
    engine::Node* wheelBadge_ = nullptr;
    engine::Node* wheelBadgeText_ = nullptr;
    Caption roomsCaption_;
    Caption playNowCaption_;
};

}  // namespace spades
