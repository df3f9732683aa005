/*
 * Plays the bet screen as a user would, with taps, drags and turns of the device, and checks what
 * it shows, what it stores and where it leads. A test calls enter() with a room and a balance,
 * acts on nodes found by name, and then reads labels, settings, sounds or logged events. Taps that
 * change the scene are followed by waitFor, since the change takes time. The layout test stands
 * apart: it starts a new harness for each frame size and compares node positions with formulas
 * written out in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "support/game/placement.h"

namespace spades::test {
namespace {

using namespace engine;

struct BetScreen : testing::Test, Harness {
    // The room is stored before the scene starts, so that it is already there when the screen is
    // built.
    void enter(int room, float coins) {
        keys::selectedroom.set(room);
        startOn("BetScene", 5, coins);
        settle();
    }
    // Drags from the middle of the bar to a fraction of its width. A fraction over 1, such as
    // 1.05, lets go beyond the right end and so surely reaches the largest stake.
    void slideTo(float fraction) {
        const Rect bar = screenBounds(*find("bidSlider"));
        drag(bar.middle(), {bar.left() + fraction * bar.size.width, bar.middle().y});
    }
    // The choice is visible only in the button's picture, so that is what is compared.
    [[nodiscard]] bool isChosen(const std::string& target) const {
        return find<Button>("btnTarget" + target)->pictureName() == frame("room_score_button2.png");
    }
};

TEST_F(BetScreen, TakesTheStakeThatItShows) {
    keys::isSingleMode.set(1);
    // The half coin matters: it can't be staked, so the largest stake is 47, and it must still be
    // there after paying.
    enter(0, 47.5f);
    EXPECT_EQ(textOf("lblLevel"), "TABLE 1");
    EXPECT_EQ(textOf("lblStake"), "10");
    EXPECT_EQ(settings().bid.get(), 10);

    slideTo(1.05f);
    EXPECT_EQ(textOf("lblStake"), "47");
    // The range runs from 10 to 47, so this point is 10 + 0.67 * 37 = 34.79, shown and staked as
    // 34.
    slideTo(0.67f);
    EXPECT_EQ(textOf("lblStake"), "34");
    EXPECT_EQ(sounds.back(), "sounds/gold.mp3");

    // Turning lays the screen out again. The stake chosen before must survive it, as the payment
    // below shows: 47.5 - 34 = 13.5.
    rotate();
    EXPECT_NEAR(screenBounds(*find("bidSlider")).size.width, 432, 0.01);
    tap("btnPlay");
    ASSERT_TRUE(waitFor("GameSceneTavrin"));
    EXPECT_EQ(settings().bid.get(), 34);
    EXPECT_EQ(settings().coin.get(), 13.5f);
    EXPECT_EQ(java.lastEvent("START_GAME_FROM_TABLE"), "BETSCENE_EVENT SINGLE 5");
}

TEST_F(BetScreen, WithLessThanOneStepToChooseTheStakeIsTheSmallest) {
    enter(0, 19);
    EXPECT_FALSE(shows("bidSlider"));
    // A drag where the hidden slider lies must not move the stake. 19 - 10 = 9 coins at the end
    // prove that.
    slideTo(1);
    tap("btnPlay");
    ASSERT_TRUE(waitFor("GameSceneTavrin"));
    EXPECT_EQ(settings().coin.get(), 9);
}

TEST_F(BetScreen, AllTheCoinsCanBeStakedWhenTheyAreJustTheSmallestStake) {
    // The boundary case: a balance equal to the smallest stake is enough, and paying it leaves
    // exactly zero.
    enter(0, 10);
    EXPECT_FALSE(shows("bidSlider"));
    tap("btnPlay");
    ASSERT_TRUE(waitFor("GameSceneTavrin"));
    EXPECT_EQ(settings().bid.get(), 10);
    EXPECT_EQ(settings().coin.get(), 0);
}

TEST_F(BetScreen, PlayIsDimAndDeadWhenTheCoinsFallShort) {
    // A balance just under what this room asks. The screen still opens, but the button is drawn at
    // 100 of 255 and takes neither coins nor sound.
    enter(4, 99.9f);
    EXPECT_EQ(find("btnPlay")->opacity(), 100);
    tap("btnPlay");
    // Gives a wrongly started change of scene time to happen; checking at once could miss it.
    settle();
    EXPECT_EQ(screenName(), "BetScene");
    EXPECT_EQ(settings().coin.get(), 99.9f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(BetScreen, StoresAndExplainsTheTarget) {
    // 275 belongs to none of the four buttons. The text must give the stored number as it is, and
    // no button may look chosen.
    store().setInt("losing_score", 275);
    enter(0, 200);
    EXPECT_EQ(textOf("lblTarget"), "Game ends when a team gets 275 points");
    EXPECT_FALSE(findPicture("room_score_button2.png"));

    // Two taps in a row show that the second choice releases the first. The colours below check
    // the same for the scores: dark for the chosen one, light for the other.
    tap("btnTarget500");
    tap("btnTarget350");
    EXPECT_EQ(store().getInt("losing_score"), 350);
    EXPECT_EQ(textOf("lblTarget"), "Game ends when a team gets 350 points");
    EXPECT_TRUE(isChosen("350") && !isChosen("500"));
    EXPECT_EQ(findText("350")->color(), Color(79, 39, 30));
    EXPECT_EQ(findText("500")->color(), Color(234, 254, 255));
    EXPECT_EQ(sounds.back(), "sounds/pass.mp3");
}

TEST_F(BetScreen, TheHiddenModeSelectorTakesNoTouch) {
    enter(0, 200);
    // Turning is part of the loop step, so the body runs once in each orientation and the device
    // ends as it began.
    for (int orientation = 0; orientation < 2; ++orientation, rotate()) {
        tap("modeSelector/single.png");
        EXPECT_EQ(keys::isSingleMode.get(), 0);
    }
}

TEST_F(BetScreen, GoesBackWhereItCameFromAlsoAfterADetour) {
    enter(0, 200);
    // The stored value decides where Back leads: 1 to the main menu, 0 to the list of rooms. It is
    // set before the screen opens, and the three detours must not change it.
    for (const auto& [fromPlayNow, home] : {std::pair{1, "MainMenuScene"}, std::pair{0, "GameRoomsScene"}}) {
        keys::betScreen.set(fromPlayNow);
        open("BetScene");
        for (const auto& [button, detour] :
             {std::pair{"btnProfile", "ProfileScene"}, std::pair{"imgProfile", "ProfileScene"},
              std::pair{"btnSettings", "SettingsScene"}}) {
            tap(button);
            ASSERT_TRUE(waitFor(detour));
            pressBack();
            ASSERT_TRUE(waitFor("BetScene"));
        }
        tap("btnBack");
        EXPECT_TRUE(waitFor(home));
    }
    EXPECT_EQ(java.lastEvent("PROFILE_PICTURE_CLICK"), "BETSCENE_EVENT PROFILE_PICTURE_CLICK 0");
    // Opening and leaving the screen costs nothing; coins are taken only by playing.
    EXPECT_EQ(settings().coin.get(), 200);
}

TEST_F(BetScreen, NothingOfASectionShowsBeforeItSlidesIn) {
    enter(0, 200);
    for (int orientation = 0; orientation < 2; ++orientation, rotate()) {
        // Opens the screen afresh and runs a single step, so the parts are caught before their
        // slide has begun. Settling first would show them in their final places.
        navigator().openBet();
        step();
        for (const char* section : {"betLayer", "scoreLayer"}) {
            for (const Node* part : find(section)->children()) {
                // Each part must start at or beyond the right edge. The 0.01 allows for float
                // rounding.
                EXPECT_GE(screenBounds(*part).left(), visibleSize().width - 0.01f) << section << " " << part->name();
            }
        }
    }
}

TEST_F(BetScreen, TheTitleNamesTheLevelOfTheRoomAndFadesInForSevenTenthsOfASecond) {
    enter(5, 200);
    // Room 0 is headed TABLE 1 but room 5 is TABLE 7, so the number is not simply the room plus
    // one.
    EXPECT_EQ(textOf("lblLevel"), "TABLE 7");
    navigator().openBet();
    step();
    wait(0.35);
    // 0.35 of 0.7 seconds is half the fade, and half of 255 is 127.5. The margin covers the length
    // of a frame. After 0.75 seconds in all, the fade must be complete.
    EXPECT_NEAR(find("lblLevel")->opacity(), 127.5f, 15);
    wait(0.4);
    EXPECT_EQ(find("lblLevel")->opacity(), 255);
}

TEST_F(BetScreen, ThePanelLiesBeneathItsButtons) {
    enter(0, 200);
    const std::vector<Node*> drawn = allNodes();
    const auto turnOf = [&](const char* name) { return std::ranges::find(drawn, find(name)) - drawn.begin(); };
    // An earlier place in the list means drawn earlier, thus underneath. Comparing with the
    // smaller of the two places covers both buttons.
    EXPECT_LT(turnOf("bottomPanel"), std::min(turnOf("btnProfile"), turnOf("btnSettings")));
}

TEST(BetScreenLayout, PlacesEverySectionAtEverySize) {
    for (const Size frameSize : kLayoutFrames) {
        // Each size needs its own game, which is why this is a plain TEST and not one on the
        // BetScreen fixture.
        Harness game({.frameSize = frameSize});
        keys::selectedroom.set(0);
        // A balance that reads as none of the targets.
        game.startOn("BetScene", 5, 201);
        // The last section slides in after 0.4 seconds.
        game.wait(0.3);
        const auto [w, h] = visibleSize();
        const bool landscape = w > h;
        const float centre = w / 2;
        const std::string size = testing::PrintToString(w) + " x " + testing::PrintToString(h) + ": ";
        const auto expect = [&](const Node* node, const Spot& spot, const char* what) {
            expectDrawnAt(node, spot, size + what);
        };
        // The parts of a section in the order in which it is built.
        const auto partsOf = [&](const char* section) { return game.find(section)->children(); };

        expect(game.find("background"), {{centre, h / 2}, w, h}, "room picture");
        expect(game.find("backgroundLayer"), {{centre, h / 2}, w, h}, "shade");
        expectBottomBar(game, w, landscape, size);
        expect(game.find("btnBack"), {{50, h - (landscape ? 37 : 45)}, 70, 70}, "back button");
        // In landscape the title sits 110 above the top edge, so it is out of sight there.
        expect(game.find("lblLevel"), {{centre, landscape ? h + 110 : h - 50}}, "title");

        // The stake: background, title, panel, stake, coin, slider, then the smallest and the largest stake each over
        // its caption.
        const float betLift = landscape ? 90 : 110;
        const float stakeRow = (landscape ? 0.68f : 0.65f) * h + betLift;
        // Landscape takes the smaller of two limits, so a very wide frame does not stretch the
        // slider. At 960 x 540 both give 432, and portrait at 540 x 960 gives 0.8 * 540 = 432 as
        // well.
        const float sliderWidth = landscape ? std::min(0.45f * w, 0.8f * h) : 0.8f * w;
        const float boundsRow = (landscape ? 0.48f * h : 0.57f * h - 48) + betLift;
        // In landscape the bounds stand 30 beyond the ends of the slider, for example 432 / 2 + 30
        // = 246 from the centre. In portrait they keep a fixed 190.
        const float toBound = landscape ? sliderWidth / 2 + 30 : 190;
        std::vector<Node*> bet = partsOf("betLayer");
        // The checks below go by index, so a part added or removed must stop the test here.
        ASSERT_EQ(bet.size(), 10) << size;
        // The coin is drawn over the rest.
        const auto coin = std::ranges::find_if(bet, [](const Node* part) {
            const auto* sprite = dynamic_cast<const Sprite*>(part);
            return sprite && sprite->pictureName() == frame("gold.png");
        });
        ASSERT_NE(coin, bet.end()) << size;
        // The first rotation moves the coin to the end, wherever it was. The second brings it from
        // there to index 4, right after the stake, and shifts the slider and the bounds up by one.
        // The indexes then match the order listed above.
        std::rotate(coin, coin + 1, bet.end());
        std::rotate(bet.begin() + 4, bet.end() - 1, bet.end());
        expect(game.find("betLayer"), {.at = {0, betLift}, .width = w, .height = h, .anchor = kBottomLeft},
               "stake layer");
        // The landscape position is a whole screen height above the top edge, so this background
        // is seen only in portrait.
        expect(bet[0],
               landscape ? Spot{{centre, 2 * h + betLift}, 0.6f * w, 205}
                         : Spot{{centre, 0.62f * h - 20 + betLift}, 0.95f * w, 280},
               "stake background");
        expect(bet[1], {{centre, stakeRow + 60}}, "stake title");
        expect(bet[2], {{centre, stakeRow}, (landscape ? 0.55f : 0.8f) * w, 75}, "stake panel");
        // The coin is placed from the measured edge of the stake, as the text width varies. Its
        // right edge is 80 further and it is 60 wide, which leaves a gap of 20.
        expect(bet[4],
               {.at = {Harness::screenBounds(*bet[3]).right() + 80, stakeRow},
                .width = 60,
                .height = 62,
                .anchor = kMiddleRight},
               "coin beside the stake");
        // The expected x is the label's own right edge, so this line really checks only the row.
        // The horizontal place of the pair has a test of its own at the end.
        expect(bet[3], {.at = {Harness::screenBounds(*bet[3]).right(), stakeRow}, .anchor = kMiddleRight}, "stake");
        expect(bet[5], {{centre + 10, (landscape ? 0.55f : 0.57f) * h + betLift}, sliderWidth}, "slider");
        expect(bet[6], {{centre - toBound, boundsRow}}, "smallest stake");
        expect(bet[7], {{centre - toBound, boundsRow - 25}}, "MIN");
        expect(bet[8], {{centre + toBound, boundsRow}}, "largest stake");
        expect(bet[9], {{centre + toBound, boundsRow - 25}}, "MAX");

        // The target: background, title, panel and description, then a button, its score and its caption for each.
        const float scoreLift = landscape ? 90 : 110;
        const float targetRow = (landscape ? 0.32f : 0.35f) * h + scoreLift;
        const float valueRow = (landscape ? 0.35f : 0.37f) * h + scoreLift;
        const std::vector<Node*> score = partsOf("scoreLayer");
        expect(game.find("scoreLayer"), {.at = {0, scoreLift}, .width = w, .height = h, .anchor = kBottomLeft},
               "target layer");
        expect(score[0], {{centre, landscape ? 2 * h + scoreLift : targetRow}, 0.95f * w, 200}, "target background");
        expect(score[1], {{centre, targetRow + 80}}, "target title");
        expect(score[2], {{centre, targetRow}, (landscape ? 0.55f : 0.8f) * w, 80}, "target panel");
        expect(game.find("lblTarget"), {{centre, targetRow - (landscape ? 65 : 75)}}, "target description");
        // Four columns mirrored about the centre. Buttons 110 wide leave gaps of 8 between the
        // outer pairs (118 apart) and 4 in the middle (114 apart).
        for (const auto& [target, dx] : {std::pair{"150", -175}, {"200", -57}, {"350", 57}, {"500", 175}}) {
            const Node* value = game.findText(target);
            const float valueHeight = Harness::screenBounds(*value).size.height;
            expect(game.find(std::string("btnTarget") + target), {{centre + dx, targetRow}, 110, 110}, target);
            expect(value, {{centre + dx, valueRow}}, target);
            // The four captions carry the same text, so the right one is known by its column: its
            // middle lies within 1 of the button's.
            const auto caption = std::ranges::find_if(score, [&](const Node* part) {
                const auto* label = dynamic_cast<const Label*>(part);
                return label && label->text() == localize("POINTS_L") &&
                       std::abs(Harness::screenBounds(*part).middle().x - (centre + dx)) < 1;
            });
            ASSERT_NE(caption, score.end()) << size << target;
            // The caption hangs below the score by 0.7 of that score's drawn height, so a score 30
            // high puts it 21 lower.
            expect(*caption, {{centre + dx, valueRow - 0.7f * valueHeight}}, target);
        }

        // Play: the button, its icon and its caption.
        const float playLift = landscape ? 110 : 55;
        const std::vector<Node*> play = partsOf("buttonLayer");
        expect(game.find("buttonLayer"), {.at = {0, playLift}, .width = w, .height = h, .anchor = kBottomLeft},
               "play layer");
        if (landscape) {
            expect(game.find("btnPlay"), {{centre, 35 + playLift}, 0.4f * h, 70}, "play button");
            // Half the button's width is 0.2 * h, so the icon is centred 15 inside its left edge.
            // Portrait follows the same rule with 0.3 * w.
            expect(play[1], {{centre - 0.2f * h + 15, 35 + playLift}, 80, 80}, "play icon");
            expect(game.find("lblPlay"), {{centre + 15, 36 + playLift}}, "play caption");
        } else {
            expect(game.find("btnPlay"), {{centre, 0.18f * h + playLift}, 0.6f * w, 105}, "play button");
            expect(play[1], {{centre - 0.3f * w + 15, 0.18f * h + playLift}, 135, 135}, "play icon");
            expect(game.find("lblPlay"), {{centre, 0.185f * h + playLift}}, "play caption");
        }
    }
}

TEST_F(BetScreen, CentresTheStakeAndItsCoinAsAPairForTheLargestStake) {
    enter(9, 5000);
    slideTo(1.05f);
    ASSERT_EQ(textOf("lblStake"), "5,000");
    const float widest = screenBounds(*find("lblStake")).size.width;
    // Both steps drop the fraction and must be done in integers here too. A text 101 wide gives
    // 111, then (111 + 80) / 2 = 95: the coin ends 95 right of the centre and the stake 15 right
    // of it.
    const int halfPair = (static_cast<int>(1.1f * widest) + 80) / 2;
    for (int orientation = 0; orientation < 2; ++orientation, rotate()) {
        // The coin is drawn over the other parts of its section, which makes it the last child.
        const Node* coin = find("betLayer")->children().back();
        EXPECT_NEAR(screenBounds(*coin).right(), visibleSize().width / 2 + halfPair, 0.05f);
        EXPECT_NEAR(screenBounds(*find("lblStake")).right(), visibleSize().width / 2 + halfPair - 80, 0.05f);
    }
}

}  // namespace
}  // namespace spades::test
