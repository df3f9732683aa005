/*
 * Works the settings screen through the harness and reads the outcome from the store, the pictures
 * that mark a choice, the sounds and the calls recorded on the Java side. The fixture opens the
 * screen for each test, and its helpers bring a control into view before touching it and turn
 * pictures and calls into values that can be compared. The places of the list's nodes are kept in
 * a table as depths below the top of the list, which one layout test walks at every screen size.
 * Two tests stand outside the fixture because they need another hint mode or another language from
 * the start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "services/core/localization.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/harness.h"
#include "support/game/screen_sizes.h"
#include "views/option_controls.h"

namespace spades::test {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Options : testing::Test, Harness {
    void SetUp() override {
        // Stored before the game starts, since the screen is built according to it: with 1 the
        // list has a hint row, with 2 it has none.
        store().setInt("hintmode", 1);
        startAsRegular();
        open("SettingsScene");
    }

    // Rows further down the list start outside the screen, where a tap could not reach them, hence
    // the scrolling first.
    void work(std::string_view control) {
        scrollTo(control);
        tap(control);
    }

    // Drags from the middle of the slider to the edge of the screen, beyond the slider's own end,
    // so the value runs into its limit whatever it was before. The height stays the same, which
    // keeps the drag from scrolling the list.
    void slideToEnd(std::string_view slider, bool right) {
        scrollTo(slider);
        const Vec2 middle = screenBounds(*find(slider)).middle();
        drag(middle, {right ? visibleSize().width : 0, middle.y});
    }

    // Switches, choice buttons and the marks in the trump box each have a picture of their own for
    // the chosen state, and any of the three counts as lit. The control must be on the screen, as
    // its picture is read straight away.
    bool isLit(std::string_view control) const {
        const std::string& picture = find<Sprite>(control)->pictureName().name;
        return picture == "option_on.png" || picture == "statistics_button_active.png" ||
               picture == "combo_selected.png";
    }

    /// Shown or not, in drawing order.
    [[nodiscard]] std::vector<Node*> picturesNamed(std::string_view name) const {
        std::vector<Node*> found;
        for (Node* node : allNodes()) {
            const auto* picture = dynamic_cast<const Sprite*>(node);
            if (picture && picture->pictureName().name == name) found.push_back(node);
        }
        return found;
    }

    /// "-24" for a cancelled reminder, "24@86400" for an armed one.
    std::vector<std::string> reminderCalls() const {
        std::vector<std::string> lines;
        for (const JavaCall& call : java.calls()) {
            // Evaluated only for the two methods below, whose arguments at these places are whole
            // numbers; for other calls the access could throw. The cancel call has its number
            // first, the arming call has the delay at 1 and the number at 2, so the two are
            // swapped in the text.
            const auto number = [&](int i) { return std::to_string(std::get<int>(call.args.at(i))); };
            if (call.method == "cancelLocalNotification") lines.push_back("-" + number(0));
            if (call.method == "showLocalNotification") lines.push_back(number(2) + "@" + number(1));
        }
        return lines;
    }
};

TEST_F(Options, EachControlStoresItsKeyAndShowsItAfterARestart) {
    // Each row is a tap that changes something from the state at the start. The stored value is
    // not always the button's number: the third button for overtricks stores -1 and the first for
    // nil points stores 50.
    const struct {
        const char* control;
        const char* key;
        int value;
        bool lit;
    } cases[] = {
        {"OPT_SOUND", "sound", 0, false},
        {"NOTIFICATION", "notification", 0, false},
        {"BT_DOUBLE_SINGLE", "isSingleMode", 1, false},
        {"OPT_BIDDING_MODE1", "biddingmode", 1, true},
        {"OPT_NIL_BID", "nilbid", 0, false},
        {"OPT_BLIND_NIL_BID2", "blindnil", 2, true},
        {"OPT_OVER_TRICK_POINTS2", "overtrick", -1, true},
        {"OPT_NIL_POINTS0", "nilpoint", 50, true},
        {"OPT_BAGS_PENALTY", "bagsPenalty", 0, false},
        {"OPTION_THROW", "throw", 2, true},
        {"OPT_HINT", "showhint", 0, false},
        {"OPT_ANIMATIONS", "showanimations", 0, false},
    };
    for (const auto& c : cases) {
        // Looked at before the tap as well, so a control that already had the expected look can't
        // pass without having changed.
        EXPECT_NE(isLit(c.control), c.lit) << c.control;
        work(c.control);
        EXPECT_EQ(isLit(c.control), c.lit) << c.control;
    }
    slideToEnd("gameSpeedSlider", false);
    slideToEnd("animationIntervalSlider", true);
    EXPECT_FLOAT_EQ(stage().frameInterval(), 1 / 60.0f);

    // The first pass reads the keys in the running game, the second after a restart, where they
    // must have outlived the game that wrote them. The order matters, because after the restart
    // there is no first visit left to check.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "on the next visit");
        if (restarted) Harness::restart();
        open("SettingsScene");
        for (const auto& c : cases) {
            // The fallback 99 is no row's value, so a key that was never written fails here, even
            // where 0 is expected.
            EXPECT_EQ(store().getInt(c.key, 99), c.value) << c.key;
            EXPECT_EQ(isLit(c.control), c.lit) << c.control;
        }
        // Not in the table, as it has no control of its own: the button for 50 nil points sets
        // blind nil to 100 along with it.
        EXPECT_EQ(store().getInt("blindnilpoint"), 100);
        // The left end is the third step away from the 4x that the slider shows at the start, and
        // it reads 1x.
        EXPECT_EQ(store().getInt("game_speed"), 3);
        EXPECT_TRUE(findText("1x") && findText("100%"));
        EXPECT_FLOAT_EQ(stage().frameInterval(), 1 / 60.0f);
    }
}

TEST_F(Options, DefaultRulesResetsTheRulesAndNothingElse) {
    // Sound, partnership and throw are changed along with the rules, so that the reset has
    // something to leave alone. The trump button comes before variant4, which can be tapped only
    // in the open box.
    for (const char* control :
         {"OPT_SOUND", "BT_DOUBLE_SINGLE", "OPTION_THROW", "OPT_BIDDING_MODE1", "OPT_NIL_BID", "OPT_BLIND_NIL_BID1",
          "OPT_OVER_TRICK_POINTS1", "OPT_NIL_POINTS0", "OPT_BAGS_PENALTY", "trumpButton", "variant4"}) {
        work(control);
    }
    ASSERT_TRUE(isLit("mark4"));
    // A copy of the whole store in which just the nine rule keys are replaced. Comparing
    // everything against it also catches a key that the reset should not have touched.
    auto expected = store().contents();
    for (const auto& [key, value] : {std::pair{"bagsPenalty", 1},
                                     {"nilbid", 1},
                                     {"trumps", 0},
                                     {"blindnil", 0},
                                     {"biddingmode", 0},
                                     {"overtrick", 1},
                                     {"nilpoint", 100},
                                     {"blindnilpoint", 200},
                                     {"minbids", -1}}) {
        expected[key] = std::int64_t{value};
    }

    work("OPT_DEFAULT_RULES");
    EXPECT_EQ(store().contents(), expected);
    // The trump box has stayed open all along, so its marks must follow the reset at once.
    EXPECT_TRUE(isLit("mark0") && !isLit("mark4"));
    EXPECT_TRUE(isLit("OPT_NIL_BID") && isLit("OPT_NIL_POINTS1") && !isLit("OPT_NIL_POINTS0"));
    EXPECT_EQ(find<Sprite>("trumpPicture")->pictureName().name, "trumps0.png");
}

TEST_F(Options, AnyStoredModeButSoloIsAPartnership) {
    // A value that is neither 0 nor 1. The switch is dark for 1 alone, as the table of controls
    // above shows.
    store().setInt("isSingleMode", 2);
    open("SettingsScene");
    EXPECT_TRUE(isLit("BT_DOUBLE_SINGLE"));
    EXPECT_TRUE(findText(localize("BT_DOUBLE")));
}

TEST_F(Options, AnyStoredSoundButZeroIsOn) {
    store().setInt("sound", 2);
    open("SettingsScene");
    EXPECT_TRUE(isLit("OPT_SOUND"));
    // The switch goes by on or off and not by the number: a tap on a stored 2 writes 0.
    work("OPT_SOUND");
    EXPECT_EQ(store().getInt("sound", -1), 0);
}

TEST_F(Options, WhizSwitchesNilOn) {
    // Nil is on at the start, so it's switched off first; otherwise choosing whiz would have
    // nothing to switch on.
    work("OPT_NIL_BID");
    work("OPT_BIDDING_MODE2");
    EXPECT_TRUE(isLit("OPT_NIL_BID"));
    EXPECT_EQ(store().getInt("nilbid"), 1);
}

TEST_F(Options, TheTrumpBoxCoversTheRowsBeneathItAndStaysOpenThroughATurn) {
    work("trumpButton");
    // This button lies beneath the open box. The tap has to be caught there, so the key, which
    // nothing has written yet, must still be missing.
    work("OPT_OVER_TRICK_POINTS1");
    EXPECT_FALSE(store().contains("overtrick"));
    rotate();
    // Can be tapped only if the box is still open after the turn.
    work("variant5");
    EXPECT_EQ(store().getInt("trumps"), 5);
    // Choosing a variant doesn't close the box, and as long as it is open the slider stays
    // disabled. The second tap on the trump button removes the box and enables the slider again.
    EXPECT_FALSE(find<Slider>("gameSpeedSlider")->isEnabled());

    work("trumpButton");
    EXPECT_FALSE(find("trumpBox"));
    EXPECT_TRUE(find<Slider>("gameSpeedSlider")->isEnabled());
}

TEST_F(Options, ADragOverASwitchScrollsAndChangesNothing) {
    const Vec2 start = screenBounds(*find("OPT_SOUND")).middle();
    // Starts right on the switch, so the same touch could be a tap or a scroll. Once it has moved,
    // it must scroll the list and leave the switch alone.
    drag(start, start + Vec2{0, 200});
    EXPECT_GT(find<ScrollView>("scrollView")->percent(), 5);
    EXPECT_TRUE(isLit("OPT_SOUND"));
    // Lets the list come to rest, so that the tap is aimed at a switch that no longer moves.
    settle();
    tap("OPT_SOUND");
    EXPECT_FALSE(isLit("OPT_SOUND"));
}

TEST_F(Options, TheNotificationSwitchCancelsAndArmsTheReminders) {
    java.forgetCalls();
    tap("NOTIFICATION");
    // Switching off cancels all five reminders and arms none. The later ones are numbered by their
    // hours: 24 stands for 86400 seconds and 168 for 604800.
    EXPECT_THAT(reminderCalls(), ElementsAre("-1", "-24", "-48", "-72", "-168"));

    store().setInt("time", 3500);
    // Ten minutes into the hour just under 3000 seconds are left. The prefix 1@299 accepts 2990 to
    // 2999, as the frames of the test itself take a little time as well. Each reminder is
    // cancelled before it is armed again, so none can be set twice.
    clock.shiftWall(600);
    java.forgetCalls();
    tap("NOTIFICATION");
    EXPECT_THAT(reminderCalls(), ElementsAre("-1", testing::StartsWith("1@299"), "-24", "24@86400", "-48", "48@172800",
                                             "-72", "72@259200", "-168", "168@604800"));

    // Switches off again, so that the tap after the clock has moved on is the one that arms. By
    // then the gift is overdue, and its reminder is left out.
    tap("NOTIFICATION");
    clock.shiftWall(3600);
    java.forgetCalls();
    tap("NOTIFICATION");
    EXPECT_THAT(reminderCalls(), testing::Not(testing::Contains(testing::StartsWith("1@"))));

    // A gift that falls due this very second arms no reminder of its own.
    tap("NOTIFICATION");
    bonusTimer.start();
    clock.shiftWall(3600);
    java.forgetCalls();
    tap("NOTIFICATION");
    EXPECT_THAT(reminderCalls(),
                ElementsAre("-1", "-24", "24@86400", "-48", "48@172800", "-72", "72@259200", "-168", "168@604800"));
}

TEST_F(Options, TheLastRowCanBeUsedInLandscape) {
    rotate();
    find<ScrollView>("scrollView")->jumpToPercent(100);
    // Checked before the slider is used: the lowest text must be fully on the screen when the list
    // is at its end.
    EXPECT_GT(screenBounds(*findText("Best performance")).bottom(), 0);
    slideToEnd("animationIntervalSlider", true);
    EXPECT_EQ(store().getFloat("animationInterval"), 60);
}

TEST_F(Options, TheBackButtonWorksWhileTheCarouselLiesUnderIt) {
    find<ScrollView>("scrollView")->jumpToPercent(7);
    // Makes sure that the carousel really lies under the button at this point of the list;
    // otherwise the tap would prove nothing.
    ASSERT_TRUE(find("carousel")->contains(screenBounds(*find("backButton")).middle()));
    tap("backButton");
    EXPECT_TRUE(waitFor("MainMenuScene"));
}

/// Where a node of the list stands: x = fraction of W + offset, y below the list's top in portrait, and in landscape
/// where that differs (every row from the settings header down rises by 210 there).
struct RowPlace {
    const char* what;
    // A function and not a name, because captions can be found only by their text. It's called
    // afresh for each screen size.
    std::function<Node*(const Options&)> find;
    float fx, dx;
    float depth;
    std::optional<float> landscapeDepth = {};
    // A width of zero leaves the size unchecked.
    Size size = {};
};

Node* byText(const Options& o, const char* key) {
    return o.findText(localize(key));
}

/// Captions, descriptions and the left end label at 35; controls at W - 80.
std::vector<RowPlace> optionRows() {
    // The name is copied into the inner function, which outlives this call. The keys below are
    // passed as pointers, which is fine for string literals.
    const auto named = [](std::string name) { return [name](const Options& o) { return o.find(name); }; };
    const auto text = [](const char* key) { return [key](const Options& o) { return byText(o, key); }; };
    const Size kControl{130, 50};
    // Some rows are found by the text of the choice in force, such as 4x, 0% or the description of
    // the standard bidding, so the table fits only a screen whose settings haven't been changed.
    std::vector<RowPlace> rows = {
        // clang-format off
        {"title",              text("PR_PROFILE"),           0.5f, 0,    60, 60},
        {"carousel",           named("carousel"),            0,    0,    260, 235},
        {"name caption",       text("OPT_PR_PNAME"),         0.5f, 0,    310, 100},
        {"name field",         named("nameField"),           0.5f, 0,    365, 155},
        {"settings header",    text("OPT_SETTINGS"),         0.5f, 0,    485},
        {"sound caption",      text("OPT_SOUND"),            0,    35,   575},
        {"sound",              named("OPT_SOUND"),           1,    -80,  575,  {}, kControl},
        {"notification",       named("NOTIFICATION"),        1,    -80,  650,  {}, kControl},
        {"play header",        text("OPT_GP_SET"),           0.5f, 0,    750},
        {"partnership",        named("BT_DOUBLE_SINGLE"),    1,    -80,  840,  {}, kControl},
        {"partnership text",   text("BT_DOUBLE"),            0,    35,   890},
        {"bidding caption",    text("OPT_BIDDING_MODE"),     0,    35,   975},
        {"standard",           named("OPT_BIDDING_MODE0"),   1,    -80,  975,  {}, kControl},
        {"mirror",             named("OPT_BIDDING_MODE1"),   1,    -80,  1030, {}, kControl},
        {"whiz",               named("OPT_BIDDING_MODE2"),   1,    -80,  1085, {}, kControl},
        {"bidding text",       text("OPT_BIDDING_MODE_DESC_STANDARD"), 0, 35, 1025},
        {"trumps caption",     text("OPT_DEFAULT_TRUMPS"),   0,    35,   1160},
        {"trump button",       named("trumpButton"),         1,    -120, 1195, {}, {220.9f, 110}},
        {"trump picture",      named("trumpPicture"),        1,    -140, 1191},
        {"nil bid",            named("OPT_NIL_BID"),         1,    -80,  1305, {}, kControl},
        {"blind nil caption",  text("OPT_BLIND_NIL_BID"),    0,    35,   1405},
        {"blind nil allowed",  named("OPT_BLIND_NIL_BID0"),  1,    -80,  1405, {}, kControl},
        {"blind nil off",      named("OPT_BLIND_NIL_BID1"),  1,    -80,  1460, {}, kControl},
        {"blind nil behind",   named("OPT_BLIND_NIL_BID2"),  1,    -80,  1515, {}, kControl},
        {"overtrick 1",        named("OPT_OVER_TRICK_POINTS0"), 1,  -80,  1605, {}, kControl},
        {"overtrick 0",        named("OPT_OVER_TRICK_POINTS1"), 1,  -80,  1660, {}, kControl},
        {"overtrick -1",       named("OPT_OVER_TRICK_POINTS2"), 1,  -80,  1715, {}, kControl},
        {"nil points caption", text("OPT_NIL_POINTS"),       0,    35,   1805},
        {"50 / 100",           named("OPT_NIL_POINTS0"),     1,    -80,  1805, {}, kControl},
        {"100 / 200",          named("OPT_NIL_POINTS1"),     1,    -80,  1860, {}, kControl},
        {"bags penalty",       named("OPT_BAGS_PENALTY"),    1,    -80,  1950, {}, kControl},
        {"bags penalty text",  text("OPT_BAGS_PENALTY_DESC"), 0,   35,   2000},
        {"default rules",      named("OPT_DEFAULT_RULES"),   1,    -105, 2085, {}, {180, 50}},
        {"speed caption",      text("OPT_GP_SPEED"),         0,    35,   2190},
        {"speed",              named("gameSpeedSlider"),     1,    -100, 2190, {}, {120, 35}},
        {"speed value",        [](const Options& o) { return o.findText("4x"); }, 1, -180, 2190},
        {"throw",              named("OPTION_THROW"),        1,    -80,  2265, {}, kControl},
        {"throw text",         text("THROW_DESC_TAP"),       0,    35,   2315},
        {"hint",               named("OPT_HINT"),            1,    -80,  2380, {}, kControl},
        {"hint text",          text("OPT_HINT_DESC"),        0,    35,   2430},
        {"animations",         named("OPT_ANIMATIONS"),      1,    -80,  2495, {}, kControl},
        {"animations text",    text("OPT_ANIMATIONS_DESC"),  0,    35,   2545},
        {"frame-rate caption", text("OPT_ANIM_INTERVAL_CAPTION"), 0, 35, 2620},
        {"frame-rate value",   [](const Options& o) { return o.findText("0%"); }, 1, -15, 2620},
        {"frame-rate low",     text("OPT_ANIM_INTERVAL_LOW"),  0,  35,   2710},
        {"frame-rate high",    text("OPT_ANIM_INTERVAL_HIGH"), 1,  -15,  2710},
        // clang-format on
    };
    return rows;
}

TEST_F(Options, LayOutEveryRowByTheOrientation) {
    for (const auto& [frame, screen] : kFramesAndScreens) {
        resize(frame);
        SCOPED_TRACE(sizeText(screen));
        ASSERT_EQ(visibleSize(), screen);
        const auto [w, h] = screen;
        const bool landscape = w > h;
        const ScrollView& list = *find<ScrollView>("scrollView");
        // Depths are counted down from here, because y grows upwards in the list: in portrait the
        // sound switch, 575 deep in a list 2775 high, stands at y = 2200.
        const float top = list.content().size().height;
        EXPECT_EQ(list.size(), screen);
        if (!landscape) {
            EXPECT_EQ(top, 2775);
        }

        for (const RowPlace& row : optionRows()) {
            const Node* node = row.find(*this);
            ASSERT_NE(node, nullptr) << row.what;
            const bool risen = landscape && !row.landscapeDepth;
            // The sound switch has no landscape depth of its own, so there it stands at 575 - 210
            // = 365. The title has one and stays at 60.
            const float depth = landscape && row.landscapeDepth ? *row.landscapeDepth : row.depth - (risen ? 210 : 0);
            // Goes by the row's label in the table: the two whose labels begin with name move from
            // the middle to 0.8 of the width in landscape. Renaming a label can therefore change
            // what is expected.
            const float fx = landscape && std::string_view(row.what).starts_with("name") ? 0.8f : row.fx;
            EXPECT_NEAR(node->position().x, fx * w + row.dx, 0.01) << row.what;
            EXPECT_NEAR(node->position().y, top - depth, 0.01) << row.what;
            if (row.size.width > 0) {
                EXPECT_NEAR(node->scaledSize().width, row.size.width, 0.01) << row.what;
                EXPECT_NEAR(node->scaledSize().height, row.size.height, 0.01) << row.what;
            }
        }
        // Added to the top in landscape, which lets the depths below be written as in portrait:
        // 2670 for the slider then means 2460 under the real top.
        const float rise = landscape ? 210 : 0;
        const Node* frameRate = find("animationIntervalSlider");
        EXPECT_EQ(frameRate->position(), Vec2(w / 2, top + rise - 2670));
        EXPECT_NEAR(frameRate->scaledSize().width, w - 100, 0.01);
        EXPECT_NEAR(frameRate->scaledSize().height, 20, 0.01);
        EXPECT_NEAR(find("trumpPicture")->scaledSize().height, 80, 0.01);
        const Node* nameBox = findPicture("name_box.png");
        EXPECT_EQ(nameBox->position(), find("nameField")->position());
        EXPECT_EQ(nameBox->scaledSize(), Size(300, 70));

        // Nine separators as wide as the screen but for 15 on either side.
        std::vector<float> separators;
        for (const Node* line : picturesNamed("satir_ayrac_ince.png")) {
            EXPECT_NEAR(line->position().x, w / 2, 0.01);
            EXPECT_NEAR(line->scaledSize().width, w - 30, 0.01);
            // Adding the rise back gives the portrait depth in either orientation, so one list of
            // nine numbers serves both.
            separators.push_back(top + rise - line->position().y);
        }
        // The pictures come in drawing order, while the expected depths are listed from top to
        // bottom.
        std::sort(separators.begin(), separators.end());
        EXPECT_THAT(separators, ElementsAre(925, 1120, 1260, 1355, 1550, 1750, 1895, 2035, 2135));

        const std::pair<const char*, float> descriptions[] = {{"BT_DOUBLE", 190},
                                                              {"OPT_BIDDING_MODE_DESC_STANDARD", 190},
                                                              {"OPT_BAGS_PENALTY_DESC", 70},
                                                              {"OPT_HINT_DESC", 70},
                                                              {"OPT_ANIMATIONS_DESC", 70},
                                                              {"THROW_DESC_TAP", 50}};
        // The width follows the screen: on one 540 wide the partnership text gets 350 and the hint
        // text 470, which decides where the lines break.
        for (const auto& [key, inset] : descriptions) EXPECT_EQ(byText(*this, key)->size().width, w - inset) << key;

        // Fixed over the list, whichever way it scrolls.
        EXPECT_EQ(find("backButton")->position(), Vec2(60, h - 60));
        EXPECT_EQ(find("backButton")->scaledSize(), Size(70, 70));
        const Node* background = findPicture("backgrounds/redbg.jpg");
        EXPECT_EQ(background->position(), screen.middle());
        EXPECT_EQ(background->scaledSize(), screen);
    }
}

TEST_F(Options, ReportTheOpeningStepsAroundTheScreensName) {
    java.forgetCalls();
    open("SettingsScene");
    std::vector<std::string> steps;
    for (const JavaCall& call : java.calls()) {
        const auto text = [&call](std::size_t i) { return std::get<std::string>(call.args.at(i)); };
        if (call.method == "logScreen") steps.push_back(text(0));
        // The method is compared first, because reading an argument as text throws when it holds
        // something else. The screen's own name comes through another method, and keeping both
        // kinds in one list shows that it falls between the first two steps.
        if (call.method == "logEvent" && text(0) == "SETTINGSSCENE_EVENT")
            steps.push_back(text(1) + " " + text(2) + " " + std::to_string(std::get<int>(call.args.at(3))));
    }
    EXPECT_THAT(steps, ElementsAre("SETTINGSSCENE_INIT SETTINGSCENE_INIT 0", "Settings Screen",
                                   "SETTINGSSCENE_CREATEUI SETTINGSCENE_CREATEUI 0",
                                   "SETTINGSSCENE_CREATEUI_ENDED SETTINGSCENE_CREATEUI_ENDED 0",
                                   "SETTINGSSCENE_INIT_ENDED SETTINGSCENE_INIT_ENDED 0"));
}

TEST_F(Options, EachDescriptionTellsTheChoiceInForce) {
    // The rows build on one another: the text that must go is the one the previous row for the
    // same control brought up, so their order can't be changed.
    const struct {
        const char* control;
        const char* shown;
        const char* gone;
    } steps[] = {
        {"BT_DOUBLE_SINGLE", "BT_SINGLE", "BT_DOUBLE"},
        {"BT_DOUBLE_SINGLE", "BT_DOUBLE", "BT_SINGLE"},
        {"OPT_BIDDING_MODE1", "OPT_BIDDING_MODE_DESC_MIRROR", "OPT_BIDDING_MODE_DESC_STANDARD"},
        {"OPT_BIDDING_MODE2", "OPT_BIDDING_MODE_DESC_WHIZ", "OPT_BIDDING_MODE_DESC_MIRROR"},
        {"OPT_BIDDING_MODE0", "OPT_BIDDING_MODE_DESC_STANDARD", "OPT_BIDDING_MODE_DESC_WHIZ"},
        {"OPTION_THROW", "THROW_DESC_DOUBLE_TAP", "THROW_DESC_TAP"},
        {"OPTION_THROW", "THROW_DESC_TAP", "THROW_DESC_DOUBLE_TAP"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        ASSERT_TRUE(findText(localize(step.gone)));
        work(step.control);
        EXPECT_TRUE(findText(localize(step.shown)));
        EXPECT_FALSE(findText(localize(step.gone)));
    }
}

// Rows 116 high, their middles at 698, 582, 466, 350, 234 and 118 in the box.
TEST_F(Options, TheTrumpBoxHangsUnderTheTrumpButton) {
    for (const bool landscape : {false, true}) {
        if (landscape) rotate();
        work("trumpButton");
        const Node* box = find("trumpBox");
        ASSERT_TRUE(box);
        const float w = visibleSize().width;
        // As a child of the content the box scrolls along with the button that it hangs from, and
        // its high z puts it over the rows of the list.
        EXPECT_EQ(box->parent(), &find<ScrollView>("scrollView")->content());
        EXPECT_EQ(box->z(), 1000);
        EXPECT_EQ(box->size(), Size(390, 766));
        EXPECT_EQ(box->position(), Vec2(w - 400, find("trumpButton")->position().y - 75 - 736));

        const Node* background = childrenWithPicture(*box, "combo_popup.png").at(0);
        EXPECT_EQ(background->position(), Vec2(210, 408));
        EXPECT_EQ(background->scaledSize(), Size(360, 736));
        const std::vector<Node*> separators = childrenWithPicture(*box, "combo_satir_ayrac.png");
        ASSERT_EQ(separators.size(), 5u);
        std::vector<const Node*> blanks;
        for (const Node* child : box->children()) {
            const auto* text = dynamic_cast<const Label*>(child);
            // The six rows of the box each have a label that holds a single space. Having no name
            // to go by, they are picked out by that text and compared in the order of the
            // children.
            if (text && text->text() == " ") blanks.push_back(child);
        }
        ASSERT_EQ(blanks.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const float y = 698 - 116 * i;
            const Node* mark = find(fmt::format("mark{}", i));
            EXPECT_EQ(mark->position(), Vec2(330, y));
            EXPECT_NEAR(mark->scaledSize().width, 42.5, 0.01);
            const Node* picture = find(fmt::format("variant{}", i));
            EXPECT_EQ(picture->position(), Vec2(150, y));
            EXPECT_NEAR(picture->scaledSize().height, 106, 0.01);
            EXPECT_EQ(blanks[i]->position(), Vec2(45, y));
            EXPECT_EQ(blanks[i]->anchor(), anchor::kLeft);
            EXPECT_EQ(blanks[i]->size().width, 330);
            if (i < 5) {
                // Halfway between two rows, 116 / 2 = 58 below the upper one: the first at 698 -
                // 58 = 640. Six rows have five such gaps, so the last row has no line beneath it.
                EXPECT_EQ(separators[i]->position(), Vec2(210, y - 58));
                EXPECT_NEAR(separators[i]->scaledSize().width, 300, 0.01);
            }
        }
        // Closes the box, so that the next pass opens it anew in the turned layout.
        work("trumpButton");
    }
}

TEST_F(Options, ChoosingATrumpVariantClicksEvenWhenItIsTheStoredOne) {
    work("trumpButton");
    // The second 3 is already stored and must still click and keep its mark. The box is opened
    // once before the loop, so it also has to stay open after each choice.
    for (const int variant : {3, 3, 0}) {
        sounds.clear();
        tap(fmt::format("variant{}", variant));
        EXPECT_EQ(sounds, std::vector<std::string>{"sounds/click.mp3"});
        EXPECT_EQ(store().getInt("trumps", -1), variant);
        EXPECT_TRUE(isLit(fmt::format("mark{}", variant)));
        EXPECT_EQ(find<Sprite>("trumpPicture")->pictureName().name, fmt::format("trumps{}.png", variant));
    }
}

TEST_F(Options, EveryControlClicksOnceAndTheSoundSwitchAgainOnceTheSoundIsOn) {
    const std::vector<std::string> click{"sounds/click.mp3"};
    for (const char* control : {"NOTIFICATION", "BT_DOUBLE_SINGLE", "OPT_BIDDING_MODE2", "OPT_NIL_BID",
                                "OPT_BLIND_NIL_BID1", "OPT_OVER_TRICK_POINTS1", "OPT_NIL_POINTS0", "OPT_BAGS_PENALTY",
                                "OPT_DEFAULT_RULES", "OPTION_THROW", "OPT_HINT", "OPT_ANIMATIONS"}) {
        scrollTo(control);
        // Emptied after the scrolling and right before the tap, so that only the tap's own sounds
        // are compared.
        sounds.clear();
        tap(control);
        EXPECT_EQ(sounds, click) << control;
    }

    // Of the two clicks around the change, only the one made while the sound is on is heard.
    for (const bool on : {false, true}) {
        scrollTo("OPT_SOUND");
        sounds.clear();
        tap("OPT_SOUND");
        EXPECT_EQ(isLit("OPT_SOUND"), on);
        EXPECT_EQ(sounds, click) << (on ? "switched on" : "switched off");
    }

    // A slider clicks for the steps that it takes, and not at all while it stays on its step.
    for (const auto& [slider, steps, shown] :
         {std::tuple{"gameSpeedSlider", 3, "1x"}, {"animationIntervalSlider", 15, "100%"}}) {
        // The number of steps also tells the sliders apart: the frame rate goes from 30 to 60 in
        // 15 steps of 2 and is dragged right, the speed is dragged left.
        const bool right = steps == 15;
        sounds.clear();
        slideToEnd(slider, right);
        EXPECT_TRUE(findText(shown)) << slider;
        EXPECT_FALSE(sounds.empty()) << slider;
        // An upper bound and not an exact number, since one movement of the drag can pass several
        // steps at once.
        EXPECT_LE(std::ssize(sounds), steps) << slider;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), click[0]), std::ssize(sounds)) << slider;

        const Rect bounds = screenBounds(*find(slider));
        // One point inside the slider's end, so that the second drag still takes hold of it. The
        // value is already at its limit there, and pulling further out can't change the step.
        const float end = right ? bounds.right() - 1 : bounds.left() + 1;
        sounds.clear();
        drag({end, bounds.middle().y}, {right ? visibleSize().width : 0, bounds.middle().y});
        EXPECT_TRUE(sounds.empty()) << slider;
    }
}

// The per cent rise by 6 a step up to 60, and by 8 above.
TEST_F(Options, TheFrameRateReadsAsAShareOfTheWayFromThirtyToSixty) {
    // 44 is seven steps of 2 above 30 and reads 7 * 6 = 42%. 58 is four steps above 50 and reads
    // 60 + 4 * 8 = 92%.
    for (const auto& [rate, shown] : {std::pair{30.0f, "0%"},
                                      {32.0f, "6%"},
                                      {44.0f, "42%"},
                                      {50.0f, "60%"},
                                      {52.0f, "68%"},
                                      {58.0f, "92%"},
                                      {60.0f, "100%"}}) {
        // Written before the screen is opened, because the text is made from the stored rate at
        // that moment.
        settings().animationInterval.set(rate);
        open("SettingsScene");
        EXPECT_TRUE(findText(shown)) << rate;
    }
}

TEST_F(Options, ATouchOnTheTrumpBoxBetweenItsRowsReachesNothingBeneath) {
    work("trumpButton");
    const Node* box = find("trumpBox");
    ASSERT_TRUE(box);
    const Node* background = childrenWithPicture(*box, "combo_popup.png").at(0);
    std::vector<const Node*> rows;
    for (const Node* child : box->children()) {
        const auto* picture = dynamic_cast<const Sprite*>(child);
        const std::string name = picture ? picture->pictureName().name : "";
        if (child != background && name != "combo_satir_ayrac.png") rows.push_back(child);
    }
    // Six rows of three nodes each: the mark, the picture and the blank label. The background and
    // the separators don't count, as a touch on them chooses nothing.
    ASSERT_EQ(rows.size(), 18u);
    const auto onARow = [&](Vec2 point) {
        return std::ranges::any_of(rows, [&](const Node* row) { return screenBounds(*row).contains(point); });
    };

    int tried = 0;
    for (const char* control : {"OPT_NIL_BID", "OPT_BLIND_NIL_BID0", "OPT_BLIND_NIL_BID1", "OPT_BLIND_NIL_BID2",
                                "OPT_OVER_TRICK_POINTS0", "OPT_OVER_TRICK_POINTS1", "OPT_OVER_TRICK_POINTS2"}) {
        const Rect bounds = screenBounds(*find(control));
        // Climbs through the control in steps of 4 points, 2 in from its edges, to the first point
        // that is on the box but on none of its rows. One such point per control is tapped, and a
        // control that has none is passed over.
        for (float y = bounds.bottom() + 2; y < bounds.top() - 2; y += 4) {
            const Vec2 point{bounds.middle().x, y};
            if (!screenBounds(*background).contains(point) || onARow(point)) continue;
            const auto before = store().contents();
            sounds.clear();
            tap(point);
            EXPECT_EQ(store().contents(), before) << control;
            EXPECT_TRUE(sounds.empty()) << control;
            ++tried;
            break;
        }
    }
    // Guards against a test that passes without a tap: at least three of the seven controls must
    // have offered a point.
    EXPECT_GE(tried, 3);
    EXPECT_TRUE(find("trumpBox"));
}

TEST(OptionsWithoutHints, TheLastRowsMoveUpByTheHintRow) {
    Harness game;
    // Has to be stored before the game starts, which is why this test can't use the fixture, whose
    // SetUp stores 1.
    store().setInt("hintmode", 2);
    game.startAsRegular();
    game.open("SettingsScene");
    EXPECT_FALSE(game.find("OPT_HINT"));
    for (const bool landscape : {false, true}) {
        if (landscape) game.rotate();
        const float top = game.find<ScrollView>("scrollView")->content().size().height + (landscape ? 210 : 0);
        if (!landscape) {
            // 2775 less the 115 of the missing hint row. The rows beneath it move up by the same
            // amount, the animations from 2495 to 2380 for instance, while the throw row above it
            // stays at 2265.
            EXPECT_EQ(top, 2660);
        }
        EXPECT_EQ(game.find("OPT_ANIMATIONS")->position().y, top - 2380);
        EXPECT_EQ(game.findText(localize("OPT_ANIM_INTERVAL_CAPTION"))->position().y, top - 2505);
        EXPECT_EQ(game.find("animationIntervalSlider")->position().y, top - 2555);
        EXPECT_EQ(game.findText(localize("OPT_ANIM_INTERVAL_LOW"))->position().y, top - 2595);
        EXPECT_EQ(game.find("OPTION_THROW")->position().y, top - 2265);
    }
}

TEST(OptionsInTurkish, TheNilPointsCaptionStandsLowerThanItsButtons) {
    Harness game({.language = "tr"});
    game.startAsRegular();
    game.open("SettingsScene");
    const float top = game.find<ScrollView>("scrollView")->content().size().height;
    // Turkish puts this one caption 15 lower, at 1820 instead of 1805. Its buttons stay where they
    // are, and so does the caption for overtricks.
    EXPECT_EQ(game.findText(localize("OPT_NIL_POINTS"))->position().y, top - 1820);
    EXPECT_EQ(game.find("OPT_NIL_POINTS0")->position().y, top - 1805);
    EXPECT_EQ(game.findText(localize("OPT_OVER_TRICK_POINTS"))->position().y, top - 1605);
}

}  // namespace
}  // namespace spades::test
