/*
 * Drives the profile and settings screens, and a bare picker strip, as a player would, with taps,
 * keys and drags, then reads back node positions, opacities, texts, sounds and stored values. The
 * tests of what both screens share run once per screen, through a fixture that starts the game and
 * opens the screen first. The statistics and layout tests build a Harness of their own instead,
 * because most of them need stored counters, a mode or a language in place before the profile
 * opens. So the order is nearly the same throughout: make the harness, write the store, start,
 * open, act, compare. Heights are measured upwards from the bottom of the screen.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/picture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "scenes/profile/avatar_picker.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "support/game/screen_sizes.h"

namespace spades::test {
namespace {

using namespace engine;

/// Both screens have the same editor, and the same way back.
struct ProfileScreens : testing::TestWithParam<const char*>, Harness {
    // Runs before each test body, so the screen is already open when the body begins. A test that
    // changes a value the screen takes up on opening has to write it and then call open again, as
    // BackReturnsToTheOpener does.
    void SetUp() override {
        startAsRegular();
        open(GetParam());
    }

    // Leaves the editor open: no enter is pressed, so the caller decides how the editing ends.
    void enterName(std::string_view name) {
        tap("nameField");
        // Backspace removes what stands before the cursor, so the cursor goes to the end first.
        // Twelve presses are enough because a name holds at most twelve characters; a longer limit
        // would need more presses here.
        press(EditKey::end);
        for (int i = 0; i < 12; ++i) press(EditKey::backspace);
        type(name);
    }

    // Starts at the strip's middle and moves level, with a negative distance pulling later avatars
    // in. It returns only when the strip has settled, so a test that watches the glide itself
    // calls drag directly.
    void dragCarousel(float distance) {
        const Vec2 middle = screenBounds(*find("carousel")).middle();
        drag(middle, middle + Vec2{distance, 0});
        settle();
    }
};

// The generator ends each test's name with the scene's name, in place of a bare index. GoogleTest
// accepts only unique names of letters, digits and underscores here, which any further scene name
// must respect.
INSTANTIATE_TEST_SUITE_P(Both, ProfileScreens, testing::Values("ProfileScene", "SettingsScene"),
                         [](const auto& screen) { return std::string(screen.param); });

TEST_P(ProfileScreens, TheCarouselSnapsToTheNearestAvatarAndStopsAtItsEnds) {
    // Each drag starts where the one before it ended: from 2, 60 is too short to leave and 70
    // reaches 3, then 210 goes on two places to 5. The last two distances overshoot by far and
    // must stop at the first and last of the 33 avatars, 0 and 32.
    const std::pair<float, int> drags[] = {{-60, 2}, {-70, 3}, {-210, 5}, {5000, 0}, {-9000, 32}};
    for (const auto& [distance, avatar] : drags) {
        dragCarousel(distance);
        // The default of 2 is the avatar a new player starts with, so the first row holds even if
        // nothing has been written yet.
        EXPECT_EQ(store().getInt("profile", 2), avatar) << distance;
        EXPECT_NEAR(screenBounds(*find("n" + std::to_string(avatar))).middle().x, 270, 0.1) << distance;
    }
    // The strip now rests on 32. Its neighbour's 169 means that 255 * c / (c + spacing), the rule
    // of the next test, falls between 169 and 170, so the spacing is slightly more than half of c.
    // Avatar 20, twelve places off, must not show at all.
    EXPECT_GE(find("n32")->opacity(), 254);
    EXPECT_EQ(find("n31")->opacity(), 169);
    EXPECT_FALSE(shows("n20"));
}

TEST_P(ProfileScreens, TheCarouselShrinksAndFadesItsAvatarsWithTheirDistanceFromItsMiddle) {
    const Node& carousel = *find("carousel");
    // Half the strip's width serves twice below: as the x of the middle and as the distance at
    // which an avatar has shrunk to half.
    const float c = carousel.size().width / 2;
    const Node& middle = *find("n2");
    const float spacing = middle.bounds().size.width;
    EXPECT_NEAR(middle.position().x, c, 0.01);
    // A little above the middle, as an avatar sits in its frame.
    EXPECT_NEAR(middle.position().y, 80 + 160 * 0.04255319 * 0.5, 0.001);
    for (int i = 0; i < 33; ++i) {
        const Node& item = *find(fmt::format("n{}", i));
        const float distance = std::abs(i - 2) * spacing;
        // The factor is 1 in the middle and falls off evenly to both sides without reaching 0. An
        // avatar at distance c gets c / 2c = 0.5, and its opacity is 127, since the cast cuts
        // 127.5 down rather than rounding it.
        const float factor = c / (c + distance);
        EXPECT_NEAR(item.position().x, c + (i - 2) * spacing, 0.01) << i;
        EXPECT_NEAR(item.scale().x, factor, 1e-4) << i;
        EXPECT_EQ(item.opacity(), static_cast<int>(255 * factor)) << i;
    }

    // The frame over the middle dims while a finger is on the strip.
    const Node* overlay = findPicture("frame_0.png");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->scaledSize(), Size(160, 160));
    EXPECT_EQ(overlay->position(), Vec2(c, 80));
    const Vec2 point = screenBounds(carousel).middle();
    // Separate touch events keep the finger down between the two checks. A step follows each one,
    // so that the game has run on before the opacity is read.
    stage().input().touchBegan(point);
    step();
    EXPECT_EQ(overlay->opacity(), 60);
    stage().input().touchEnded(point);
    step();
    EXPECT_EQ(overlay->opacity(), 255);
}

TEST_P(ProfileScreens, TheCarouselGlidesToItsChoiceInAFifthOfASecondUnderAFrameThatStaysOnTop) {
    const Vec2 middle = screenBounds(*find("carousel")).middle();
    // No settle here: the checks that follow need the strip while it is still gliding.
    drag(middle, middle + Vec2{-200, 0});
    // The choice is stored on release, before the strip arrives. The picture's file counts from 1,
    // so avatar 4 would be 5.jpg.
    const int avatar = store().getInt("profile");
    const std::string chosen = fmt::format("n{}", avatar);
    ASSERT_GT(avatar, 2);
    ASSERT_LT(avatar, 21);
    EXPECT_EQ(settings().profilePictureFile, fmt::format("{}.jpg", avatar + 1));
    const auto offMiddle = [&] { return std::abs(screenBounds(*find(chosen)).middle().x - 270); };
    // Proves that there is a glide left to time. Without it, a strip that jumped straight to its
    // place would be caught only by the duration below.
    EXPECT_GT(offMiddle(), 20);
    const double released = clock.monotonic();
    ASSERT_TRUE(waitUntil([&] { return offMiddle() < 0.1; }, 1));
    EXPECT_NEAR(clock.monotonic() - released, 0.2, 0.05);

    // The frame over the middle slot is drawn after every avatar, wherever the strip stands.
    const std::vector<Node*> drawn = allNodes();
    // The index in drawing order, where later means on top. An avatar missing from the list gets
    // the list's size as its index, which is never below the overlay's, so it fails too.
    const auto at = [&](const Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    const Node* overlay = findPicture("frame_0.png");
    ASSERT_TRUE(overlay);
    for (int i = 0; i < 33; ++i) EXPECT_LT(at(find(fmt::format("n{}", i))), at(overlay)) << i;
}

/// Items 100 wide in a strip 400 wide, at the bottom left of the screen.
struct Strip : testing::Test, Harness, VundPickerViewProfileDelegate {
    Strip() { startAsRegular(); }

    // Keeps plain pointers to the items before their ownership moves into the strip, which then
    // moves to the screen. The delegate is set after initOptions, so reports hold nothing that
    // initOptions itself might announce.
    VundPickerViewProfile& make(int count) {
        std::vector<std::unique_ptr<Node>> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(engine::node());
            made.back()->setSize({100, 100});
            items.push_back(made.back().get());
        }
        auto strip = std::make_unique<VundPickerViewProfile>(Size{400, 100});
        strip->initOptions(std::move(made), 0, false);
        strip->delegate = this;
        return *screen().add(std::move(strip), {.z = 5000});
    }
    // Records every report, repeats included, so the tests can tell a choice confirmed again from
    // no report at all.
    void pickerViewProfileIndexChanged(int /*pickerTag*/, int index) override { reports.push_back(index); }

    std::vector<Node*> items;
    std::vector<int> reports;
};

TEST_F(Strip, LeftHalfwayBetweenTwoItemsItSettlesOnTheFirst) {
    VundPickerViewProfile& strip = make(3);
    // Calls dragging directly to hit the exact tie: with items 100 wide, -50 puts the strip's
    // middle right between items 0 and 1. The tap then makes the strip choose, and the report is
    // there before the strip has settled.
    strip.dragging(-50);
    tap(Vec2{200, 50});
    EXPECT_EQ(reports, std::vector<int>{0});
    settle();

    // Counted from item 0, where settle left the strip. 150 lies halfway between items 1 and 2, so
    // the first of the pair is now 1.
    strip.dragging(-150);
    tap(Vec2{200, 50});
    EXPECT_EQ(reports, (std::vector<int>{0, 1}));
}

TEST_F(Strip, ASingleItemStaysInTheMiddle) {
    make(1);
    for (const float distance : {-80.0f, 120.0f}) {
        drag({200, 50}, {200 + distance, 50});
        settle();
        // 200 is half the strip's width of 400. Each drag still reports index 0, although the
        // choice can't change, hence the two zeros below.
        EXPECT_EQ(items[0]->position().x, 200) << distance;
    }
    EXPECT_EQ(reports, (std::vector<int>{0, 0}));
}

TEST_P(ProfileScreens, ANameHasTwelveCharactersAndIsStoredHoweverTheEditingEnds) {
    // Sixteen characters, of which the last four are dropped. The limit counts characters and not
    // bytes: the twelve that stay take sixteen bytes in UTF-8.
    enterName("Çağla Öztürkoğlu");
    press(EditKey::enter);
    EXPECT_EQ(store().getString("name"), "Çağla Öztürk");

    // No enter follows this name or the next one. A restart and the back button must each store
    // what stands in the open editor.
    enterName("Away");
    Harness::restart();
    EXPECT_EQ(textOf("lblName"), "Away");

    open(GetParam());
    enterName("Leaving");
    tap("backButton");
    ASSERT_TRUE(waitFor("MainMenuScene"));
    EXPECT_EQ(textOf("lblName"), "Leaving");
}

TEST_P(ProfileScreens, TheNameCanBeReachedAfterATurn) {
    // The field moves when the screen turns, so this checks that its touch area has moved along
    // with it.
    rotate();
    tap("nameField");
    EXPECT_TRUE(engine::stage().input().isEditingText());
}

TEST_P(ProfileScreens, BackReturnsToTheOpener) {
    const bool profile = GetParam() == std::string("ProfileScene");
    // Each screen keeps its opener under a key of its own. The code must be stored before open,
    // and 2 and 3 both lead back to the bet screen.
    const char* key = profile ? "profileScreen" : "settingsScreen";
    const std::pair<int, const char*> openers[] = {
        {1, "MainMenuScene"}, {2, "BetScene"}, {5, "GameRoomsScene"}, {6, "MarketScene"}, {3, "BetScene"}};
    // Where the sister game is offered, but not on coming back to the menu.
    java.answer("getLocale", "IN");
    for (const auto& [code, opener] : openers) {
        store().setInt(key, code);
        open(GetParam());
        // Cleared after opening, so that only the sounds of going back are counted.
        sounds.clear();
        pressBack();
        EXPECT_TRUE(waitFor(opener)) << code;

        // The profile leaves for the rooms and the shop without a click, and without giving up its sheet.
        const bool quiet = profile && code >= 5;
        // The settings screen is never quiet, so there each opener expects one sound and no loaded
        // profile sheet. For the profile, codes 5 and 6 expect the reverse.
        EXPECT_EQ(sounds.size(), quiet ? 0 : 1) << code;
        EXPECT_EQ(pictures().isSheetLoaded("profile.plist"), quiet) << code;
        EXPECT_FALSE(shows("LaunchMorvath"));
    }
}

TEST(Statistics, ShowTheCountersOfTheChosenTab) {
    Harness game;
    // A trailing B marks a counter of single mode; the others belong to partnership.
    for (const auto& [counter, value] : {std::pair{"GamesBEGINNER", 1240},
                                         {"LostsBEGINNER", 6},
                                         {"GamesEXPERT", 1234},
                                         {"NilsADVANCEDB", 5},
                                         {"NilsWinADVANCEDB", 3}}) {
        store().setInt(std::string("playerYNumberOf") + counter, value);
    }
    game.startAsRegular();
    game.open("ProfileScene");
    // The first column shows matches less losses: 1240 - 6 = 1234. Only the beginners' row has a
    // comma in its thousands, so the same 1234 appears without one in the experts' row.
    EXPECT_EQ(game.textOf("cell00"), "1,234");
    EXPECT_EQ(game.textOf("cell01"), "6");
    EXPECT_EQ(game.textOf("cell30"), "1234");

    game.tap("singleTab");
    // The beginners' counters above have no single counterpart, so the cell falls to 0. In the nil
    // column the wins come first and the attempts second, with a separator that depends on the
    // orientation.
    EXPECT_EQ(game.textOf("cell00"), "0");
    EXPECT_EQ(game.textOf("cell22"), "3\n-\n5");
    game.rotate();
    EXPECT_EQ(game.textOf("cell22"), "3 / 5");
}

TEST(Statistics, EachCellCountsItsBracketAndMode) {
    const char* brackets[] = {"BEGINNER", "INTERMEDIATE", "ADVANCED", "EXPERT"};
    // A value of its own for every counter, with more matches than any other count.
    const auto count = [](int bracket, int counter, bool single) {
        // Matches run from 2000 to 5500 and the other counts from 100 to 531, so wins never turn
        // negative. The digits tell where a value came from: 211 is counter 2 of bracket 1 in
        // single mode. A cell that reads the wrong counter therefore shows a wrong text.
        return counter == 0 ? 2000 + 1000 * bracket + 500 * single : 100 * counter + 10 * bracket + single;
    };
    const char* counters[] = {"Games", "Losts", "Nils", "NilsWin", "BlindNils", "BlindNilsWin"};
    Harness game;
    for (int b = 0; b < 4; ++b) {
        for (int c = 0; c < 6; ++c) {
            for (const bool single : {false, true}) {
                store().setInt(fmt::format("playerYNumberOf{}{}{}", counters[c], brackets[b], single ? "B" : ""),
                               count(b, c, single));
            }
        }
    }
    // Opens the profile on the single tab, which is why the loop below begins with single and taps
    // only for partnership.
    store().setInt("isSingleMode", 1);
    game.startAsRegular();
    game.open("ProfileScene");
    for (const bool single : {true, false}) {
        if (!single) game.tap("partnershipTab");
        for (const bool landscape : {false, true}) {
            if (landscape) game.rotate();
            const char* separator = landscape ? " / " : "\n-\n";
            for (int b = 0; b < 4; ++b) {
                SCOPED_TRACE(fmt::format("{} {} {}", brackets[b], single ? "solo" : "partnership", landscape));
                // For beginners in partnership this is 2000 - 100 = 1900, shown as 1,900; the next
                // bracket gives 3000 - 110 = 2890, without a comma.
                const int wins = count(b, 0, single) - count(b, 1, single);
                EXPECT_EQ(game.textOf(fmt::format("cell{}0", b)),
                          b == 0 ? fmt::format("{},{:03}", wins / 1000, wins % 1000) : std::to_string(wins));
                EXPECT_EQ(game.textOf(fmt::format("cell{}1", b)), std::to_string(count(b, 1, single)));
                // Counter 3 is the nils won and 2 the nils bid, so single beginners read 301
                // before 201. The last column does the same with 5 and 4.
                EXPECT_EQ(game.textOf(fmt::format("cell{}2", b)),
                          fmt::format("{}{}{}", count(b, 3, single), separator, count(b, 2, single)));
                EXPECT_EQ(game.textOf(fmt::format("cell{}3", b)),
                          fmt::format("{}{}{}", count(b, 5, single), separator, count(b, 4, single)));
            }
            // Turns back to portrait, since the next tab's first pass expects it.
            if (landscape) game.rotate();
        }
    }
}

/// Shown or not, in drawing order.
std::vector<Node*> picturesNamed(const Harness& game, std::string_view name) {
    std::vector<Node*> found;
    for (Node* node : game.allNodes()) {
        // The cast gives null for nodes that are not sprites, and these are skipped before a name
        // is read.
        const auto* picture = dynamic_cast<const Sprite*>(node);
        if (picture && picture->pictureName().name == name) found.push_back(node);
    }
    return found;
}

TEST(Statistics, OpenOnTheTabOfTheModeLastPlayed) {
    // Only 1 selects the single tab; 0 and 2 both open on partnership. Every mode gets a fresh
    // harness, so no tab chosen earlier carries over.
    for (const auto& [mode, single] : {std::pair{0, false}, {1, true}, {2, false}}) {
        Harness game;
        store().setInt("isSingleMode", mode);
        game.startAsRegular();
        game.open("ProfileScene");
        EXPECT_EQ(game.find<Sprite>("singleTab")->pictureName().name,
                  single ? "statistics_button_active.png" : "statistics_button_passive.png")
            << mode;
        EXPECT_EQ(game.find<Sprite>("partnershipTab")->pictureName().name,
                  single ? "statistics_button_passive.png" : "statistics_button_active.png")
            << mode;
    }
}

TEST(Statistics, ColumnCaptionsShrinkInFrenchAndTurkish) {
    for (const auto& [language, scale] : {std::pair{"fr", 0.75f}, {"tr", 0.75f}, {"de", 1.0f}, {"en", 1.0f}}) {
        Harness game({.language = language});
        game.startAsRegular();
        game.open("ProfileScene");
        for (const char* key : {"WINS", "LOSTS", "nil", "blind_nil"}) {
            // Captions are found by their localized text, so the same keys serve all four
            // languages. Both scales are exact as floats, which allows a plain comparison.
            EXPECT_EQ(game.findText(localize(key))->scale().x, scale) << language << " " << key;
        }
    }
}

TEST(Statistics, ATabsCaptionSwitchesItTwiceAndTheBareTabOnce) {
    Harness game;
    game.startAsRegular();
    game.open("ProfileScene");
    const std::vector<std::string> click{"sounds/click.mp3"};
    for (const char* tab : {"singleTab", "partnershipTab"}) {
        SCOPED_TRACE(tab);
        const Rect bounds = Harness::screenBounds(*game.find(tab));
        game.sounds.clear();
        // The caption lies over the middle of its tab, and a tap there sounds two clicks. The
        // second switch picks the same tab again rather than undoing the first, so the tab ends up
        // active.
        game.tap(bounds.middle());
        EXPECT_EQ(game.sounds, std::vector<std::string>(2, click[0]));
        EXPECT_EQ(game.find<Sprite>(tab)->pictureName().name, "statistics_button_active.png");

        game.sounds.clear();
        // Three points inside the left edge is clear of the caption, so only the tab itself
        // answers.
        game.tap(Vec2{bounds.left() + 3, bounds.middle().y});
        EXPECT_EQ(game.sounds, click);
    }
}

TEST(Statistics, WritesEachKindOfTextInItsOwnSize) {
    Harness game;
    game.startAsRegular();
    game.open("ProfileScene");
    for (const auto& [key, size] : {std::pair{"STATISTICS", 32},
                                    {"BT_SINGLE", 28},
                                    {"BT_DOUBLE", 28},
                                    {"MM_BEGINNER", 23},
                                    {"MM_EXPERT", 23},
                                    {"LOSTS", 23}}) {
        EXPECT_EQ(dynamic_cast<const Label*>(game.findText(localize(key)))->fontSize(), size) << key;
    }
    EXPECT_EQ(dynamic_cast<const Label*>(game.findText("#"))->fontSize(), 35);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(game.find<Label>(fmt::format("cell{}{}", row, column))->fontSize(), 18) << row << column;
        }
    }
}

TEST(ProfileLayout, TheAchievementsButtonIsNeverSeenAndDoesNothing) {
    Harness game;
    game.startAsRegular();
    game.open("ProfileScene");
    // The button exists and has a place although it is hidden, so the tap below can aim at it. If
    // no such picture existed, at(0) would throw and the test would fail.
    const Node* button = picturesNamed(game, "achievement_button.png").at(0);
    EXPECT_FALSE(button->isVisible());
    // Taken before the tap, so any value the button wrote would show up as a difference.
    const auto before = store().contents();
    game.sounds.clear();
    game.tap(Harness::screenBounds(*button).middle());
    game.settle();
    EXPECT_EQ(game.screenName(), "ProfileScene");
    EXPECT_TRUE(game.sounds.empty());
    EXPECT_EQ(store().contents(), before);
}

/// A row of the profile's layout: x = fx W + dx, y = fy H + dy, and in landscape x also less byHeight H.
struct ProfileRow {
    const char* what;
    // Looks the node up anew at each screen size instead of keeping a pointer across layouts.
    std::function<Node*(const Harness&)> find;
    // A Spot lists fx, dx, fy, dy: {0, 60, 1, -60} is 60 points from the left and 60 below the
    // top.
    Spot portrait, landscape;
    // Ties the tabs to the right edge by the screen's height. At 960 by 540 the single tab stands
    // at 960 - 0.255 * 540 = 822.3 and the partnership tab at 960 - 0.735 * 540 = 563.1.
    float byHeight = 0;
    /// As fractions of the screen and points, the same way round.
    Spot portraitSize = {}, landscapeSize = portraitSize;
};

Node* textOfKey(const Harness& game, const char* key) {
    return game.findText(localize(key));
}

TEST(ProfileLayout, PlacesEveryNodeByTheOrientation) {
    const auto named = [](const char* name) { return [name](const Harness& g) { return g.find(name); }; };
    const auto text = [](const char* key) { return [key](const Harness& g) { return textOfKey(g, key); }; };
    const auto picture = [](const char* name) {
        return [name](const Harness& g) { return picturesNamed(g, name).at(0); };
    };
    const ProfileRow rows[] = {
        // clang-format off
        {"back button",     named("backButton"),                    {0, 60, 1, -60},      {0, 60, 1, -37},     0,     {0, 70, 0, 70}},
        {"achievements",    picture("achievement_button.png"),      {1, -60, 1, -60},     {1, -60, 1, -37},    0,     {0, 70, 0, 70}},
        {"title",           text("PR_PROFILE"),                     {0.5, 0, 1, -60},     {0.5, 0, 1, -30}},
        {"carousel",        named("carousel"),                      {0, 0, 1, -260},      {0, 0, 1, -235}},
        {"name caption",    text("OPT_PR_PNAME"),                   {0.5, 0, 1, -280},    {0.8f, 0, 1, -100}},
        {"name box",        picture("name_box.png"),                {0.5, 0, 1, -330},    {0.8f, 0, 1, -155},  0,     {0, 300, 0, 70}},
        {"name field",      named("nameField"),                     {0.5, 0, 1, -330},    {0.8f, 0, 1, -155}},
        {"statistics",      text("STATISTICS"),                     {0.5, 0, 1, -400},    {0, 130, 0.52f, 0}},
        {"single tab",      named("singleTab"),                     {0.745f, 0, 0.52f, 0}, {1, 0, 0.53f, 0},   0.255f},
        {"single",          text("BT_SINGLE"),                      {0.745f, 0, 0.52f, 0}, {1, 0, 0.53f, 0},   0.255f},
        {"partnership tab", named("partnershipTab"),                {0.255f, 0, 0.52f, 0}, {1, 0, 0.53f, 0},   0.735f},
        {"partnership",     text("BT_DOUBLE"),                      {0.255f, 0, 0.52f, 0}, {1, 0, 0.53f, 0},   0.735f},
        {"header band",     picture("statistic_panel.png"),         {0.5, 0, 0.44f, 0},   {0.5, 0, 0.44f, 0},  0,     {1, 0, 1 / 12.0f, 0}},
        {"corner",          [](const Harness& g) { return g.findText("#"); }, {0.15f, 0, 0.45f, 0}, {0.15f, 0, 0.45f, 0}},
        {"background",      picture("backgrounds/redbg.jpg"),       {0.5, 0, 0.5, 0},     {0.5, 0, 0.5, 0},    0,     {1, 0, 1, 0}},
        // clang-format on
    };
    // Columns and lines are fractions of the width, bands of the height. The bands run from the
    // top row down, in the order of bandKeys, and each line stands just left of the column with
    // the same index.
    const float columns[] = {0.40f, 0.58f, 0.75f, 0.92f};
    const float lines[] = {0.30f, 0.49f, 0.67f, 0.82f};
    const float bands[] = {0.35f, 0.25f, 0.15f, 0.05f};
    const char* columnKeys[] = {"WINS", "LOSTS", "nil", "blind_nil"};
    const char* bandKeys[] = {"MM_BEGINNER", "MM_INTERMEDIATE", "MM_ADVANCED", "MM_EXPERT"};

    Harness game;
    game.startAsRegular();
    game.open("ProfileScene");
    // One open screen goes through all sizes, so this tests that the layout is redone on a resize,
    // not only made on opening.
    for (const auto& [frame, screen] : kFramesAndScreens) {
        game.resize(frame);
        SCOPED_TRACE(sizeText(screen));
        // All expected places below are computed from this size, so a mismatch ends the test here
        // rather than failing on every node.
        ASSERT_EQ(visibleSize(), screen);
        const auto [w, h] = screen;
        const bool landscape = w > h;
        const auto expectAt = [](const Node* node, Vec2 at, const std::string& what) {
            // ASSERT inside a lambda returns from the lambda only. A missing node is reported and
            // the loop goes on, which is why the size check below tests node again.
            ASSERT_NE(node, nullptr) << what;
            EXPECT_NEAR(node->position().x, at.x, 0.01) << what;
            EXPECT_NEAR(node->position().y, at.y, 0.01) << what;
        };

        for (const ProfileRow& row : rows) {
            const Node* node = row.find(game);
            expectAt(node,
                     (landscape ? row.landscape : row.portrait).on(screen) - Vec2(landscape ? row.byHeight * h : 0, 0),
                     row.what);
            const Spot& size = landscape ? row.landscapeSize : row.portraitSize;
            if (node && size.fx + size.dx + size.fy + size.dy > 0) {
                EXPECT_NEAR(node->scaledSize().width, size.fx * w + size.dx, 0.01) << row.what;
                EXPECT_NEAR(node->scaledSize().height, size.fy * h + size.dy, 0.01) << row.what;
            }
        }
        // The tabs are as wide as 0.45 of the shorter side.
        for (const char* tab : {"singleTab", "partnershipTab"}) {
            // Kept out of the table because a row's width is a fraction of the screen's width,
            // while this follows the shorter side: 243 at both 540 by 960 and 960 by 540.
            EXPECT_NEAR(game.find(tab)->scaledSize().width, 0.45f * std::min(w, h), 0.01) << tab;
            EXPECT_NEAR(game.find(tab)->scaledSize().height, landscape ? 50 : 60, 0.01) << tab;
        }
        // It stands on its lower left corner.
        const Rect carousel = game.screenBounds(*game.find("carousel"));
        EXPECT_NEAR(carousel.left(), 0, 0.01);
        EXPECT_NEAR(carousel.bottom(), h - (landscape ? 235 : 260), 0.01);
        EXPECT_EQ(carousel.size.height, 160);

        for (int i = 0; i < 4; ++i) {
            // In landscape a caption keeps to one line.
            std::string caption = localize(columnKeys[i]);
            // The text must match what is on the screen exactly. With the line break left in,
            // findText would look for a caption that landscape doesn't show.
            if (const auto lineBreak = caption.find('\n'); landscape && lineBreak != std::string::npos)
                caption[lineBreak] = ' ';
            expectAt(game.findText(caption), {columns[i] * w, 0.45f * h}, columnKeys[i]);
            expectAt(textOfKey(game, bandKeys[i]), {0.15f * w, bands[i] * h}, bandKeys[i]);
            for (int j = 0; j < 4; ++j) {
                const std::string cell = fmt::format("cell{}{}", i, j);
                // The first digit of a cell's name is its row and gives the height; the second is
                // its column and gives the x.
                expectAt(game.find(cell), {columns[j] * w, bands[i] * h}, cell);
            }
        }

        std::vector<Vec2> across;
        std::vector<Vec2> down;
        for (const Node* line : picturesNamed(game, "statistic_panel_line_1.png")) {
            EXPECT_EQ(line->scaledSize(), Size(w, 3));
            across.push_back(line->position());
        }
        for (const Node* line : picturesNamed(game, "statistic_panel_line_2.png")) {
            EXPECT_EQ(line->scaledSize(), Size(3, h / 2));
            down.push_back(line->position());
        }
        // The pictures come in drawing order, which need not be their order on the screen. Sorting
        // from the top down and from left to right pairs them with bands and lines by index.
        std::sort(across.begin(), across.end(), [](Vec2 a, Vec2 b) { return a.y > b.y; });
        std::sort(down.begin(), down.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        // Stops the test before the loop below can index past the end of a shorter list.
        ASSERT_EQ(across.size(), 4u);
        ASSERT_EQ(down.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(across[i].x, w / 2, 0.01);
            // Bands are 0.10 of the height apart, so 0.05 above a band's middle is its upper edge:
            // 0.40 for beginners, down to 0.10 for experts.
            EXPECT_NEAR(across[i].y, (bands[i] + 0.05f) * h, 0.01);
            EXPECT_NEAR(down[i].x, lines[i] * w, 0.01);
            EXPECT_NEAR(down[i].y, 0.23f * h, 0.01);
        }
    }
}

}  // namespace
}  // namespace spades::test
