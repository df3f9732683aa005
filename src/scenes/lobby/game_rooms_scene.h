#pragma once

#include "scenes/lobby/coin_offer.h"
#include "views/tile_screen.h"

namespace spades {

/// The list of rooms. A room whose level and smallest stake the player has leads on to the bet screen.
class GameRoomsScene final : public TileScreen {
public:
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator) {
        return std::make_unique<GameRoomsScene>(navigator);
    }

    explicit GameRoomsScene(Navigator& navigator);

private:
    void drawLayout() override;
    void tileTapped(int room) override;
    void MsgWatch_click() override;

    void GoToBetScene(int room);
    void offerAccepted();
    void offerDeclined();

    engine::Label* titleLabel_;
    CoinOffer offer_{[this] { offerAccepted(); }, [this] { offerDeclined(); }};
};

}  // namespace spades
