#include <gmock/gmock.h>

#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/ad_loading.h"
#include "views/launch_morvath.h"
#include "views/player_info_layer.h"
#include "views/pop_up.h"
#include "views/reward_coin.h"
#include "views/show_message.h"
#include "views/vund_base_layer.h"

namespace spades::test {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Over the profile screen, which has no overlay of its own and leaves on any back key that gets through.
struct Overlays : testing::Test, Harness, ShowMessageListener {
    void SetUp() override {
        startAsRegular();
        open("ProfileScene");
    }
    void TearDown() override { EXPECT_EQ(screenName(), "ProfileScene"); }

    void ShowMessageOnOkClicked() override { choices.push_back(1); }
    void ShowMessageOnCancelClicked() override { choices.push_back(0); }
    DialogNode::Callback record() {
        return [this](int choice) { choices.push_back(choice); };
    }

    std::vector<int> choices;
};

TEST_F(Overlays, TheConfirmBoxTellsItsListenerAndKeepsInputFromTheScreen) {
    for (const bool hasCancel : {true, true, true, false}) ShowMessage{this, "Sure?", hasCancel}.show(screen());
    tap("backButton");
    pressBack();
    pressBack();
    tap("btnOk");
    tap("btnCancelNo");
    EXPECT_THAT(choices, ElementsAre(1, 0, 1, 0));
    EXPECT_FALSE(find(ShowMessage::kViewName));
}

TEST_F(Overlays, ARewardIsCreditedOnceUnlessItWasAlready) {
    PlayerInfoLayer::createPlayerLayer(screen());
    RewardCoin{.amount = 1300, .coinLabel = PlayerInfoLayer::coinLabel(screen())}.show(screen());
    EXPECT_EQ(textOf("lblGoldM"), "+1.3K");
    EXPECT_EQ(settings().coin.get(), 200);
    tap("btnOk");
    EXPECT_EQ(textOf("lblCoin"), "1.5K");

    keys::increasecoin.set(200);
    keys::increasecoinextra.set(200);
    const IMListener video{.scene = &screen()};
    video.reward();
    video.reward();
    EXPECT_EQ(textOf("lblGoldM"), "+400");
    pressBack();
    EXPECT_FALSE(find(RewardCoin::kViewName));
    EXPECT_EQ(settings().coin.get(), 1900);
}

TEST_F(Overlays, EachFollowsTheScreenAndKeepsItsButtonInReach) {
    const std::pair<const char*, void (*)(Screen&)> overlays[] = {
        {ShowMessage::kViewName, [](Screen& on) { ShowMessage{}.show(on); }},
        {AdLoading::kViewName, AdLoading::show},
        {RewardCoin::kViewName, [](Screen& on) { RewardCoin{.isNewLevel = true}.show(on); }},
    };
    for (const Size frame : {kLandscape, Size{900, 900}, Size{1600, 1200}, kPortrait}) {
        for (const auto& [name, show] : overlays) {
            show(screen());
            resize(frame);
            EXPECT_EQ(find(name)->size(), visibleSize()) << name;
            const Rect button = screenBounds(*find("btnOk"));
            EXPECT_LE(button.right(), visibleSize().width + 0.1) << name;
            EXPECT_LE(button.top(), visibleSize().height + 0.1) << name;
            tap("btnOk");
            EXPECT_FALSE(find(name));
            rotate();
        }
    }
    EXPECT_EQ(contentRectFor({960, 720}), (Rect{{0, 40}, {960, 640}}));
}

TEST_F(Overlays, OnlyThePopUpsButtonRowAnswersIt) {
    screen().add(std::make_unique<PopUp>("Title", "Text", std::vector<std::string>{"No", "Yes", "#Policy"}, record()),
                 {.z = kTopmostZ});
    rotate();
    const Rect panel = screenBounds(*find("panel"));
    for (float x = panel.left() + 1; x < panel.right(); x += 20) {
        for (const char* text : {"textLabel", "titleLabel"}) tap(Vec2{x, screenBounds(*find(text)).middle().y});
    }
    EXPECT_THAT(choices, ElementsAre());

    tap("button0");
    tap("button1");
    tap("link");
    tap(Vec2{panel.right() - 2, screenBounds(*find("button1")).middle().y});
    tap(Vec2{5, 5});
    EXPECT_THAT(choices, ElementsAre(0, 1, 2, 1, 0));
}

TEST_F(Overlays, ThePromotionOpensTheOtherGameOnlyFromItsPicture) {
    screen().add(std::make_unique<LaunchMorvath>(record()), {.z = kTopmostZ});
    tap("picture");
    tap("exit");
    resize({1400, 540});
    tap(Vec2{5, 270});
    EXPECT_THAT(choices, ElementsAre(1, 0, 0));
}

}  // namespace
}  // namespace spades::test
