#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "support/game/harness.h"
#include "views/option_controls.h"

namespace spades::test {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Options : testing::Test, Harness {
    void SetUp() override {
        store().setInt("hintmode", 1);
        startAsRegular();
        open("SettingsScene");
    }

    void work(std::string_view control) {
        scrollTo(control);
        tap(control);
    }

    void slideToEnd(std::string_view slider, bool right) {
        scrollTo(slider);
        const Vec2 middle = screenBounds(*find(slider)).middle();
        drag(middle, {right ? visibleSize().width : 0, middle.y});
    }

    bool isLit(std::string_view control) const {
        const std::string& picture = find<Sprite>(control)->pictureName().name;
        return picture == "option_on.png" || picture == "statistics_button_active.png" ||
               picture == "combo_selected.png";
    }

    /// "-24" for a cancelled reminder, "24@86400" for an armed one.
    std::vector<std::string> reminderCalls() const {
        std::vector<std::string> lines;
        for (const JavaCall& call : java.calls()) {
            const auto number = [&](int i) { return std::to_string(std::get<int>(call.args.at(i))); };
            if (call.method == "cancelLocalNotification") lines.push_back("-" + number(0));
            if (call.method == "showLocalNotification") lines.push_back(number(2) + "@" + number(1));
        }
        return lines;
    }
};

TEST_F(Options, EachControlStoresItsKeyAndShowsItAfterARestart) {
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
        EXPECT_NE(isLit(c.control), c.lit) << c.control;
        work(c.control);
        EXPECT_EQ(isLit(c.control), c.lit) << c.control;
    }
    slideToEnd("gameSpeedSlider", false);
    slideToEnd("animationIntervalSlider", true);
    EXPECT_FLOAT_EQ(stage().frameInterval(), 1 / 60.0f);

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "on the next visit");
        if (restarted) Harness::restart();
        open("SettingsScene");
        for (const auto& c : cases) {
            EXPECT_EQ(store().getInt(c.key, 99), c.value) << c.key;
            EXPECT_EQ(isLit(c.control), c.lit) << c.control;
        }
        EXPECT_EQ(store().getInt("blindnilpoint"), 100);
        EXPECT_EQ(store().getInt("game_speed"), 3);
        EXPECT_TRUE(findText("1x") && findText("100%"));
        EXPECT_FLOAT_EQ(stage().frameInterval(), 1 / 60.0f);
    }
}

TEST_F(Options, DefaultRulesResetsTheRulesAndNothingElse) {
    for (const char* control :
         {"OPT_SOUND", "BT_DOUBLE_SINGLE", "OPTION_THROW", "OPT_BIDDING_MODE1", "OPT_NIL_BID", "OPT_BLIND_NIL_BID1",
          "OPT_OVER_TRICK_POINTS1", "OPT_NIL_POINTS0", "OPT_BAGS_PENALTY", "trumpButton", "variant4"}) {
        work(control);
    }
    ASSERT_TRUE(isLit("mark4"));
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
    EXPECT_TRUE(isLit("mark0") && !isLit("mark4"));
    EXPECT_TRUE(isLit("OPT_NIL_BID") && isLit("OPT_NIL_POINTS1") && !isLit("OPT_NIL_POINTS0"));
    EXPECT_EQ(find<Sprite>("trumpPicture")->pictureName().name, "trumps0.png");
}

TEST_F(Options, WhizSwitchesNilOn) {
    work("OPT_NIL_BID");
    work("OPT_BIDDING_MODE2");
    EXPECT_TRUE(isLit("OPT_NIL_BID"));
    EXPECT_EQ(store().getInt("nilbid"), 1);
}

TEST_F(Options, TheTrumpBoxCoversTheRowsBeneathItAndStaysOpenThroughATurn) {
    work("trumpButton");
    work("OPT_OVER_TRICK_POINTS1");
    EXPECT_FALSE(store().contains("overtrick"));
    rotate();
    work("variant5");
    EXPECT_EQ(store().getInt("trumps"), 5);
    EXPECT_FALSE(find<Slider>("gameSpeedSlider")->isEnabled());

    work("trumpButton");
    EXPECT_FALSE(find("trumpBox"));
    EXPECT_TRUE(find<Slider>("gameSpeedSlider")->isEnabled());
}

TEST_F(Options, ADragOverASwitchScrollsAndChangesNothing) {
    const Vec2 start = screenBounds(*find("OPT_SOUND")).middle();
    drag(start, start + Vec2{0, 200});
    EXPECT_GT(find<ScrollView>("scrollView")->percent(), 5);
    EXPECT_TRUE(isLit("OPT_SOUND"));
    settle();
    tap("OPT_SOUND");
    EXPECT_FALSE(isLit("OPT_SOUND"));
}

TEST_F(Options, TheNotificationSwitchCancelsAndArmsTheReminders) {
    java.forgetCalls();
    tap("NOTIFICATION");
    EXPECT_THAT(reminderCalls(), ElementsAre("-1", "-24", "-48", "-72", "-168"));

    store().setInt("time", 3500);
    clock.shiftWall(600);
    java.forgetCalls();
    tap("NOTIFICATION");
    EXPECT_THAT(reminderCalls(), ElementsAre("-1", testing::StartsWith("1@299"), "-24", "24@86400", "-48", "48@172800",
                                             "-72", "72@259200", "-168", "168@604800"));

    tap("NOTIFICATION");
    clock.shiftWall(3600);
    java.forgetCalls();
    tap("NOTIFICATION");
    EXPECT_THAT(reminderCalls(), testing::Not(testing::Contains(testing::StartsWith("1@"))));
}

TEST_F(Options, TheLastRowCanBeUsedInLandscape) {
    rotate();
    find<ScrollView>("scrollView")->jumpToPercent(100);
    EXPECT_GT(screenBounds(*findText("Best performance")).bottom(), 0);
    slideToEnd("animationIntervalSlider", true);
    EXPECT_EQ(store().getFloat("animationInterval"), 60);
}

TEST_F(Options, TheBackButtonWorksWhileTheCarouselLiesUnderIt) {
    find<ScrollView>("scrollView")->jumpToPercent(7);
    ASSERT_TRUE(find("carousel")->contains(screenBounds(*find("backButton")).middle()));
    tap("backButton");
    EXPECT_TRUE(waitFor("MainMenuScene"));
}

}  // namespace
}  // namespace spades::test
