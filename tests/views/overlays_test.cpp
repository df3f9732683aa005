/*
 * Drives the overlays with taps, the back key, changes of size and time, and checks what they
 * answer, credit and play and where they stand. The Overlays fixture is itself the confirm box's
 * listener and hands out callbacks from record() for the pop-up and the promotion; both ways add
 * to `choices`, which the tests compare in order. kPlaces holds the expected places for six
 * screens, and the rotation tests step through the glide in parts of its 0.2 s. The consent
 * pop-up's test builds its own Harness, because the size at the start is what it varies.
 */
#include <gmock/gmock.h>

#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/ad_loading.h"
#include "views/confirm_box.h"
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
    // Runs after each test of the fixture, so a back key that slips through an overlay fails the
    // test that pressed it, even where the test looks at something else.
    void TearDown() override { EXPECT_EQ(screenName(), "ProfileScene"); }

    void ShowMessageOnOkClicked() override { answered(1); }
    void ShowMessageOnCancelClicked() override { answered(0); }
    // Records the answer together with the number of boxes on the screen at that moment. The boxes
    // share one name, so they are counted among the children rather than looked up.
    void answered(int choice) {
        choices.push_back(choice);
        boxesWhenTold.push_back(static_cast<int>(std::ranges::count_if(
            screen().children(), [](const Node* child) { return child->name() == ShowMessage::kViewName; })));
    }
    // For overlays that take a function instead of a listener. It holds a pointer to the fixture
    // and records the number it is given, without counting boxes.
    DialogNode::Callback record() {
        return [this](int choice) { choices.push_back(choice); };
    }

    // The answers in the order given: 1 for OK and 0 for cancel from a confirm box, the number of
    // the button from a pop-up.
    std::vector<int> choices;
    /// How many boxes were open when the listener was told.
    std::vector<int> boxesWhenTold;
};

TEST_F(Overlays, TheConfirmBoxTellsItsListenerAndKeepsInputFromTheScreen) {
    // Four boxes lie on top of each other, and the last one, without a cancel button, is uppermost
    // and answers first.
    for (const bool hasCancel : {true, true, true, false}) ShowMessage{this, "Sure?", hasCancel}.show(screen());
    // Drops what was played up to here, so that the list below holds the sounds of the answers
    // alone.
    sounds.clear();
    // This button belongs to the screen under the boxes. The tap must bring neither an answer nor
    // a click: five taps and presses, four of each.
    tap("backButton");
    // The back key means OK on a box with one button and cancel on a box with two, so these two
    // presses give 1 and then 0.
    pressBack();
    pressBack();
    tap("btnOk");
    tap("btnCancelNo");
    EXPECT_THAT(choices, ElementsAre(1, 0, 1, 0));
    // The box that answers is still counted, 4 at the first answer, so the listener is told before
    // the box goes.
    EXPECT_THAT(boxesWhenTold, ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(sounds, ElementsAre("sounds/click.mp3", "sounds/click.mp3", "sounds/click.mp3", "sounds/click.mp3"));
    EXPECT_FALSE(find(ShowMessage::kViewName));
}

TEST_F(Overlays, ARewardIsCreditedOnceAtTheMomentItsCallerChose) {
    using enum RewardCoin::Credit;
    // Provides lblCoin, the label on the screen that the reward has to bring up to date along with
    // the stored coins.
    PlayerInfoLayer::createPlayerLayer(screen());
    struct Case {
        RewardCoin::Credit credit;
        float whenShown;
        float whenTaken;
    };
    // From 200 coins and a reward of 1300: onOk pays when the button is tapped, onShow as soon as
    // the view is up and not again on the tap, and already pays nothing, since the caller has done
    // so.
    constexpr Case kCases[] = {{onOk, 200, 1500}, {onShow, 1500, 1500}, {already, 200, 200}};
    for (const auto& [credit, whenShown, whenTaken] : kCases) {
        SCOPED_TRACE(testing::Message() << "crediting " << static_cast<int>(credit));
        // Stored coins and label are both put back, because the case before may have left 1500 in
        // them.
        settings().coin.set(200);
        Label* coinLabel = PlayerInfoLayer::coinLabel(screen());
        coinLabel->setText("200");
        RewardCoin{.amount = 1300, .credit = credit, .coinLabel = coinLabel}.show(screen());
        EXPECT_EQ(textOf("lblGoldM"), "+1.3K");
        EXPECT_EQ(settings().coin.get(), whenShown);
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::BytesToSize(whenShown));
        tap("btnOk");
        EXPECT_FALSE(find(RewardCoin::kViewName));
        EXPECT_EQ(settings().coin.get(), whenTaken);
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::BytesToSize(whenTaken));
    }
    // The last case ended at 200. The video's part starts from 1500, so that its 400 must give
    // 1900.
    settings().coin.set(1500);

    // The video pays the sum of both keys, 200 + 200, shown as "+400".
    keys::increasecoin.set(200);
    keys::increasecoinextra.set(200);
    const IMListener video{.scene = &screen()};
    // Told twice, the listener must pay once, 1900 and not 2300, and leave no second view behind
    // when the back key closes the first.
    video.reward();
    video.reward();
    EXPECT_EQ(textOf("lblGoldM"), "+400");
    EXPECT_EQ(textOf("lblModalCoinText"), "Video Reward!");
    // The back key takes the reward as the button does, with one sound of acceptance.
    sounds.clear();
    pressBack();
    EXPECT_THAT(sounds, ElementsAre("sounds/gift_accept.mp3"));
    EXPECT_FALSE(find(RewardCoin::kViewName));
    EXPECT_EQ(settings().coin.get(), 1900);
}

TEST_F(Overlays, EachFollowsTheScreenAndKeepsItsButtonInReach) {
    // The second member is a plain function pointer, so the lambdas here cannot capture anything;
    // the screen is passed in.
    const std::pair<const char*, void (*)(Screen&)> overlays[] = {
        {ShowMessage::kViewName, [](Screen& on) { ShowMessage{}.show(on); }},
        {AdLoading::kViewName, AdLoading::show},
        {RewardCoin::kViewName, [](Screen& on) { RewardCoin{.isNewLevel = true}.show(on); }},
    };
    // Shapes from 16:9 through 4:3 to a square. The overlay is up before the resize and has to
    // follow it.
    for (const Size frame : {kLandscape, Size{900, 900}, Size{1600, 1200}, kPortrait}) {
        for (const auto& [name, show] : overlays) {
            show(screen());
            resize(frame);
            EXPECT_EQ(find(name)->size(), visibleSize()) << name;
            // The largest 32-bit signed number, so that no sibling can have a higher z.
            EXPECT_EQ(find(name)->z(), 2147483647) << name;
            const Rect button = screenBounds(*find("btnOk"));
            // A tenth of a point is allowed for rounding in the scaled bounds.
            EXPECT_LE(button.right(), visibleSize().width + 0.1) << name;
            EXPECT_LE(button.top(), visibleSize().height + 0.1) << name;
            // Being inside the screen is not enough: the tap must reach the button and close the
            // overlay.
            tap("btnOk");
            EXPECT_FALSE(find(name));
            // Turns away from `frame`, so the next overlay also starts from another size than the
            // one it is measured at. In the square a turn changes nothing.
            rotate();
        }
    }
    // At 3:2 a width of 960 allows a height of 640. The 80 left over are split into 40 below and
    // 40 above.
    EXPECT_EQ(contentRectFor({960, 720}), (Rect{{0, 40}, {960, 640}}));
}

/// Where each overlay puts its content at one size: the frame in pixels, the rest in points.
struct Places {
    Size frame;
    // The frame scaled until it covers at least 540 x 960 points, or 960 x 540 in landscape. 540 x
    // 600 pixels grow by 960 / 600 = 1.6 to 864 x 960.
    Size visible;
    // The logo starts 100 above this point and the words are centred 100 below it. In the 960 x
    // 720 area the content begins at 40 and is 640 high, so three tenths of it gives 40 + 192 =
    // 232.
    Vec2 spinner;
    // Measured from the corner of the visible area, not of the narrowed content: 720 - 56 = 664 in
    // the last row, where the content ends at 680.
    Vec2 closeButton;
    Vec2 coin;
    Vec2 rewardMessage;
    // Stands 30 above the bottom of the content, which makes 70 where the content itself starts at
    // 40.
    Vec2 okButton;
    Vec2 levelBadge;
    // Follows from the visible area: at 960 x 720 the box is 0.9 x 720 = 648 wide and two thirds
    // of that, 432, high, so its corner is at (156, 134), again 10 below the centred place.
    Vec2 boxCorner;
    // Eight tenths of the visible width on the two tall portrait screens, 432 of 540, and six
    // tenths on the other four, such as 432 of 720 and 518.4 of 864.
    float popUpWidth;
};

// The first three lay out on the whole visible area. The others narrow it to 3:2 in the middle, and must still have
// their content in the middle of the screen and the close button in its corner.
// clang-format off
constexpr Places kPlaces[] = {
    //  frame         visible       spinner      close           coin          message        OK         badge         box corner       pop-up
    {{540, 960},   {540, 960},   {270, 480}, {482.4f, 920},  {270, 624},   {270, 336},   {270, 30}, {270, 624},   {27, 308},       432},
    {{960, 540},   {960, 540},   {480, 162}, {902.4f, 484},  {480, 351},   {480, 189},   {480, 30}, {240, 270},   {237, 98},       576},
    {{540, 1170},  {540, 1170},  {270, 585}, {482.4f, 1130}, {270, 760.5}, {270, 409.5}, {270, 30}, {270, 760.5}, {27, 413},       432},
    {{720, 960},   {720, 960},   {360, 480}, {662.4f, 920},  {360, 624},   {360, 336},   {360, 30}, {360, 624},   {36, 254},       432},
    {{540, 600},   {864, 960},   {432, 480}, {806.4f, 920},  {432, 624},   {432, 336},   {432, 30}, {432, 624},   {43.2f, 210.8f}, 518.4f},
    {{1600, 1200}, {960, 720},   {480, 232}, {902.4f, 664},  {480, 456},   {480, 264},   {480, 70}, {240, 360},   {156, 134},      576},
};
// clang-format on

TEST_F(Overlays, EachPutsItsContentInTheMiddleOfAnyScreen) {
    struct Spot {
        const char* path;
        Vec2 at;
    };
    struct Overlay {
        const char* name;
        std::function<void()> show;
        // Takes the expected places as its argument and captures nothing, so one table serves the
        // whole list of overlays.
        std::vector<Spot> (*spots)(const Places&);
    };
    const Overlay overlays[] = {
        {AdLoading::kViewName, [this] { AdLoading::show(screen()); },
         [](const Places& p) -> std::vector<Spot> {
             return {{"lg", p.spinner + Vec2{0, 100}},
                     {"loading", p.spinner},
                     {"lblModalCoinText", p.spinner - Vec2{0, 100}},
                     {"btnOk", p.closeButton}};
         }},
        {RewardCoin::kViewName, [this] { RewardCoin{.amount = 1500}.show(screen()); },
         [](const Places& p) -> std::vector<Spot> {
             return {{"modalCoinCoin", p.coin},
                     {"lblGoldM", p.coin},
                     {"lblModalCoinText", p.rewardMessage},
                     {"btnOk", p.okButton},
                     {"lblOk", p.okButton + Vec2{0, 30}}};
         }},
        {RewardCoin::kViewName, [this] { RewardCoin{.isNewLevel = true, .level = 12}.show(screen()); },
         [](const Places& p) -> std::vector<Spot> {
             return {{"imgmodalLevel", p.levelBadge}};
         }},
        {ShowMessage::kViewName, [this] { ShowMessage{}.show(screen()); },
         [](const Places& p) -> std::vector<Spot> {
             return {{"confirmationLayerBoxMS", p.boxCorner}};
         }},
        {"popUp",
         [this] {
             // The test adds the pop-up itself and names it, because the paths below begin with
             // the overlay's name.
             screen().add(
                 std::make_unique<PopUp>("Title", "Text", std::vector<std::string>{"No", "Yes", "#Policy"}, record()),
                 {.name = "popUp", .z = kTopmostZ});
         },
         [](const Places&) -> std::vector<Spot> {
             // Reads the live screen instead of the table, so it must be called after the resize,
             // as the loop below does.
             return {{"panel", visibleSize().middle()}};
         }},
    };

    for (const Places& places : kPlaces) {
        for (const Overlay& overlay : overlays) {
            // Once laid out again after a change of size, and once made at this size.
            for (const bool resized : {true, false}) {
                SCOPED_TRACE(testing::Message() << places.frame.width << " x " << places.frame.height << ", "
                                                << overlay.name << (resized ? ", resized" : ", made"));
                overlay.show();
                // The pass that does not resize relies on the one before having left the screen at
                // this frame, so `true` has to come first in the loop.
                if (resized) resize(places.frame);
                ASSERT_EQ(visibleSize(), places.visible);
                for (const auto& [name, at] : overlay.spots(places)) {
                    // The path starts at the overlay, since names such as btnOk and
                    // lblModalCoinText occur in more than one of them.
                    const Node* node = find(std::string(overlay.name) + "/" + name);
                    ASSERT_TRUE(node) << name;
                    EXPECT_NEAR(node->position().x, at.x, 0.01) << name;
                    EXPECT_NEAR(node->position().y, at.y, 0.01) << name;
                }
                // The name is a `const char*`; with a string_view on one side the characters are
                // compared and not the addresses.
                if (overlay.name == std::string_view("popUp")) {
                    EXPECT_FLOAT_EQ(find("panel")->size().width, places.popUpWidth);
                }
                screen().removeChild(overlay.name);
            }
        }
    }
}

/// The start chooses the pictures' resolution, which must not change how tall the pop-up is.
TEST(ConsentPopUp, IsAsTallAsItsContentInEitherOrientationAfterEitherStart) {
    for (const Size start : {kPortrait, kLandscape}) {
        // A fresh game for each start, as the resolution is chosen only then. That is why this is
        // a plain TEST without the fixture.
        Harness game({.frameSize = start});
        game.startAsRegular();
        // The turn comes in the loop's step, so the first look is in the orientation of the start
        // and the second in the other one.
        for (int turn = 0; turn < 2; ++turn, game.rotate()) {
            SCOPED_TRACE(testing::Message() << "started " << (start.isLandscape() ? "in landscape" : "in portrait")
                                            << ", now " << (visibleSize().isLandscape() ? "landscape" : "portrait"));
            // The leading "#" makes the third entry the link, which stands in a row above the
            // buttons.
            game.screen().add(std::make_unique<PopUp>(
                                  localize("popup_admost_consent_title"), localize("popup_admost_consent_content"),
                                  std::vector<std::string>{localize("popup_privacy_policy_negative"),
                                                           localize("popup_privacy_policy_positive"),
                                                           "#" + localize("popup_admost_consent_link")},
                                  nullptr),
                              {.name = "popUp", .z = kTopmostZ});
            const Rect panel = Harness::screenBounds(*game.find("panel"));
            const Rect button = Harness::screenBounds(*game.find("button1"));
            const float row = button.size.height;
            // The texts are measured rather than fixed, as their height depends on the language
            // and on how the lines break. With a row of 53.5 everything else in the panel adds up
            // to 247.
            const float texts = game.find("titleLabel")->size().height + game.find("textLabel")->size().height;

            // A fixed number for both starts: a button that took its height from the picture's
            // pixels would differ between them.
            EXPECT_NEAR(row, 53.5, 0.01);
            // From the bottom: a gap, the buttons, the link's row and 20 more, and a gap round each text.
            EXPECT_NEAR(panel.size.height, 30 + row + row + 20 + 30 + texts + 30 + 30, 0.01);
            EXPECT_NEAR(button.bottom() - panel.bottom(), 30, 0.01);
            // The link's top lies one row and 20 above the tops of the buttons, which is the share
            // of the height counted for it above.
            EXPECT_NEAR(Harness::screenBounds(*game.find("link")).top() - button.top(), row + 20, 0.01);
            game.screen().removeChild("popUp");
        }
    }
}

TEST_F(Overlays, AfterARotationTheConfirmBoxAndItsInnerShadeGlideOverAnOuterShadeWholeAtOnce) {
    ShowMessage{}.show(screen());
    for (int turn = 0; turn < 2; ++turn) {
        const Size before = visibleSize();
        // Returns with the glide still to run, so that the steps below can look at it on the way.
        rotate(false);
        const Size after = visibleSize();
        const Vec2 target = ConfirmBox::cornerOn(after, false);
        const Node* box = find("confirmationLayerBoxMS");
        const Node* shade = find("confirmationLayerMS");
        const Node* outerShade = find("ShowMessageLayerColor");
        SCOPED_TRACE(after.isLandscape() ? "to landscape" : "to portrait");
        // The outer shade dims the whole of the new screen from the turn on, under the inner one's glide.
        const auto coversTheScreen = [&] {
            EXPECT_EQ(find(ShowMessage::kViewName)->size(), after);
            EXPECT_EQ(outerShade->size(), after);
            EXPECT_EQ(outerShade->position(), Vec2{});
        };
        coversTheScreen();

        // Four looks within the 0.2 s.
        for (int sample = 1; sample <= 4; ++sample) {
            // A fifth of the glide. The fourth look comes at 0.16 s, before the end, so a box that
            // had jumped to its target would be noticed.
            step(0.04);
            SCOPED_TRACE(testing::Message() << "after " << 0.04 * sample << " s");
            coversTheScreen();
            // The glide starts at the screen's lower-left corner, (0, 0). With a target of (237,
            // 98) the second look expects (94.8, 39.2).
            const Vec2 at = box->position();
            // On the straight line from the corner, a fifth of the way further each time.
            EXPECT_NEAR(at.x, target.x * 0.2f * static_cast<float>(sample), 0.5);
            EXPECT_NEAR(at.y, target.y * 0.2f * static_cast<float>(sample), 0.5);
            // Both sides of the shade on their way from the old size to the new.
            const Size size = shade->size();
            EXPECT_NEAR(size.width, before.width + (after.width - before.width) * 0.2f * sample, 0.5);
            EXPECT_NEAR(size.height, before.height + (after.height - before.height) * 0.2f * sample, 0.5);
        }
        settle();
        EXPECT_EQ(box->position(), target);
        EXPECT_EQ(shade->size(), after);
        EXPECT_EQ(shade->position(), Vec2{});
    }
    // After two turns the button must still answer where it is now drawn.
    tap("btnCancelNo");
    EXPECT_FALSE(find(ShowMessage::kViewName));
}

// What glides after a turn is their content. The shade that darkens the screen behind it takes the new size in the
// frame of the turn: a shade that glided would leave a band of the screen below undimmed, and open to view, for 0.2 s.
TEST_F(Overlays, AfterARotationTheRewardAndTheWaitingLayerDimTheWholeNewScreenAtOnce) {
    // The reward is listed twice because its plain and its new-level form lay out differently.
    const std::tuple<const char*, const char*, std::function<void()>> overlays[] = {
        {RewardCoin::kViewName, "RewardCoinLayerColor", [this] { RewardCoin{.amount = 300}.show(screen()); }},
        {RewardCoin::kViewName, "RewardCoinLayerColor",
         [this] { RewardCoin{.amount = 300, .isNewLevel = true, .level = 4}.show(screen()); }},
        {AdLoading::kViewName, "AdLoadingLayerColor", [this] { AdLoading::show(screen()); }},
    };
    for (const auto& [view, shadeName, show] : overlays) {
        show();
        // Looked up once and used through both turns, so the layout has to keep this node and
        // resize it, not replace it.
        const Node* shade = find(std::string(view) + "/" + shadeName);
        ASSERT_TRUE(shade) << shadeName;
        for (int turn = 0; turn < 2; ++turn) {
            rotate(false);
            SCOPED_TRACE(testing::Message()
                         << shadeName << (visibleSize().isLandscape() ? ", to landscape" : ", to portrait"));
            // The check comes before the step: the first look is in the frame of the turn itself
            // and the last at 0.2 s, when the content arrives.
            for (int sample = 0; sample <= 5; ++sample) {
                EXPECT_EQ(shade->size(), visibleSize()) << "after " << 0.04 * sample << " s";
                EXPECT_EQ(shade->position(), Vec2{}) << "after " << 0.04 * sample << " s";
                step(0.04);
            }
        }
        screen().removeChild(view);
    }
}

TEST_F(Overlays, OnlyThePopUpsButtonRowAnswersIt) {
    screen().add(std::make_unique<PopUp>("Title", "Text", std::vector<std::string>{"No", "Yes", "#Policy"}, record()),
                 {.z = kTopmostZ});
    // The areas that answer are tested after a turn, so they must have moved along with the panel.
    rotate();
    const Rect panel = screenBounds(*find("panel"));
    // Taps every 20 points across the panel at the height of each text, so that a column reaching
    // up from the buttons would show itself.
    for (float x = panel.left() + 1; x < panel.right(); x += 20) {
        for (const char* text : {"textLabel", "titleLabel"}) tap(Vec2{x, screenBounds(*find(text)).middle().y});
    }
    EXPECT_THAT(choices, ElementsAre());

    tap("button0");
    tap("button1");
    tap("link");
    // Beside the image buttons the band answers by thirds, the link counting as the third button.
    const float band = screenBounds(*find("button1")).middle().y;
    tap(Vec2{panel.left() + 2, band});
    tap(Vec2{panel.left() + panel.size.width / 2, band});
    tap(Vec2{panel.right() - 2, band});
    // The band's right edge still belongs to the last column.
    tap(Vec2{panel.right(), band});
    // Outside the panel a tap counts as the first button, 0. The pop-up stays open through all
    // these answers: three from the buttons and the link, three from the thirds, one from the edge
    // and this one.
    tap(Vec2{5, 5});
    EXPECT_THAT(choices, ElementsAre(0, 1, 2, 0, 1, 2, 2, 0));
}

TEST_F(Overlays, ThePromotionOpensTheOtherGameOnlyFromItsPicture) {
    screen().add(std::make_unique<LaunchMorvath>(record()), {.z = kTopmostZ});
    tap("picture");
    tap("exit");
    // Wide enough for the left edge of the screen to lie beside the picture. A tap there gives 0,
    // the same as the exit button.
    resize({1400, 540});
    tap(Vec2{5, 270});
    EXPECT_THAT(choices, ElementsAre(1, 0, 0));
}

TEST_F(Overlays, TheCoinRewardSaysWhereTheCoinsCameFromAVideoFirst) {
    using enum RewardCoin::Credit;
    struct Case {
        RewardCoin::Credit credit;
        bool isVideoReward;
        const char* message;
    };
    // The video flag outweighs the moment of crediting: already has its own message, but not when
    // the coins come from a video.
    constexpr Case kCases[] = {
        {onOk, false, "Please Get Your Reward!"},
        {onShow, false, "Please Get Your Reward!"},
        {already, false, "You Have Gained The Reward!"},
        {onOk, true, "Video Reward!"},
        {already, true, "Video Reward!"},
    };
    for (const auto& [credit, isVideoReward, message] : kCases) {
        RewardCoin{.amount = 5, .credit = credit, .isVideoReward = isVideoReward}.show(screen());
        EXPECT_EQ(textOf("RewardCoinView/lblModalCoinText"), message) << static_cast<int>(credit) << isVideoReward;
        screen().removeChild(RewardCoin::kViewName);
    }
}

TEST_F(Overlays, ANewLevelsNumberIsSmallerTheMoreFiguresItHas) {
    // One figure gives 70, two give 60 and three or more give 50. The pairs stand on both sides of
    // each change, 9 and 10, 99 and 100, and 1000 shows that the size stops falling.
    for (const auto& [level, size] : {std::pair{1, 70}, {9, 70}, {10, 60}, {99, 60}, {100, 50}, {1000, 50}}) {
        RewardCoin{.isNewLevel = true, .level = level}.show(screen());
        const auto* number = find<Label>("RewardCoinView/lblLevelM");
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text(), std::to_string(level));
        EXPECT_EQ(number->fontSize(), size) << level;
        screen().removeChild(RewardCoin::kViewName);
    }
}

TEST_F(Overlays, TheWaitingLayerClosesOnItsButtonOrTheBackKeyAndTellsNobody) {
    for (const bool byButton : {true, false}) {
        AdLoading::show(screen());
        // Shown afresh for each of the two ways to close it.
        byButton ? tap("btnOk") : pressBack();
        EXPECT_FALSE(find(AdLoading::kViewName));
    }
    EXPECT_THAT(choices, ElementsAre());
}

TEST_F(Overlays, TheSpinnerAndTheRaysTurnHalfATurnEveryTwoSeconds) {
    const std::pair<const char*, std::function<void()>> turning[] = {
        {"AdLoadingView/loading", [this] { AdLoading::show(screen()); }},
        {"RewardCoinView/modalCoinBg", [this] { RewardCoin{}.show(screen()); }},
    };
    for (const auto& [path, show] : turning) {
        show();
        // The angle is compared with the one at the start of the watch, so the picture may begin
        // at any angle. A quarter turn a second makes 90 and then 180, give or take one degree.
        const float start = find(path)->rotation();
        wait(1);
        EXPECT_NEAR(find(path)->rotation() - start, 90, 1) << path;
        wait(1);
        EXPECT_NEAR(find(path)->rotation() - start, 180, 1) << path;
        // Closes the view through its own way out, before the next one is shown.
        pressBack();
    }
}

}  // namespace
}  // namespace spades::test
