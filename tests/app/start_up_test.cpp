/*
 * Launches the game with prepared frames, stored settings and saved-match files, and checks which
 * screen comes up, what is reported and what is left on disk. The storage is written before the
 * launch, because the start acts on it. A match made by savedMatch travels to another harness as
 * text, while kill and start within one harness keep its files, so that one process finds what the
 * last one saved. File stamps tell a file left alone from one written again with the same bytes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/render/image_file.h"
#include "engine/render/picture_cache.h"
#include "engine/scene/sprite.h"
#include "services/core/file_storage.h"
#include "services/sheets.h"
#include "support/core/unreadable_file.h"
#include "support/game/app_ends.h"
#include "support/game/harness.h"
#include "support/game/placement.h"
#include "support/game/reminders.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace engine;

// The design size is the smallest of the frame's shape that covers 540 by 960, in either
// orientation: 480 by 800 becomes 576 by 960. The content scale is a width that goes with the
// folder, 540 for 1x, 810 for 2x and 1080 for 3x, divided by the design width: 1920 by 1080 gives
// 810 / 960 = 0.84375.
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

        // The folder and the scale are checked after the turn, which may swap the sides of the
        // visible size but must not choose resources anew.
        game.rotate(false);
        EXPECT_EQ(visibleSize(), Size(c.design.height, c.design.width));
        EXPECT_THAT(platform().files.searchPaths(),
                    testing::ElementsAre(c.folder, "res/", "res/backgrounds/", "res/maca_kizi/", "res/maca/",
                                         "res/new/", "res/new/v1/", "res/youwin/", "res/youlose/"));
        EXPECT_FLOAT_EQ(viewport().contentScale(), c.contentScale);
    }
}

TEST(StartUp, AFileThatHoldsNoWholeMatchIsResetOnTheWayToTheMenu) {
    const std::string padding(120, ' ');
    // Each text fails for a reason of its own: the first is only 18 bytes long, the second lacks
    // the marker, the third is an array and the fourth is never closed. The padding takes the last
    // three past a hundred bytes, so that their length is not what rules them out.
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

TEST(StartUp, ResumesOnlyATextOfMoreThanAHundredBytesThatIsAnObjectWithTheEndMarker) {
    // `{"endendend202":1` and `}`, padded with blanks to the length.
    const auto document = [](std::size_t length, const std::string& members = R"("endendend202":1)") {
        // The 2 stands for the braces: a length of 100 with the 16 bytes of the default member
        // leaves 82 blanks. The length must be at least the members' size plus 2, or the unsigned
        // subtraction wraps round.
        return "{" + members + std::string(length - members.size() - 2, ' ') + "}";
    };
    // The rows of 100 and 101 bytes pin the limit from both sides. The array in the last row also
    // has 17 + 83 + 1 = 101 bytes, so its kind alone rules it out.
    const struct {
        std::string text;
        bool resumed;
    } cases[] = {
        {document(100), false},
        {document(101), true},
        {document(101, R"("endendend202":"anything")"), true},
        {document(101, R"("endendend202":1,"more":[])"), true},
        {document(101, R"("endendend20":1)"), false},
        {R"(["endendend202",1)" + std::string(83, ' ') + "]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Harness game;
        ASSERT_TRUE(savedGameFile::write(c.text));
        game.startAsRegular();
        // A document that holds no match sends the table back to the menu.
        ASSERT_TRUE(game.waitFor("MainMenuScene"));
        // Both kinds of row end on the menu with a reset file, so only this event tells an attempt
        // to resume from a text that was turned down at the start.
        EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME"), c.resumed ? 1 : 0);
        EXPECT_EQ(savedGameFile::read(), "{}");
    }
}

/// A saved match, as a background at the bidding leaves it. It takes a run of its own: make it before the harness.
std::string savedMatch() {
    Harness game;
    game.startOn("GameSceneTavrin");
    // Throws because a fatal gtest assertion can only be used in a function that returns void.
    if (!TablePlayer(game).playUntil(TablePlayer::Prompt::bid)) throw std::runtime_error("no bid was asked for");
    // Going to the background is what writes the match, so it has to come before the read.
    game.background();
    return savedGameFile::read();
}

std::string savedPath() {
    return FileOperation::pathOf(savedGameFile::kName);
}

/// What stands at a path on the disk, and when it was last written: a file written anew, as the game writes one by
/// renaming a draft over it, is another. Nothing for nothing at all.
std::optional<std::tuple<dev_t, ino_t, off_t, std::int64_t>> stampOf(const std::string& path) {
    struct stat facts {};
    // lstat looks at the link itself, so a link to nowhere has a stamp of its own and does not
    // pass for an empty path.
    if (lstat(path.c_str(), &facts) != 0) return std::nullopt;
    // The seconds are widened to 64 bits before they are multiplied. The result fits: about 1.7
    // billion seconds make 1.7e18 nanoseconds, against a limit of 9.2e18.
    return std::tuple(facts.st_dev, facts.st_ino, facts.st_size,
                      std::int64_t{facts.st_mtim.tv_sec} * 1'000'000'000 + facts.st_mtim.tv_nsec);
}

TEST(StartUp, EveryFileThatHoldsNoMatchLeadsToTheMenuAndOnlyAMatchCutShortIsRefusedInOneLine) {
    const std::string whole = savedMatch();
    ASSERT_THAT(whole, testing::HasSubstr("endendend202"));
    // Only prepares the write. The closure owns its text and runs inside the loop, once the
    // harness of its row exists.
    const auto withText = [](std::string text) {
        return [text = std::move(text)] { ASSERT_TRUE(savedGameFile::write(text)); };
    };
    /// What is at the path after the start.
    enum class Left { theSameFile, aNewFile, noFile };
    const struct {
        const char* what;
        std::function<void()> make;
        bool refused;
        Left left;
    } cases[] = {
        {"an empty file", withText(""), true, Left::aNewFile},
        {"half a file", withText(whole.substr(0, whole.size() / 2)), true, Left::aNewFile},
        {"the last byte missing", withText(whole.substr(0, whole.size() - 1)), true, Left::aNewFile},
        {"no file", [] {}, false, Left::aNewFile},
        // Not written again: a start need not sync the disk.
        {"no match", withText("{}"), false, Left::theSameFile},
        {"a link to nowhere", [] { std::filesystem::create_symlink("nowhere", savedPath()); }, false, Left::aNewFile},
        // It cannot be put in the way of a folder, and the empty folder goes.
        {"an empty folder", [] { std::filesystem::create_directory(savedPath()); }, false, Left::noFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness game;
        ASSERT_NO_FATAL_FAILURE(c.make());
        // Taken between the making of the file and the start. For a row without a file it is
        // empty, so whatever the start writes there counts as new.
        const auto before = stampOf(savedPath());
        game.startAsRegular();
        EXPECT_EQ(game.screenName(), "MainMenuScene");
        if (c.left != Left::noFile) {
            EXPECT_EQ(savedGameFile::readIfAny().bytes, "{}");
            // symlink_status does not follow links, so a link left in place would fail here even
            // if it now led to a proper file.
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(savedPath())));
            // Checks both directions: an untouched file must keep its stamp, and a replaced one
            // must not, even though both hold the same two bytes.
            EXPECT_EQ(stampOf(savedPath()) == before, c.left == Left::theSameFile);
        } else {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(savedPath())));
        }
        const auto refusal = testing::HasSubstr("The saved match is refused: it is not a whole document");
        if (c.refused) {
            EXPECT_THAT(game.logLines, testing::Contains(refusal).Times(1));
        } else {
            // Looks for the shorter phrase, so that any remark about the saved match fails the
            // row, not just the refusal.
            EXPECT_THAT(game.logLines, testing::Not(testing::Contains(testing::HasSubstr("saved match"))));
        }
    }
}

// It may yet hold a match. No start and no way out of the app writes over it or removes it, each start says so in one
// line, and once the file can be read again the next start resumes the match.
TEST(StartUp, ASavedMatchThatCannotBeReadIsLeftAsItIsUntilItCanBeResumed) {
    const std::string match = savedMatch();
    for (const AppEnd& end : kEveryAppEnd) {
        SCOPED_TRACE(end.name);
        Harness game;
        ASSERT_TRUE(savedGameFile::write(match));
        // Read through the engine and kept apart from the stamp: the stamp can be compared while
        // the file is unreadable, the bytes only before and after.
        const std::string bytes = engine::readWholeFile(savedPath()).value();
        const auto stamp = stampOf(savedPath());
        const std::string line =
            fmt::format("The saved match in {} cannot be read (Permission denied): it is left as it is.", savedPath());
        // Ends by clearing the log, so each call counts only the lines written since the one
        // before it.
        const auto expectLeft = [&](const char* when, int lines) {
            SCOPED_TRACE(when);
            EXPECT_EQ(game.screenName(), "MainMenuScene");
            EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME"), 0);
            EXPECT_EQ(stampOf(savedPath()), stamp);
            EXPECT_THAT(game.logLines, testing::Contains(line).Times(lines));
            // The broad phrase must occur as often as the exact line, which leaves no room for a
            // second remark in other words.
            EXPECT_THAT(game.logLines, testing::Contains(testing::HasSubstr("saved match")).Times(lines));
            game.logLines.clear();
        };
        {
            // The file becomes readable again when this object goes out of scope. The kill
            // therefore stands inside the block, so that even the end of the process meets the
            // unreadable file, and the start that resumes stands after it.
            const UnreadableFile unreadable(savedPath());
            game.startAsRegular();
            expectLeft("at the start", 1);
            end.endAndStart(game);
            expectLeft("after the end and the next start", 1);
            game.pressBack();
            ASSERT_TRUE(stage().wantsToQuit());
            expectLeft("at the back key's exit", 0);
            game.kill();
        }
        EXPECT_EQ(engine::readWholeFile(savedPath()), bytes);
        game.start();
        EXPECT_EQ(game.screenName(), "GameSceneTavrin");
        EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME"), 1);
        EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME_ENDED"), 1);
    }
}

/// Starts on the match in a file that cannot be read, and makes it readable again once the menu shows.
void startOnAMatchThatCannotBeRead(Harness& game, const std::string& match) {
    ASSERT_TRUE(savedGameFile::write(match));
    // Lasts until the function returns. The caller then has a running game whose start passed the
    // file over, although the file itself can be read again.
    const UnreadableFile unreadable(savedPath());
    game.startAsRegular();
}

// The file that the start left is spared for as long as it stays, even once it reads again; a match that the game saved
// in the same run is forgotten as always, even once it no longer reads.
TEST(StartUp, ResetsSpareTheFileThatTheStartLeftAndNoOther) {
    const std::string match = savedMatch();
    {
        Harness game;
        ASSERT_NO_FATAL_FAILURE(startOnAMatchThatCannotBeRead(game, match));
        // The restart ends the first run before it starts the second, so the match can be resumed
        // only if that end spared the file.
        game.restart();
        EXPECT_EQ(game.screenName(), "GameSceneTavrin") << "the file that reads again meanwhile";
        EXPECT_EQ(savedGameFile::read(), "{}") << "the match resumed, which no longer needs sparing";
    }
    {
        Harness game;
        ASSERT_NO_FATAL_FAILURE(startOnAMatchThatCannotBeRead(game, match));
        // Opening a table and going to the background makes the game save a match of its own over
        // the file that the start had left.
        game.open("GameSceneTavrin");
        game.background();
        {
            // From here the file cannot be read, just as at the start, but this time it holds a
            // match that this run wrote. Being unreadable must not be enough to spare it.
            const UnreadableFile unreadable(savedPath());
            game.foreground();
            TablePlayer(game).table()->exitGame();
            ASSERT_TRUE(game.waitFor("MainMenuScene"));
        }
        EXPECT_EQ(savedGameFile::read(), "{}") << "the match given up";
        // A start that ends on the menu confirms that nothing was left to resume.
        game.restart();
        EXPECT_EQ(game.screenName(), "MainMenuScene");
    }
}

// The start leaves the file alone, and the match that the player then plays is saved as always.
TEST(StartUp, AMatchPlayedWhileTheSavedOneCannotBeReadIsSavedInItsPlace) {
    const std::string older = savedMatch();
    Harness game;
    ASSERT_TRUE(savedGameFile::write(older));
    {
        const UnreadableFile unreadable(savedPath());
        game.startAsRegular();
        game.open("GameSceneTavrin");
        // The older match was saved at the bid prompt. Playing on to the card prompt puts the new
        // one at a later point, and the two texts are compared below.
        ASSERT_TRUE(TablePlayer(game).playUntil(TablePlayer::Prompt::card));
        game.background();
        // Killed before the file is made readable, so the new match must have been saved in spite
        // of the old file's state.
        game.kill();
    }
    const std::string newer = savedGameFile::read();
    EXPECT_THAT(newer, testing::HasSubstr("endendend202"));
    EXPECT_NE(newer, older);
    game.start();
    EXPECT_EQ(game.screenName(), "GameSceneTavrin");
}

TEST(StartUp, DrawsAtTheStoredFrameRate) {
    // Despite its key, the stored number is a rate: 45 has to give frames of 1/45 second. With
    // nothing stored, the rate is 30.
    const std::pair<std::optional<float>, float> cases[] = {{std::nullopt, 30}, {60, 60}, {45, 45}};
    for (const auto& [stored, rate] : cases) {
        Harness game;
        if (stored) store().setFloat("animationInterval", *stored);
        game.launch();
        EXPECT_FLOAT_EQ(stage().frameInterval(), 1 / rate) << rate;
    }
}

TEST(StartUp, TheBackgroundForgetsASavedMatchOnTheMenuButNotOnTheSplash) {
    Harness game;
    ASSERT_TRUE(savedGameFile::write("a match"));
    // launch stays on the splash, whereas start and startAsRegular go on to the first screen after
    // it.
    game.launch();
    game.background();
    EXPECT_EQ(savedGameFile::read(), "a match");

    game.foreground();
    ASSERT_TRUE(game.waitFor("MainMenuScene"));
    // A new text is needed because the way to the menu resets a file that holds no match. The
    // reset checked below can then only come from the second background.
    ASSERT_TRUE(savedGameFile::write("a stale match"));
    game.background();
    EXPECT_EQ(savedGameFile::read(), "{}");
}

TEST(StartUp, TheBackgroundHoldsTheSoundAndBothWaysAreReported) {
    Harness game;
    game.startAsRegular();
    game.background();
    EXPECT_TRUE(audio().isPaused());
    EXPECT_EQ(game.java.lastEvent("APPLICATION_DIDENTERBACKGROUND"), "APPLICATION_EVENT  0");
    EXPECT_EQ(game.java.lastEvent("APPLICATION_WILLENTERFOREGROUND"), "");
    game.foreground();
    EXPECT_FALSE(audio().isPaused());
    EXPECT_EQ(game.java.lastEvent("APPLICATION_WILLENTERFOREGROUND"), "APPLICATION_EVENT  0");
}

TEST(StartUp, ATurnLaysTheVisibleScreenOutAgainButTheOpeningTableOnlyASecondLater) {
    Harness game;
    game.startAsRegular();
    game.rotate(false);
    EXPECT_FALSE(game.screen().hasTimer("applicationHasNewRotation"));

    Operations::ImageFileAdd("game-1.plist");
    game.navigator().openTable();
    // One step shows the table while it is still opening, which is the state in which a turn sets
    // the timer instead of laying the screen out at once.
    game.step();
    ASSERT_EQ(game.screenName(), "GameSceneTavrin");
    game.rotate(false);
    EXPECT_TRUE(game.screen().hasTimer("applicationHasNewRotation"));
}

TEST(StartUp, TheReturnRemindersAreArmedAnewOnlyWhileWanted) {
    // Takes the first list by value and extends that copy, so the shared constants keep their
    // contents for the other rows.
    const auto concat = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // With reminders unwanted, a first run makes the same cancelling calls as a regular start;
    // only a first run that wants them arms the returns twice.
    const struct {
        bool firstRun;
        bool wanted;
        std::vector<std::string> calls;
    } cases[] = {
        {false, true, kReturnsArmed},
        {false, false, kReturnsCancelled},
        // The first main menu sets the gift's reminder and the return reminders once more.
        {true, true, concat(kReturnsArmed, kGiftAndReturnsArmed)},
        {true, false, kReturnsCancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.firstRun ? "first run" : "regular") << (c.wanted ? ", wanted" : ""));
        Harness game;
        store().setBool("notification", c.wanted);
        c.firstRun ? game.start() : game.startAsRegular();
        EXPECT_EQ(reminderCalls(game.java), c.calls);
        // Each also holds for an empty list, so a row that arms nothing passes here.
        EXPECT_THAT(reminderTexts(game.java), testing::Each(std::string("Your daily reward is ready. COME and PLAY!")));
    }
}

// The first session is the first process: a host may run the game again in it once the back key has closed it.
TEST(StartUp, TheFirstSessionLastsAsLongAsTheProcess) {
    Harness game;
    // Gathers the fifth argument of every logged event and then forgets the calls, so each check
    // covers only the events since the last one. A set with a single element means that those
    // events all agree.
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

    // Runs the game again without a kill, so it still counts as the first session; after the kill
    // below, the next start must report 0.
    game.startInTheSameProcess();
    EXPECT_THAT(sessionsTold(), testing::ElementsAre(1)) << "a second run of the first process";
    game.kill();
    game.start();
    EXPECT_THAT(sessionsTold(), testing::ElementsAre(0)) << "a later process";
}

/// Whether the pixels of a picture that nothing has drawn yet are decoded, or on their way; nothing when there is no
/// such picture to be drawn.
std::optional<bool> isDecodedAhead(const PictureName& name) {
    // An unknown name, or a texture that is no ImageFile, gives nothing. Nothing equals neither
    // true nor false, so a check on a missing picture fails whichever answer it expects.
    const std::shared_ptr<const Picture> picture = pictures().find(name);
    const auto* image = picture ? dynamic_cast<const ImageFile*>(picture->texture.get()) : nullptr;
    return image ? std::optional(image->isDecodingAhead()) : std::nullopt;
}

TEST(StartUp, WhileTheLogoShowsTheLargestPicturesOfTheNextScreenAreDecoded) {
    Harness game;
    // The stored room 4 is expected to show as roombg5.jpg, one number higher, and the stored face
    // 3 as the sheet with card_line.png.
    store().setInt("selectedroom", 4);
    store().setInt("face", 3);
    game.startOn("GameSceneTavrin");
    ASSERT_TRUE(TablePlayer(game).playUntil(TablePlayer::Prompt::card));
    game.background();
    game.kill();
    // Resuming has to come first. It uses up the saved match, and the kill at the end of the pass
    // saves no other, so the second launch leads to the menu.
    for (const bool resuming : {true, false}) {
        game.launch();
        (void)game.screenshot();
        ASSERT_TRUE(game.waitFor(resuming ? "GameSceneTavrin" : "MainMenuScene"));
        EXPECT_EQ(isDecodedAhead(frame("button.png")), true) << "the common sheet";
        EXPECT_EQ(isDecodedAhead(frame("popup_sm.png")), false) << "a picture of its own waits until it is drawn";
        if (resuming) {
            for (const char* name : {"backgrounds/roombg5.jpg", "backgrounds/redbg.jpg"}) {
                EXPECT_EQ(isDecodedAhead(file(name)), true) << name;
            }
            EXPECT_EQ(isDecodedAhead(frame("under_panel.png")), true) << "the table's sheet";
            EXPECT_EQ(isDecodedAhead(frame("card_line.png")), true) << "the chosen card faces";
        } else {
            EXPECT_EQ(isDecodedAhead(file("backgrounds/mainmenubg.jpg")), true);
            EXPECT_EQ(isDecodedAhead(frame("select_table.png")), true) << "the menu's sheet";
            // The table's background was decoded ahead in the first pass; a start that leads to
            // the menu must leave it alone.
            EXPECT_EQ(isDecodedAhead(file("backgrounds/redbg.jpg")), false);
        }
        game.kill();
    }
}

TEST(StartUp, TheSplashShowsTheLogoOfItsOrientationForHalfASecond) {
    const std::pair<Size, const char*> cases[] = {{kPortrait, "backgrounds/logo_vert.png"},
                                                  {kLandscape, "backgrounds/logo_hori.png"}};
    for (const auto& [frameSize, picture] : cases) {
        SCOPED_TRACE(picture);
        Harness game({.frameSize = frameSize});
        game.launch();
        const auto [w, h] = visibleSize();
        const auto* logo = game.find<Sprite>("logo");
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->pictureName(), file(picture));
        expectDrawnAt(logo, {{w / 2, h / 2}, w / 2}, "logo");
        EXPECT_TRUE(game.screen().hasTimer("GoToMainMenuScene"));

        // A turn keeps the logo of the start.
        game.rotate(false);
        EXPECT_EQ(logo->pictureName(), file(picture));
        // To within a frame, either way.
        const double frame = stage().frameInterval();
        // At the default 30 frames a second a frame lasts about 0.033 s: the splash must still
        // stand at 0.467 s and be gone by 0.533 s.
        game.wait(0.5 - frame);
        EXPECT_EQ(game.screenName(), "SplashScene");
        game.wait(2 * frame);
        EXPECT_NE(game.screenName(), "SplashScene");
    }
}

}  // namespace
}  // namespace spades::test
