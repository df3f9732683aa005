#pragma once

#include <optional>

#include "scenes/lobby/coin_offer.h"
#include "scenes/lobby/gift_button.h"
#include "scenes/lobby/gift_overlay.h"
#include "scenes/lobby/main_menu_view.h"
#include "views/bottom_bar.h"
#include "views/rewarded_video.h"

namespace spades {

/// The hub, to which every other screen leads back and where the back key ends the application. It hands out the hourly
/// gift and coins for videos, tops up an empty purse, and welcomes a new player. Its sheet is "main.plist".
class MainMenuScene final : public Screen {
public:
    /// `canLaunchMorvath` allows the offer of our other card game.
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator, bool canLaunchMorvath);

    explicit MainMenuScene(Navigator& navigator);

    /// Its largest picture.
    static constexpr const char* kBackgroundFile = "backgrounds/mainmenubg.jpg";

    void enterBackground() override;
    void enterForeground() override;

private:
    void CreateUI();
    void drawLayout();
    void applicationHasNewRotation() override { drawLayout(); }
    void setCanLaunchMorvath(bool canLaunchMorvath);
    void welcomeOnFirstRun();

    void touchEnded(const engine::Touch& touch);
    void backKeyPressed();
    void offerFreeCoins();

    // The hourly gift
    void openGiftIfReady(const std::string& action);
    void ShowCoinGain();
    void collectGift();
    void doubleGift();
    void creditGift();

    void GoToBetScene();
    void GoToGameRoomsScene();
    void GoToWheelScene();
    void GoToMarketScene();
    void GoToRulesScene();
    /// What every move does before it opens the next screen; `nextSheet` is null for a screen that has none.
    void leaveFor(const char* nextSheet);

    // Made by `CreateUI`, in drawing order.
    engine::Sprite* background_ = nullptr;
    std::optional<BottomBar> bottomBar_;
    std::optional<GiftButton> giftButton_;
    std::optional<MainMenuView> view_;

    std::optional<RewardedVideo> video_;
    CoinOffer coinOffer_;
    engine::Handle<GiftOverlay> giftOverlay_;
};

}  // namespace spades
