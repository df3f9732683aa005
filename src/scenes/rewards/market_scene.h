#pragma once

#include <optional>

#include "scenes/rewards/market_tab.h"
#include "scenes/rewards/market_table.h"
#include "views/show_message.h"
#include "views/tile_screen.h"

namespace spades {

/// The shop of card faces and avatar frames. One tap buys an item, after a question; another puts it to use.
class MarketScene final : public TileScreen, private ShowMessageListener {
public:
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator) {
        return std::make_unique<MarketScene>(navigator);
    }

    explicit MarketScene(Navigator& navigator);

private:
    void drawLayout() override;
    void touchEnded(const engine::Touch& touch) override;
    void tileTapped(int index) override { BuyItemFromMarket(index); }
    void MsgWatch_click() override;
    void ShowMessageOnOkClicked() override;
    void ShowMessageOnCancelClicked() override { pendingItem_.reset(); }

    void changeSelectedMarketToFrame() { showTable(kFrameTable); }
    void changeSelectedMarketToCardFace() { showTable(kCardFaceTable); }
    void showTable(const MarketTable& table);

    void BuyItemFromMarket(int index);
    void choose(int index);
    void refill(int index);
    void reportItem(const std::string& verb, int index) const;

    MarketTab cardFacesTab_;
    MarketTab framesTab_;
    const MarketTable* activeTable_ = &kCardFaceTable;
    /// The item that the confirm box asks about.
    std::optional<int> pendingItem_;
};

}  // namespace spades
