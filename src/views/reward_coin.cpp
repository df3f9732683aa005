/*
 * Shows won coins or a new level in an overlay, and adds the coins to the stored balance.
 * RewardCoin::show credits at once for `onShow` and puts a RewardCoinView on the screen; ClickOk
 * credits for `onOk`, and for `already` neither does. IMListener::reward credits a video's award
 * itself and then opens the overlay with `already`. Every crediting goes through creditCoins,
 * which also refreshes the label.
 */
#include "views/reward_coin.h"

#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/celebration.h"
#include "views/text_styles.h"
#include "views/vund_base_layer.h"

namespace spades {
namespace {

using namespace engine;
using Credit = RewardCoin::Credit;

// Texts lie one step above pictures, so that the amount stays readable on its coin and the level
// on its badge.
constexpr float kPictureZ = 10001;
constexpr float kTextZ = 10002;

// Builds one of two sets of nodes, by `isNewLevel`, and keeps plain pointers to them for layOut.
// The members are declared in the order they need: `celebration_` is constructed from `shade_`.
class RewardCoinView final : public VundBaseLayer {
public:
    explicit RewardCoinView(RewardCoin options)
        : options_(std::move(options)),
          shade_(add(colorLayer(kBlack.withAlpha(220)), {.name = "RewardCoinLayerColor"})),
          celebration_(*shade_, kPictureZ) {
        // The nodes must exist before the first layOut, which uses the message, the coin, the
        // amount and the button without a null check.
        initOptions();
        layOut(false);
        takeBackKey([this] { ClickOk(); });
    }

private:
    void initOptions() {
        options_.isNewLevel ? addNewLevel() : addCoins();
        okButton_ =
            shade_->add(button(frame("green_button.png"), [this] { ClickOk(); }),
                        {.name = "btnOk", .anchor = anchor::kBottom, .scaledTo = {250, 80}, .globalZ = kPictureZ});
        okCaption_ = shade_->add(label(localize("TRUX_OKEY"), centered(heavy(26))),
                                 {.name = "lblOk", .anchor = anchor::kBottom, .globalZ = kPictureZ});
    }

    void addCoins() {
        // A video reward decides the wording before the credit does, so the overlay from
        // IMListener::reward, which is both a video reward and `already`, shows the video message.
        const char* message = options_.isVideoReward               ? "RC_MESSAGE_VIDEO_INFO"
                              : options_.credit == Credit::already ? "RC_MESSAGE_INFO"
                                                                   : "RC_MESSAGE";
        coin_ = shade_->add(sprite(frame("gold_empty.png")), {.name = "modalCoinCoin", .globalZ = kPictureZ});
        amount_ = shade_->add(label("+" + moneyFormat::BytesToSize(options_.amount), centered(heavy(46, {61, 33, 36}))),
                              {.name = "lblGoldM", .globalZ = kTextZ});
        message_ = shade_->add(label(localize(message), centered(heavy(40, kPaleGold))),
                               {.name = "lblModalCoinText", .globalZ = kPictureZ});
    }

    void addNewLevel() {
        // The number shrinks as digits are added, to fit the badge: level 9 is set in 70, level 10
        // in 60 and level 100 in 50.
        const float levelSize = options_.level < 10 ? 70 : options_.level < 100 ? 60 : 50;
        message_ = shade_->add(label(localize("NEW_LEVEL"), centered(heavy(40, kPaleGold))),
                               {.name = "lblMessage", .globalZ = kTextZ});
        badge_ = shade_->add(sprite(frame("level_icon.png")), {.name = "imgmodalLevel", .globalZ = kPictureZ});
        level_ = shade_->add(label(std::to_string(options_.level), heavy(levelSize)),
                             {.name = "lblLevelM", .globalZ = kTextZ});
        coin_ = shade_->add(sprite(frame("gold.png")),
                            {.name = "modalCoinCoin", .anchor = anchor::kLeft, .globalZ = kPictureZ});
        amount_ = shade_->add(label(moneyFormat::BytesToSize(options_.amount), heavy(40, kPaleGold)),
                              {.name = "lblGoldM", .anchor = anchor::kLeft, .globalZ = kTextZ});
        bonusCaption_ = shade_->add(label(localize("HELP_BONUS"), centered(heavy(40, kPaleGold))),
                                    {.name = "lblRewardPlus", .anchor = anchor::kTop, .globalZ = kTextZ});
    }

    void layOut(bool animated) override {
        const float seconds = animated ? kLayoutSeconds : 0;
        // Only a new level in landscape puts the badge in the left quarter and the coins in the
        // right one. Otherwise the focus is centred, above the middle.
        const bool sideBySide = isLandscape && options_.isNewLevel;
        const Vec2 focus = sideBySide ? contentPoint(0.25f, 0.5f) : contentPoint(0.5f, 0.65f);

        shade_->setSize(size());
        celebration_.placeRays(focus, 1.5f * size().width);
        celebration_.placeSparks(contentPoint(0.5f, 1.5f));
        message_->setLineWidth(size().width);
        nodeutils::put(okButton_, contentPoint(0.5f, 0) + Vec2{0, 30});
        nodeutils::put(okCaption_, contentPoint(0.5f, 0) + Vec2{0, 60});

        // Plain coins end here, because the badge, the level and the bonus caption are null for
        // them.
        if (!options_.isNewLevel) {
            nodeutils::arrange(coin_, focus, {230, 230}, seconds);
            nodeutils::put(amount_, focus);
            nodeutils::put(message_, contentPoint(0.5f, 0.35f));
            return;
        }
        const Vec2 bonus = isLandscape ? contentPoint(0.75f, 0.5f) : contentPoint(0.5f, 0.35f);
        // The coin is as high as the amount's text, and the pair is centred on `bonus`. For a text
        // of 100 by 40 the coin starts 72.5 left of it, the text follows 45 further on, and the
        // row ends 72.5 to the right.
        const float coinSide = amount_->size().height;
        const Vec2 coinLeft = bonus - Vec2{(coinSide + 5 + amount_->size().width) / 2, 0};
        nodeutils::put(message_, isLandscape ? contentPoint(0.5f, 1) - Vec2{0, 75} : focus + Vec2{0, 200});
        nodeutils::arrange(badge_, focus, {270, 270}, seconds);
        nodeutils::put(level_, focus - Vec2{10, 0});
        nodeutils::arrange(coin_, coinLeft, {coinSide, coinSide}, seconds);
        nodeutils::put(amount_, coinLeft + Vec2{coinSide + 5, 0});
        nodeutils::put(bonusCaption_, bonus + Vec2{0, 100});
    }

    void ClickOk() {
        SoundManager::playSound(SoundNames::gift_accept);
        // The overlay goes first and the coins are added next, so that `onClosed` finds a screen
        // without the overlay and a balance with the award.
        remove();
        if (options_.credit == Credit::onOk) creditCoins(options_.amount, options_.coinLabel);
        if (options_.onClosed) options_.onClosed();
    }

    RewardCoin options_;
    Node* shade_;
    Celebration celebration_;
    Label* message_ = nullptr;
    Node* coin_ = nullptr;
    Node* amount_ = nullptr;
    Node* badge_ = nullptr;
    Node* level_ = nullptr;
    Node* bonusCaption_ = nullptr;
    Node* okButton_ = nullptr;
    Node* okCaption_ = nullptr;
};

}  // namespace

void RewardCoin::show(Screen& screen) const {
    if (credit == Credit::onShow) creditCoins(amount, coinLabel);
    // The view takes its own copy of the options, so the RewardCoin may be a temporary, as it is
    // in IMListener::reward.
    screen.add(std::make_unique<RewardCoinView>(*this), {.name = kViewName, .z = kTopmostZ});
}

void IMListener::reward() const {
    // Only the increase is added here, while the overlay announces the sum. With an increase of
    // 500 and an extra of 100 the balance grows by 500 and the overlay shows +600.
    const int increase = keys::increasecoin.get();
    creditCoins(increase, coinLabel);
    // The award is credited even when the screen is gone; only the announcement needs one. An
    // overlay already open is removed first, so the new one replaces it.
    if (!scene) return;
    scene->removeChild(RewardCoin::kViewName);
    RewardCoin{.amount = increase + keys::increasecoinextra.get(), .credit = Credit::already, .isVideoReward = true}
        .show(*scene);
}

void creditCoins(int amount, Label* coinLabel) {
    settings().coin.add(static_cast<float>(amount));
    if (coinLabel) coinLabel->setText(moneyFormat::BytesToSize(settings().coin.get()));
}

}  // namespace spades
