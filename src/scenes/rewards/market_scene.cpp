/*
 * Runs the shop screen: a tap on a tab swaps the table behind the grid, and a tap on a tile
 * selects, offers or refuses an item. activeTable_ links these steps, since a tile's number is an
 * index into it. A purchase spans two calls: the tap stores pendingItem_ and opens a question, and
 * the OK answer spends the coins. Tiles do not follow the store by themselves, so those affected
 * are filled again.
 */
#include "scenes/rewards/market_scene.h"

#include <utility>

#include "scenes/rewards/market_tile.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/operations.h"
#include "services/sound_manager.h"
#include "views/player_info_layer.h"
#include "views/screen_events.h"

namespace spades {

using namespace engine;

namespace {

constexpr TileScreen::Style kStyle{
    .name = "MarketScene",
    .sheet = "market.plist",
    .returnTo = kReturnToShop,
    .background = "backgrounds/mainmenubg.jpg",
    .barHeight = 140,
    .grid = kShopGrid,
    .box = {.textKey = "TABLE_NOT_AVAILABLE_MONEY_MARKET", .explainsVideo = true},
    .reportedName = "Market Screen",
    .category = "MARKETSCENE_EVENT",
    .backgroundCategory = "MARKETSCENE_EVENT",
    .revenuePaid = "COIN_NOT_ENOUGH_WATCHADAD_REVENUE_PAID",  // the analytics know it by this spelling
    .reportsLevel = true,
};

// clang-format off
constexpr MarketTab::Style kCardFacesTab{"cardFacesTab", "card_symbol.png",  32, "CARD_FACES", -100, -175, -128};
constexpr MarketTab::Style kFramesTab   {"framesTab",    "frame_symbol.png", 24, "FRAMES",      100,   30,   64};
// clang-format on

void drawVideoAward() {
    Operations::setAwardAmount(kVideoAward, false);
}

}  // namespace

MarketScene::MarketScene(Navigator& navigator)
    : TileScreen(navigator, kStyle, drawVideoAward),
      cardFacesTab_(*this, kCardFacesTab),
      framesTab_(*this, kFramesTab) {
    // Both tabs must exist by now, because showTable marks one as chosen. A call from the base
    // constructor could not reach this class's drawLayout, hence the one below.
    changeSelectedMarketToCardFace();
    drawLayout();
}

void MarketScene::drawLayout() {
    TileScreen::drawLayout();
    cardFacesTab_.layOut();
    framesTab_.layOut();
}

void MarketScene::touchEnded(const Touch& touch) {
    if (framesTab_.isHit(touch)) {
        playClick();
        changeSelectedMarketToFrame();
    } else if (cardFacesTab_.isHit(touch)) {
        playClick();
        changeSelectedMarketToCardFace();
    }
}

// The grid's filler keeps a reference to `table`, and the tabs compare its address, so pass one of
// the two global tables, not a copy.
void MarketScene::showTable(const MarketTable& table) {
    activeTable_ = &table;
    cardFacesTab_.setChosen(activeTable_ == &kCardFaceTable);
    framesTab_.setChosen(activeTable_ == &kFrameTable);
    grid().setTiles(table.itemCount(), [&table](Node& tile, int index) { createRoom(tile, table, index); });
}

// The lock is tested before ownership, so even an owned item cannot be chosen above the player's
// level. The second card face needs level 25 and 25,000,000 coins: at level 24 its lock label
// bounces, and at level 25 a balance of 30,000,000 opens the question.
void MarketScene::BuyItemFromMarket(int index) {
    const MarketTable& table = *activeTable_;
    if (index == table.chosen()) return;

    if (table.isLocked(index)) {
        SoundManager::playSound(SoundNames::error);
        bounce(grid().tile(index).child("lockLabel"), {1, 1});
    } else if (table.isOwned(index)) {
        playClick();
        choose(index);
    } else if (table.canAfford(index)) {
        playClick();
        pendingItem_ = index;
        ShowMessage{.listener = this, .message = localize(table.questionKey)}.show(*this);
    } else {
        SoundManager::playSound(SoundNames::error);
        showMessage(index, playerLevel());
    }
}

void MarketScene::choose(int index) {
    // Read before the new choice is stored; afterwards both indices would be equal and the old
    // tile would keep its "ACTIVE" caption.
    const int previous = activeTable_->chosen();
    activeTable_->choose(index);
    PlayerInfoLayer::setProfileImageFrame(*this);
    refill(previous);
    refill(index);
    reportItem("SELECT_", index);
}

void MarketScene::ShowMessageOnOkClicked() {
    // Emptying pendingItem_ at once lets a question buy no more than one time.
    const std::optional<int> index = std::exchange(pendingItem_, std::nullopt);
    if (!index || !activeTable_->buy(*index)) return;

    if (Label* coins = PlayerInfoLayer::coinLabel(*this))
        coins->setText(moneyFormat::BytesToSize(settings().coin.get()));
    // Refilling removes the tile's children, so a light started before it would vanish.
    refill(*index);
    lightTheRoom(grid().tile(*index));
    reportItem("BUY_", *index);
}

void MarketScene::MsgWatch_click() {
    report("COIN_NOT_ENOUGH_WATCHAD", "0");
    if (!checkForVideo()) return;
    // The award of a video that must be loaded first is drawn when it is ready.
    if (ThirdPartyManager::isInitRewardedADone()) drawVideoAward();
    video().request();
}

void MarketScene::refill(int index) {
    createRoom(grid().tile(index), *activeTable_, index);
}

void MarketScene::reportItem(const std::string& verb, int index) const {
    report(verb + activeTable_->eventName, activeTable_->eventLabel(index));
}

}  // namespace spades
