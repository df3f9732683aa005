/*
 * Plays a seated game to a chosen moment, rotates the screen, and checks that the controls still
 * fit and the match can be finished. Each table row supplies a function that drives the game there
 * and, where a layer is open, the names needed to close it. The parameterized test runs every row
 * from both starting orientations, with a new game each time. After the turn it checks the layout,
 * closes the layer if there is one, checks again at the next card prompt, then plays to the end.
 */
#include "engine/ui/scroll_view.h"
#include "scenes/table/table_fixture.h"

namespace spades::test {
namespace {

using namespace engine;

// Climbs the parents recursively and ends with false at a node that has none. Only ancestors
// count, so a scroll view is not in a list merely by being one.
bool liesInList(const Node& node) {
    return node.parent() && (dynamic_cast<const ScrollView*>(node.parent()) || liesInList(*node.parent()));
}

void expectControlsOnScreen(const Seated& game) {
    // The visible size is read on each call, so a call after a rotation measures against the new
    // screen. The margin lets a control overhang an edge by up to 3 units.
    const Rect screen = Rect{{}, visibleSize()}.grown(3);
    for (const Node* node : game.allNodes()) {
        // Content of a scroll view may rightly lie outside the screen until scrolled to, so it is
        // skipped.
        if (!node->isShown() || !dynamic_cast<const Widget*>(node) || liesInList(*node)) continue;
        // Unturned, since the video button's round glow spins.
        const Rect area = Rect::around(Harness::screenBounds(*node).middle(), node->scaledSize());
        EXPECT_TRUE(screen.encloses(area)) << node->name();
    }
}

struct Moment {
    const char* name;
    void (*reach)(Seated& game);
    /// The layer that is then open, and the control in it that closes it.
    const char* layer = nullptr;
    // Must be set whenever layer is, since the test joins the two into one path.
    const char* closer = nullptr;
};

void toTurn(Seated& game) {
    ASSERT_TRUE(game.player.playUntil([&] { return game.shows("playedCardsButton"); }));
}

void toThrow(Seated& game) {
    toTurn(game);
    game.player.act();
}

void toConsent(Seated& game) {
    // Must precede the play below, which runs until the consent prompt shows.
    keys::PRIVACY_POLICY_ACCEPTED.set(-1);
    game.java.answer("isInterstitialAdAvailable", true);
    ASSERT_TRUE(game.player.playUntil(Prompt::consent));
    // The ad is reported available only while the prompt is being reached; later queries get
    // false.
    game.java.answer("isInterstitialAdAvailable", false);
}

void toPaidLook(Seated& game) {
    toTurn(game);
    game.tap("playedCardsButton");
    game.pressBack();
    game.settle();
    game.tap("watchVideoButton");
}

// clang-format off
const Moment kMoments[] = {
    {"Deal",         [](Seated& game) { ASSERT_EQ(game.table().phase(), Phase::dealing); }},
    {"BlindNil",     [](Seated& game) { ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer)); }},
    {"BidPanel",     [](Seated& game) { ASSERT_TRUE(game.player.playUntil(Prompt::bid)); }},
    {"Throw",        toThrow},
    {"Collection",   [](Seated& game) { ASSERT_TRUE(game.player.playUntil([&] { return game.shows("lblPoints"); })); }},
    {"Settings",     [](Seated& game) { toThrow(game); game.tap("settingsButton"); },   "settingsLayer",         "btnbackToGame"},
    {"ExitInDeal",   [](Seated& game) { game.pressBack(); },                            "exitConfirmationLayer", "btnCancelNo"},
    {"ScoreTable",   [](Seated& game) { toThrow(game); game.tap("scoreButton"); },      "scoreTableLayer",       "btnContinue"},
    {"Review",       [](Seated& game) { toTurn(game); game.tap("playedCardsButton"); }, "PlayedCardsLayerView",  "btnOk"},
    {"ConfirmBox",   toPaidLook,                                                        "ShowMessageView",       "btnCancelNo"},
    {"VideoLoading", [](Seated& game) { toPaidLook(game); game.tap("btnOk"); },         "AdLoadingView",         "btnOk"},
    {"Consent",      toConsent,                                                         "privacyPolicyPopup",    "button1"},
    {"Promotion",    [](Seated& game) { toConsent(game); game.java.answer("getLocale", std::string("IN"));
                                        game.pressBack(); },                            "LaunchMorvath",         "exit"},
};
// clang-format on

class Rotation : public ::testing::TestWithParam<Moment> {};

TEST_P(Rotation, LeavesEveryControlOnScreenAndTheMatchPlayable) {
    const Moment& moment = GetParam();
    for (const Size start : {kPortrait, kLandscape}) {
        // Names the orientation being turned to, so a landscape start reads "to portrait".
        SCOPED_TRACE(start.isLandscape() ? "to portrait" : "to landscape");
        Seated game({{"hintmode", 3}}, {.frameSize = start});
        // A failed ASSERT inside a reach function returns only from that function; this wrapper
        // makes it end the test too.
        ASSERT_NO_FATAL_FAILURE(moment.reach(game));
        game.rotate();
        expectControlsOnScreen(game);
        if (moment.layer) {
            ASSERT_TRUE(game.shows(moment.layer));
            EXPECT_EQ(game.find(moment.layer)->size(), visibleSize());
            // The path keeps the tap inside the open layer, as in "settingsLayer/btnbackToGame";
            // names such as btnOk recur in several rows.
            game.tap(std::string(moment.layer) + "/" + moment.closer);
            game.step();
            ASSERT_FALSE(game.shows(moment.layer));
        }

        ASSERT_TRUE(game.player.playUntil(Prompt::card));
        game.wait(1);
        expectControlsOnScreen(game);
        for (const CardNode* card : game.player.hand()) EXPECT_NO_THROW(void(game.player.exposedPoint(*card)));
        for (const CardNode* card : game.player.trick()) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // argument.
            EXPECT_TRUE((Rect{{}, visibleSize()}.encloses(Harness::screenBounds(*card))));
        }
        ASSERT_TRUE(game.player.playMatch());
        // The sum accepts either result but requires exactly one ending event.
        EXPECT_EQ(game.eventCount("GAME_WON") + game.eventCount("GAME_LOST"), 1);
    }
}

// Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, Rotation, ::testing::ValuesIn(kMoments),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace spades::test
