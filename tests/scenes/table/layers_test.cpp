/*
 * Checks what opens over the card table: the settings, the score table, the exit box, the stacked
 * popups between hands and the review of played tricks. Tests bring a seated game to a known
 * moment, open a layer by its button or the Back key, and then compare node geometry, stored
 * options, reported events or whole screenshots. Three things recur: the game beneath must neither
 * take touches nor move on, a rotation must end in the right layout, and closing must hand back
 * the same prompt. Glides are sampled in small time steps, so those checks depend on the exact
 * durations.
 */
#include "engine/ui/scroll_view.h"
#include "scenes/table/table_fixture.h"
#include "views/confirm_box.h"

namespace spades::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;

/// Touches a slider at that fraction of its length.
void slideTo(Harness& game, std::string_view name, float fraction) {
    // Scrolling comes first because the bar is measured on the screen, and its place changes as
    // the list moves.
    game.scrollTo(name);
    const Rect bar = Harness::screenBounds(*game.find(name));
    // The fraction is kept between 0.01 and 0.99 so that the touch lands inside the bar: 0 touches
    // it one hundredth of the way along, which still has to select the first step.
    game.tap(Vec2{bar.origin.x + std::clamp(fraction, 0.01f, 0.99f) * bar.size.width, bar.middle().y});
}

void flip(Harness& game, std::string_view name) {
    game.scrollTo(name);
    game.tap(name);
}

TEST(TableSettings, EachControlStoresItsOption) {
    Seated game({{"hintmode", 1}});
    game.tap("settingsButton");
    // Each switch is touched once, so the checks below expect the opposite of the starting value.
    // The hint switch is there to be touched only because hintmode is 1.
    for (const char* name : {"imgSound", "throwSwitch", "hintSwitch", "animationsSwitch"}) flip(game, name);
    slideTo(game, "gameSpeedSlider", 0);
    slideTo(game, "animationIntervalSlider", 11.0f / 15);

    EXPECT_EQ(keys::sound.get(), 0);
    EXPECT_EQ(settings().settingCardThrowMode(), Settings::enumSettingCardThrowMode::doubleTap);
    EXPECT_TRUE(game.findText("Double Tap to throw card or Drag and Drop to throw card"));
    EXPECT_FALSE(settings().showhint.get());
    EXPECT_FALSE(settings().showanimations.get());
    // The stored value is not the number shown: the slow end of the slider is stored as 3 and
    // labelled 1x.
    EXPECT_EQ(settings().game_speed.get(), 3);
    EXPECT_EQ(game.textOf("gameSpeedValueLabel"), "1x");
    // The slider is addressed in fifteenths. In the steps tried here the rate rises by 2 a step
    // and the label by 8 points: step 10 gives 50 and 60%, step 11 gives 52 and 68%, step 15 gives
    // 60 and 100%.
    EXPECT_EQ(settings().animationInterval.get(), 52);
    EXPECT_EQ(game.textOf("frameRateValueLabel"), "68%");
    for (const auto& [step, framesPerSecond, shown] : {std::tuple{10, 50, "60%"}, std::tuple{15, 60, "100%"}}) {
        slideTo(game, "animationIntervalSlider", static_cast<float>(step) / 15);
        EXPECT_EQ(settings().animationInterval.get(), framesPerSecond);
        EXPECT_EQ(game.textOf("frameRateValueLabel"), shown);
    }

    // The new speed holds at once: at the slowest, a computer player's first card takes over a second.
    game.tap("btnbackToGame");
    ASSERT_TRUE(game.player.playUntil([&] { return game.match().currentTrick.size() == 2; }));
    game.wait(1);
    EXPECT_EQ(game.match().currentTrick.size(), 2);
}

TEST(TableSettings, OnlyPlayersWithAutomaticHintsGetTheirSwitch) {
    for (const int mode : {0, 1, 2, 3}) {
        Seated game({{"hintmode", mode}});
        game.tap("settingsButton");
        // The odd modes, 1 and 3, have the switch; 0 and 2 do not.
        EXPECT_EQ(game.shows("hintSwitch"), mode % 2 == 1) << mode;
    }
}

/// A control of the settings list, and how far below the top of the rows it stands: `depth`, and 100 more when it comes
/// after the hint row and that row is there.
struct SettingsRow {
    const char* name;
    float depth;
    // Such a row moves down to make room: the animations switch has depth 320, the same as the
    // hint switch, and stands at 420 when the hint row is there.
    bool afterHint = false;
    // These controls must be missing altogether, not just hidden from view, when the hint mode is
    // even.
    bool onlyWithHint = false;
    /// A description is found by its text.
    bool byText = false;
};

// clang-format off
const SettingsRow kSettingsRows[] = {
    {"lblTitle", 22}, // 7 lower than the rest would put it, so that the top of the list does not clip an accent
    {"lblSound", 80},                {"imgSound", 80},
    {"lblGameSpeed", 150},           {"gameSpeedSlider", 150},        {"gameSpeedValueLabel", 150},
    {"lblThrow", 220},               {"throwSwitch", 220},
    {"Tap to throw card or Drag and Drop to throw card", 260, false, false, true},
    {"lblCardHint", 320, false, true},  {"hintSwitch", 320, false, true},
    {"Shows playable card as hint", 360, false, true, true},
    {"lblAnimations", 320, true},    {"animationsSwitch", 320, true},
    {"Spades break animation", 360, true, false, true},
    {"frameRateCaptionLabel", 420, true}, {"frameRateValueLabel", 420, true},
    {"animationIntervalSlider", 460, true},
    {"frameRateLowLabel", 490, true}, {"frameRateHighLabel", 490, true},
};

// One final screen size and hint mode with the layout expected there. The rows take 550 points, or
// 650 in the odd hint modes, which add the hint row's 100.
struct SettingsCase {
    Size frame;
    int hintMode;
    /// The height of the rows, and whether the list shows them all with room to spare or scrolls.
    float rows;
    bool scrolls;
};

// The list is 0.8 of the width high in portrait and 0.84 of the height in landscape: 432 points at 540 x 960 and at
// 1080 x 2340 (540 x 1170 points), 576 at 720 x 960, 453.6 at 960 x 540 and 604.8 at 1600 x 1200 (960 x 720 points).
const SettingsCase kSettingsCases[] = {
    {{540, 960},   0, 550, true},  {{540, 960},   3, 650, true},
    {{720, 960},   2, 550, false}, {{720, 960},   1, 650, true},
    {{960, 540},   2, 550, true},  {{960, 540},   1, 650, true},
    {{1600, 1200}, 0, 550, false}, {{1600, 1200}, 3, 650, true},
    {{1080, 2340}, 2, 550, true},
};
// clang-format on

TEST(TableSettings, RowsStandOnTheBottomOfTheListWhateverItsHeight) {
    for (const SettingsCase& sample : kSettingsCases) {
        for (const bool rotated : {false, true}) {
            SCOPED_TRACE(::testing::Message() << sample.frame.width << " x " << sample.frame.height << ", hint mode "
                                              << sample.hintMode << (rotated ? ", after a rotation" : ""));
            // Starting with the sides swapped makes one turn end on the sample's own frame, so 540
            // x 960 is reached both directly and from 960 x 540, and the same row positions must
            // hold either way.
            const Size start = rotated ? Size{sample.frame.height, sample.frame.width} : sample.frame;
            Seated game({{"hintmode", sample.hintMode}}, {.frameSize = start});
            game.tap("settingsButton");
            if (rotated) game.rotate();
            const auto* list = game.find<ScrollView>("scrollViewSettings");
            EXPECT_EQ(list->size().height < sample.rows, sample.scrolls);
            // The content is never shorter than the list. At 720 x 960 the list is 576 high: rows
            // of 550 get a content of 576, rows of 650 keep their 650.
            EXPECT_EQ(list->content().size().height, std::max(sample.rows, list->size().height));

            // The frame-rate bar is made as wide as the list less 100 and 18 high; a rotation gives it 20, and 200 less
            // when wide.
            const Size bar = game.find("animationIntervalSlider")->scaledSize();
            const float margin = rotated && visibleSize().isLandscape() ? 200 : 100;
            EXPECT_NEAR(bar.width, list->size().width - margin, 0.01);
            EXPECT_NEAR(bar.height, rotated ? 20 : 18, 0.01);

            // Rows are measured up from the bottom of the content, because any spare height lies
            // above them. The sound switch, at depth 80 of 550, stands 470 above the bottom even
            // where the content is 576 high.
            const float bottom = Harness::screenBounds(list->content()).origin.y;
            const float hintRow = sample.hintMode % 2 == 1 ? 100 : 0;
            for (const SettingsRow& row : kSettingsRows) {
                const Node* node = row.byText ? game.findText(row.name) : game.find(row.name);
                // A control of the hint row has to be absent when there is no such row, and is
                // then skipped, as there is nothing to measure.
                ASSERT_EQ(node != nullptr, !row.onlyWithHint || hintRow > 0) << row.name;
                if (!node) continue;
                const float depth = row.depth + (row.afterHint ? hintRow : 0);
                EXPECT_NEAR(Harness::screenBounds(*node).middle().y - bottom, sample.rows - depth, 0.01) << row.name;
            }
        }
    }
}

TEST(TableSettings, ScrollingFromASwitchDoesNotFlipIt) {
    Seated game;
    game.tap("settingsButton");
    // The drag begins exactly on the switch, so a list that failed to claim the movement would
    // leave the switch to take it as a tap. The percentage proves that the list did move.
    const Vec2 start = Harness::screenBounds(*game.find("throwSwitch")).middle();
    game.drag(start, start + Vec2{0, 60});
    EXPECT_GT(game.find<ScrollView>("scrollViewSettings")->percent(), 0);
    EXPECT_EQ(settings().settingCardThrowMode(), Settings::enumSettingCardThrowMode::tap);
}

TEST(TableLayers, NothingBeneathThemTakesATouch) {
    for (const char* opener : {"settingsButton", "scoreButton", "exitButton"}) {
        SCOPED_TRACE(opener);
        Seated game;
        ASSERT_TRUE(game.player.playUntil(Prompt::bid));
        game.tap(opener);
        // Opening the layer may report events of its own; they are dropped so that the empty list
        // below speaks only for the touches that follow.
        game.java.forgetCalls();
        for (const char* beneath : {"bidNumbersbtn1", "bidNumbersbtn5", "dealAgainButton"}) game.tap(beneath);
        EXPECT_THAT(game.java.events(), ElementsAre());

        if (game.shows("settingsLayer")) {
            game.tap("imgSound");
            EXPECT_EQ(keys::sound.get(), 0) << "a bid button lies under this switch";
        }
        game.pressBack();
        game.step();
        // The bid is still being asked for, so none of the touches above reached a number button.
        EXPECT_EQ(game.player.prompt(), Prompt::bid);
    }
}

TEST(TableLayers, PlayStandsStillUnderThemAndGoesOnWheneverTheyWereOpened) {
    Seated game;
    const char* const openers[] = {"settingsButton", "exitButton", "scoreButton"};
    // Cards played and trick number together change with every step of play, so equal pairs mean
    // that nothing has moved.
    const auto progress = [&] { return std::tuple(game.match().playedCount, game.match().trickNumber); };
    for (int round = 0; game.table().phase() != Phase::betweenHands; ++round) {
        ASSERT_LT(round, 1000) << "play has stalled";
        game.tap(openers[round % 3]);
        const auto before = progress();
        // Long and short stays alternate: two seconds would let a timer that still ran play a
        // card, while 0.05 seconds closes the layer again almost as soon as it opened.
        game.wait(round % 2 == 0 ? 2 : 0.05);
        ASSERT_EQ(progress(), before);
        // Once the hand is over the Back key would act on what stands between hands, so the loop
        // ends before pressing it.
        if (game.table().phase() == Phase::betweenHands) break;
        game.pressBack();
        // A short stretch of free play makes the next layer open at a different moment of the
        // dealing, bidding or card movement.
        game.wait(0.17);
        if (game.table().phase() != Phase::betweenHands) game.player.act();
    }
    expectSoundHand(game.match());
}

/// How many pixels `node` changes by more than a dark layer over it would let through.
long pixelsChangedBy(Harness& game, Node& node) {
    const std::vector<Color> with = game.screenshot().pixels;
    node.setVisible(false);
    const std::vector<Color> without = game.screenshot().pixels;
    node.setVisible(true);
    long changed = 0;
    for (std::size_t i = 0; i < with.size(); ++i) {
        const auto apart = [&](std::uint8_t Color::*channel) {
            // The channels are widened to int before the subtraction, so 10 less 200 gives -190
            // and a distance of 190 instead of wrapping round.
            return std::abs(with[i].*channel - without[i].*channel);
        };
        changed += std::max({apart(&Color::r), apart(&Color::g), apart(&Color::b)}) > 64 ? 1 : 0;
    }
    return changed;
}

TEST(TableLayers, TheSpadesFigureShowsOnlyBeneathThem) {
    for (const char* opener : {"settingsButton", "scoreButton", "exitButton"}) {
        SCOPED_TRACE(opener);
        Seated game;
        ASSERT_TRUE(game.player.playUntil([&] { return game.shows("spadesqueen"); }));
        Node& figure = *game.find("spadesqueen");
        game.wait(0.3);  // It comes in from nothing.
        // This shows that the measurement does see the figure in the open; without it, the 0
        // expected under the layer would prove little.
        EXPECT_GT(pixelsChangedBy(game, figure), 10'000);
        const std::vector<Node*> order = game.allNodes();
        // A place in the node list stands for the drawing order, later being on top. A card
        // missing from the list would get the place past its end and fail the comparison.
        const auto drawn = [&](const Node* node) { return std::ranges::find(order, node) - order.begin(); };
        for (const CardNode* card : game.player.hand()) EXPECT_LT(drawn(card), drawn(&figure));
        for (const CardNode* card : game.player.trick()) EXPECT_LT(drawn(card), drawn(&figure));

        game.tap(opener);
        // A hidden figure would also change no pixels, so it must still be shown for the next
        // check to be about the layer covering it.
        ASSERT_TRUE(figure.isShown()) << "it has gone before the layer came";
        EXPECT_EQ(pixelsChangedBy(game, figure), 0);
    }
}

// Black at 220 of 255 leaves the table 35 of 255 of its brightness, the same all over the screen, in either
// orientation, as they open and after a turn; their own parts are drawn above it, undimmed.
TEST(TableLayers, TheirShadeDimsTheWholeTableAlikeAndLiesBeneathTheirOwnParts) {
    for (const auto& [opener, layerName, partName] :
         {std::tuple{"settingsButton", "settingsLayer", "imgPopup"}, {"exitButton", "exitConfirmationLayer", "bg"}}) {
        for (const Size start : {kPortrait, kLandscape}) {
            for (const bool turned : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << layerName << (start.isLandscape() ? ", opened wide" : ", opened tall")
                             << (turned ? ", then turned" : ""));
                Seated game({}, {.frameSize = start});
                ASSERT_TRUE(game.player.playUntil(Prompt::card));
                game.tap(opener);
                if (turned) game.rotate();
                Node& layer = *game.find(layerName);
                Node& shade = *game.find(std::string(layerName) + "/tableLayerShade");
                // Three pictures are taken: everything, the layer without its shade, and the table
                // alone. The shade stays hidden while the layer is, and both are put back
                // afterwards.
                const Screenshot shown = game.screenshot();
                shade.setVisible(false);
                const Screenshot unshaded = game.screenshot();
                layer.setVisible(false);
                const Screenshot table = game.screenshot();
                layer.setVisible(true);
                shade.setVisible(true);
                ASSERT_EQ(shown.width, static_cast<int>(visibleSize().width)) << "a point is a pixel";

                std::vector<Rect> parts;
                // The rectangles of the layer's other children are left out of the comparison,
                // since the table cannot be seen unaltered there.
                for (const Node* child : layer.children()) {
                    if (child != &shade) parts.push_back(Harness::screenBounds(*child));
                }
                long dimmed = 0;
                long wrong = 0;
                for (int y = 0; y < shown.height; ++y) {
                    for (int x = 0; x < shown.width; ++x) {
                        // Picture rows count down from the top while points count up from the
                        // bottom, hence the turned y. The halves aim at the middle of the pixel:
                        // in a picture 960 high, row 0 is at 959.5.
                        const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(shown.height - y) - 0.5f};
                        if (std::ranges::any_of(parts, [&](const Rect& part) { return part.contains(point); }))
                            continue;
                        const Color seen = shown.at(x, y);
                        const Color beneath = table.at(x, y);
                        const auto near = [](int channel, int full) {
                            // The 2 allows for rounding in the blend. A table channel of 200
                            // should come out as 27, so 25 to 29 pass.
                            return std::abs(channel - full * 35 / 255) <= 2;
                        };
                        ++dimmed;
                        if (!near(seen.r, beneath.r) || !near(seen.g, beneath.g) || !near(seen.b, beneath.b)) ++wrong;
                    }
                }
                // At least a quarter of the screen must have been compared, or having no wrong
                // pixels could just mean that the parts covered nearly everything.
                EXPECT_GT(dimmed, shown.width * shown.height / 4);
                EXPECT_EQ(wrong, 0) << "of " << dimmed << " pixels of the table around the layer's parts";

                const Rect part = Harness::screenBounds(*game.find(partName));
                const int middleX = static_cast<int>(part.middle().x);
                const int middleY = shown.height - static_cast<int>(part.middle().y);
                // A patch of 41 by 41 pixels at the middle of the part must be identical with and
                // without the shade, with no tolerance, because a shade drawn above it would
                // darken it.
                for (int dy = -20; dy <= 20; ++dy) {
                    for (int dx = -20; dx <= 20; ++dx) {
                        ASSERT_EQ(shown.at(middleX + dx, middleY + dy), unshaded.at(middleX + dx, middleY + dy))
                            << "the shade lies over " << partName;
                    }
                }
            }
        }
    }
}

TEST(TableLayers, AfterARotationTheSettingsShadeGrowsToTheScreenAsItsPanelGlides) {
    Seated game;
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.tap("settingsButton");
    const Node* shade = game.find("settingsLayer/tableLayerShade");
    ASSERT_TRUE(shade);
    // The second turn goes back to the first orientation, so both directions are covered.
    for (int turn = 0; turn < 2; ++turn) {
        const Size before = visibleSize();
        game.rotate(false);
        const Size after = visibleSize();
        SCOPED_TRACE(after.isLandscape() ? "to landscape" : "to portrait");
        for (int sample = 1; sample <= 4; ++sample) {
            game.step(0.04);
            // The glide is linear and takes 0.2 seconds, so each 0.04 adds a fifth. A side going
            // from 540 to 960 measures 624 at the first sample and 876 at the fourth.
            const float share = 0.2f * static_cast<float>(sample);
            EXPECT_NEAR(shade->size().width, before.width + (after.width - before.width) * share, 0.5) << sample;
            EXPECT_NEAR(shade->size().height, before.height + (after.height - before.height) * share, 0.5) << sample;
        }
        game.settle();
        EXPECT_EQ(shade->size(), after);
        EXPECT_EQ(shade->position(), Vec2{});
    }
}

TEST(TableLayers, AfterARotationTheExitBoxGlidesInFromTheCornerAsItsShadeGrows) {
    Seated game;
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.tap("exitButton");
    const Node* shade = game.find("exitConfirmationLayer/tableLayerShade");
    const Node* box = game.find("exitConfirmationLayer/confirmationLayerBox");
    ASSERT_TRUE(shade && box);
    for (int turn = 0; turn < 2; ++turn) {
        const Size before = visibleSize();
        game.rotate(false);
        const Size after = visibleSize();
        const Vec2 target = ConfirmBox::cornerOn(after, false);
        SCOPED_TRACE(after.isLandscape() ? "to landscape" : "to portrait");

        for (int sample = 1; sample <= 4; ++sample) {
            game.step(0.04);
            SCOPED_TRACE(testing::Message() << "after " << 0.04 * sample << " s");
            const float share = 0.2f * static_cast<float>(sample);
            // The box starts each turn from the origin, not from where it stood, so its share is
            // taken of the target alone; the shade goes on from its old size.
            EXPECT_NEAR(box->position().x, target.x * share, 0.5);
            EXPECT_NEAR(box->position().y, target.y * share, 0.5);
            EXPECT_NEAR(shade->size().width, before.width + (after.width - before.width) * share, 0.5);
            EXPECT_NEAR(shade->size().height, before.height + (after.height - before.height) * share, 0.5);
        }
        game.settle();
        EXPECT_EQ(box->position(), target);
        EXPECT_EQ(shade->size(), after);
        EXPECT_EQ(shade->position(), Vec2{});
    }
    // After two turns the button must still be found where it is drawn, and closing must leave the
    // same card to be played.
    game.tap("btnCancelNo");
    EXPECT_FALSE(game.shows("exitConfirmationLayer"));
    EXPECT_EQ(game.player.prompt(), Prompt::card);
}

TEST(TableLayers, ASecondTurnDuringTheGlideCarriesTheShadeOnFromWhereItStands) {
    for (const auto& [opener, layer] :
         {std::pair{"settingsButton", "settingsLayer"}, {"exitButton", "exitConfirmationLayer"}}) {
        for (const Size start : {kPortrait, kLandscape}) {
            SCOPED_TRACE(testing::Message() << layer << (start.isLandscape() ? ", from landscape" : ", from portrait"));
            Seated game({}, {.frameSize = start});
            ASSERT_TRUE(game.player.playUntil(Prompt::card));
            game.tap(opener);
            const Node* shade = game.find(std::string(layer) + "/tableLayerShade");
            ASSERT_TRUE(shade);
            game.rotate(false);
            game.step(0.1);
            // At 0.1 seconds the glide is about half done: from 540 x 960 towards 960 x 540 the
            // shade is then near 750 x 750.
            const Size midway = shade->size();
            ASSERT_NE(midway, visibleSize()) << "the first glide is still under way";
            game.rotate(false);

            // Each side goes straight from where it stood to the screen's: none falls back to the first turn's size.
            const Size least{std::min(midway.width, visibleSize().width),
                             std::min(midway.height, visibleSize().height)};
            // In that example the second turn leads back to 540 x 960, so the least allowed is 540
            // x 750. A shade that jumped to the first turn's 960 x 540 would fail on its height.
            for (int frame = 0; frame < 8; ++frame) {
                game.step();
                EXPECT_GE(shade->size().width, least.width - 0.5f) << "frame " << frame;
                EXPECT_GE(shade->size().height, least.height - 0.5f) << "frame " << frame;
            }
            game.settle();
            EXPECT_EQ(shade->size(), visibleSize());
        }
    }
}

TEST(BackKey, AsksBeforeLeavingAndOnlyYesLeaves) {
    Seated game;
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.background();
    game.foreground();
    game.java.forgetCalls();

    game.pressBack();
    EXPECT_TRUE(game.shows("exitConfirmationLayer"));
    game.pressBack();
    game.tap("exitButton");
    game.tap("btnCancelNo");
    // The Back key opens the box and then cancels it, the exit button opens it again and No
    // cancels it: two of each event.
    EXPECT_EQ(game.eventCount("SHOWCONFIRM_BUTTON_CLICK"), 2);
    EXPECT_EQ(game.eventCount("CANCELGAMEEXIT_BUTTON_CLICK"), 2);
    EXPECT_EQ(game.player.prompt(), Prompt::card);
    // Cancelling keeps the saved game; only the confirmed exit below removes it.
    EXPECT_TRUE(hasSavedGame());

    game.pressBack();
    game.tap("btnOk");
    EXPECT_TRUE(game.waitFor("MainMenuScene"));
    EXPECT_FALSE(hasSavedGame());
}

TEST(BackKey, OpensNothingBeforeTheMatchHasBegun) {
    Harness game;
    game.startAsRegular();
    game.open("GameSceneTavrin");
    game.navigator().openTable();
    game.step();
    game.pressBack();
    // With the table opened but only one step run, the key reports a different event and brings up
    // no box.
    EXPECT_EQ(game.eventCount("SHOWCONFIRM_BUTTON_CLICK_OBBJECTSNULL"), 1);
    EXPECT_FALSE(game.shows("exitConfirmationLayer"));
}

TEST(BackKey, ClosesTheUppermostFirstBetweenHands) {
    Seated game({{"PRIVACY_POLICY_ACCEPTED", -1}, {"losing_score", 1000}});
    game.java.answer("isInterstitialAdAvailable", true);
    game.java.answer("getLocale", std::string("IN"));
    ASSERT_TRUE(game.player.playUntil(Prompt::consent));
    game.java.answer("isInterstitialAdAvailable", false);
    // Presses Back once and tells which of the three are still shown, listed from the uppermost
    // down, so each press should turn just one more entry false.
    const auto afterBackKey = [&] {
        game.pressBack();
        game.step();
        return std::vector{game.shows("privacyPolicyPopup"), game.shows("LaunchMorvath"),
                           game.shows("scoreTableLayer")};
    };

    EXPECT_THAT(afterBackKey(), ElementsAre(false, true, true));
    // Closing the consent popup with the key changes the stored -1 to 0.
    EXPECT_EQ(keys::PRIVACY_POLICY_ACCEPTED.get(), 0);
    EXPECT_THAT(afterBackKey(), ElementsAre(false, false, true));
    EXPECT_EQ(game.java.lastEvent("MORVATH_GAME_CANCEL"), "MORVATH_GAME MORVATH_GAME_CANCEL 1");
    EXPECT_THAT(afterBackKey(), ElementsAre(false, false, false));
    // Closing the last of them lets the game go on to the next deal.
    EXPECT_EQ(game.table().phase(), Phase::dealing);
}

// The review of played tricks

/// Opens it on a turn with that many tricks finished and another begun.
void openReview(Seated& game, std::size_t finished) {
    // The condition asks for at least that many tricks, so callers read the real number from the
    // match. A trick must also have been begun before the player's turn, which rules out turns
    // where the player leads.
    ASSERT_TRUE(game.player.playUntil([&] {
        return game.player.prompt() == Prompt::card && game.match().rounds.size() >= finished &&
               !game.match().currentTrick.empty();
    }));
    game.tap("playedCardsButton");
}

TEST(TrickReview, ShowsEveryCardOnItsSeatsSideWithTheNewestTrickFirst) {
    Seated game;
    openReview(game, 2);
    game.wait(2);
    const std::size_t finished = game.match().rounds.size();
    // Captions are numbered by trick from 0, and the one past the last finished trick holds the
    // heading instead of a number.
    const auto captionOf = [&](std::size_t r) { return game.find<Label>("lblNo_" + std::to_string(r) + "_0"); };
    EXPECT_EQ(captionOf(finished)->text(), "Round");

    for (std::size_t r = 0; r < finished; ++r) {
        EXPECT_EQ(captionOf(r)->text(), std::to_string(r + 1));
        // A later trick stands further left, so the newest is next to the heading and trick 1 is
        // at the right end.
        EXPECT_GT(captionOf(r)->position().x, captionOf(r + 1)->position().x);
        const Vec2 centre = captionOf(r)->position() + Vec2{130, -130};
        for (int c = 0; c < kSeats; ++c) {
            const Card& played = game.match().rounds.at(r).cards.at(c);
            const auto* node = game.find<CardNode>("card_" + std::to_string(r) + "_" + std::to_string(c));
            EXPECT_TRUE(node->card().equals(played));
            const Vec2 side = node->bounds().middle() - centre;
            // Indexed by the owner's seat: left, up, right, down for seats 0 to 3. Each entry is
            // positive on that seat's side, so a card of seat 0 has to lie more than 60 to the
            // left of the centre.
            const float towardsSeat[] = {-side.x, side.y, side.x, -side.y};
            EXPECT_GT(towardsSeat[played.ownerSeat], 60);
        }
    }

    const int held = game.cardsHeld();
    game.tap(game.player.exposedPoint(*game.player.playable().front()));
    EXPECT_EQ(game.cardsHeld(), held) << "the hand lies over the review, but must not be played";
}

TEST(TrickReview, ScrollsByItselfOnceAndThenByItsArrows) {
    Seated game;
    openReview(game, 2);
    const auto percent = [&] { return game.find<ScrollView>("PlayedCardsLayerView/scrollView")->percent(); };
    const auto arrows = [&] {
        return std::vector{game.find("imgScrollToLeft")->opacity(), game.find("imgScrollToRight")->opacity()};
    };
    const auto press = [&](const char* arrow) {
        game.tap(arrow);
        game.wait(0.7);
    };
    // The review opens at the end with the oldest trick and glides to the newest by itself; 0 is
    // the left end, 100 the right.
    EXPECT_EQ(percent(), 100);
    game.wait(1.6);
    EXPECT_EQ(percent(), 0);
    // An arrow is dimmed to 75 when the list can go no further that way.
    EXPECT_THAT(arrows(), ElementsAre(75, 255));

    const std::size_t steps = game.match().rounds.size();
    press("imgScrollToRight");
    // One press moves by one trick's share: with two finished tricks that is 50, between the ends,
    // where both arrows are bright. With a single trick the first press would already reach the
    // end.
    EXPECT_NEAR(percent(), 100.0 / static_cast<double>(steps), 0.01);
    EXPECT_THAT(arrows(), ElementsAre(255, 255));
    // This is one press more than needed, so the last one must leave the list at its end.
    for (std::size_t i = 0; i < steps; ++i) press("imgScrollToRight");
    EXPECT_EQ(percent(), 100);
    EXPECT_THAT(arrows(), ElementsAre(255, 75));

    game.rotate();
    EXPECT_EQ(percent(), 0) << "afresh, and with no second demonstration";
}

TEST(TrickReview, OnlyItsOwnButtonRestartsTheHint) {
    for (const bool byButton : {true, false}) {
        Seated game({{"hintmode", 1}});
        openReview(game, 1);
        game.java.forgetCalls();
        game.wait(15);
        byButton ? game.tap("btnOk") : game.pressBack();
        // Back must close the review only, without also bringing up the exit box.
        EXPECT_FALSE(game.shows("PlayedCardsLayerView") || game.shows("exitConfirmationLayer"));
        EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_AUTO"), 0);
        game.wait(15);
        // The same 15 seconds bring one automatic hint after the review's button and none after
        // the Back key.
        EXPECT_EQ(game.eventCount("CARD_HINT_SHOWN_AUTO"), byButton ? 1 : 0);
    }
}

}  // namespace
}  // namespace spades::test
