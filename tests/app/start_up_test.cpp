#include <gmock/gmock.h>

#include <set>

#include "engine/render/image_file.h"
#include "engine/render/picture_cache.h"
#include "services/core/file_storage.h"
#include "support/game/harness.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(StartUp, TheFrameDecidesDesignSizeResourcesAndContentScale) {
    const struct {
        Size frame;
        Size design;
        const char* folder;
        float contentScale;
    } cases[] = {
        {{540, 960}, {540, 960}, "res/1x/", 1},
        {{1080, 1920}, {540, 960}, "res/3x/", 2},
        {{1920, 1080}, {960, 540}, "res/2x/", 0.84375f},
        {{720, 1280}, {540, 960}, "res/2x/", 1.5f},
        {{810, 1440}, {540, 960}, "res/2x/", 1.5f},
        {{1080, 2340}, {540, 1170}, "res/3x/", 2},
        {{2340, 1080}, {1170, 540}, "res/2x/", 810 / 1170.0f},
        {{2560, 1600}, {960, 600}, "res/3x/", 1.125f},
        {{480, 800}, {576, 960}, "res/1x/", 0.9375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        Harness game({.frameSize = c.frame});
        game.launch();
        EXPECT_EQ(viewport().visibleArea(), (Rect{{}, c.design}));

        game.rotate(false);
        EXPECT_EQ(visibleSize(), Size(c.design.height, c.design.width));
        EXPECT_EQ(platform().files.searchPaths().front(), c.folder);
        EXPECT_FLOAT_EQ(viewport().contentScale(), c.contentScale);
    }
}

TEST(StartUp, AFileThatHoldsNoWholeMatchIsResetOnTheWayToTheMenu) {
    const std::string padding(120, ' ');
    for (const std::string& text : {std::string(R"({"endendend202":1})"), R"({"fp":1})" + padding,
                                    R"(["endendend202"])" + padding, R"({"endendend202":1)" + padding}) {
        Harness game;
        ASSERT_TRUE(savedGameFile::write(text));
        game.startAsRegular();
        EXPECT_EQ(game.screenName(), "MainMenuScene") << text;
        EXPECT_EQ(savedGameFile::read(), "{}");
        EXPECT_EQ(game.eventCount("GAME_STARTED"), 0) << text;
    }
}

TEST(StartUp, TheBackgroundForgetsASavedMatchOnTheMenuButNotOnTheSplash) {
    Harness game;
    ASSERT_TRUE(savedGameFile::write("a match"));
    game.launch();
    game.background();
    EXPECT_EQ(savedGameFile::read(), "a match");

    game.foreground();
    ASSERT_TRUE(game.waitFor("MainMenuScene"));
    ASSERT_TRUE(savedGameFile::write("a stale match"));
    game.background();
    EXPECT_EQ(savedGameFile::read(), "{}");
}

TEST(StartUp, TheReturnRemindersAreArmedAnewOnlyWhileWanted) {
    for (const bool wanted : {true, false}) {
        Harness game;
        store().setBool("notification", wanted);
        game.startAsRegular();
        EXPECT_EQ(game.java.calls("cancelLocalNotification").size(), 4);
        EXPECT_EQ(game.java.calls("showLocalNotification").size(), wanted ? 4 : 0);
    }
}

// The first session is the first process: a host may run the game again in it once the back key has closed it.
TEST(StartUp, TheFirstSessionLastsAsLongAsTheProcess) {
    Harness game;
    const auto sessionsTold = [&] {
        std::set<int> sessions;
        for (const JavaCall& event : game.java.calls("logEvent")) sessions.insert(std::get<int>(event.args.at(4)));
        game.java.forgetCalls();
        return sessions;
    };
    game.start();
    EXPECT_THAT(sessionsTold(), testing::ElementsAre(1));
    game.pressBack();
    game.pressBack();
    ASSERT_TRUE(stage().wantsToQuit());
    EXPECT_THAT(sessionsTold(), testing::ElementsAre(1));

    game.startInTheSameProcess();
    EXPECT_THAT(sessionsTold(), testing::ElementsAre(1)) << "a second run of the first process";
    game.kill();
    game.start();
    EXPECT_THAT(sessionsTold(), testing::ElementsAre(0)) << "a later process";
}

/// Whether the pixels of a picture that nothing has drawn yet are decoded, or on their way.
bool isDecodedAhead(const PictureName& name) {
    return dynamic_cast<ImageFile&>(*pictures().find(name)->texture).isDecodingAhead();
}

TEST(StartUp, WhileTheLogoShowsTheLargestPicturesOfTheNextScreenAreDecoded) {
    Harness game;
    store().setInt("selectedroom", 4);
    store().setInt("face", 3);
    game.startOn("GameSceneTavrin");
    ASSERT_TRUE(TablePlayer(game).playUntil(TablePlayer::Prompt::card));
    game.background();
    game.kill();
    for (const bool resuming : {true, false}) {
        game.launch();
        (void)game.screenshot();
        ASSERT_TRUE(game.waitFor(resuming ? "GameSceneTavrin" : "MainMenuScene"));
        EXPECT_EQ(isDecodedAhead(frame("button.png")), true) << "the common sheet";
        EXPECT_EQ(isDecodedAhead(frame("popup_sm.png")), false) << "a picture of its own waits until it is drawn";
        if (resuming) {
            for (const char* name : {"backgrounds/roombg5.jpg", "backgrounds/redbg.jpg"}) {
                EXPECT_TRUE(isDecodedAhead(file(name))) << name;
            }
            EXPECT_TRUE(isDecodedAhead(frame("under_panel.png"))) << "the table's sheet";
            EXPECT_TRUE(isDecodedAhead(frame("card_line.png"))) << "the chosen card faces";
        } else {
            EXPECT_TRUE(isDecodedAhead(file("backgrounds/mainmenubg.jpg")));
            EXPECT_TRUE(isDecodedAhead(frame("select_table.png"))) << "the menu's sheet";
            EXPECT_FALSE(isDecodedAhead(file("backgrounds/redbg.jpg")));
        }
        game.kill();
    }
}

}  // namespace
}  // namespace spades::test
