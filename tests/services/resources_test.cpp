/*
 * Runs the resource services on a silent stage: picture sheets, sounds, moving nodes and the
 * fitting of money labels. Sheets are added and removed through Operations, and the result is
 * looked up in pictures() or in the events that reach the recorded Java side. Sounds are observed
 * through a listener on audio(), which reports the file that was played. Where work needs frames
 * or time, the driver supplies them with step() or wait(), so expectations on such work come after
 * that call.
 */
#include <fmt/core.h>

#include <map>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/render/image_file.h"
#include "engine/render/picture_cache.h"
#include "engine/text/label.h"
#include "services/money_font.h"
#include "services/nodeutils.h"
#include "services/services_fixture.h"
#include "services/sheets.h"

namespace spades {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Sheets = test::ServicesFixture;
using SheetWarmingThreads = test::ServicesFixture;
using Sounds = test::ServicesFixture;
using Layout = test::ServicesFixture;

// Asks for nine fixed stems and reports them in the order of this list, not in the order of
// loading. Expectations have to follow that order, and a sheet that is not listed here goes
// unnoticed.
std::vector<std::string> loadedSheets() {
    std::vector<std::string> loaded;
    for (const std::string stem :
         {"common-1", "common-2", "main", "game-1", "game-2", "game-3", "cards_1", "cards_4", "cards_5"}) {
        if (pictures().isSheetLoaded(stem + ".plist")) loaded.push_back(stem);
    }
    return loaded;
}

// Adding the game sheet brings its two companions and the card sheet for the chosen face, numbered
// one above it: face 3 loads cards_4 and face 4 loads cards_5.
TEST_F(Sheets, TheGameSheetComesAndGoesWithItsCompanions) {
    settings().face.set(3);
    Operations::ImageFileAdd("game-1.plist");
    EXPECT_THAT(loadedSheets(), ElementsAre("game-1", "game-2", "game-3", "cards_4"));
    ThirdPartyManager::loadImageFileName();
    EXPECT_EQ(device.java.lastEvent("MEMORY_CLEAR_IMAGE_FILE"), "MEMORY_EVENT game-1.plist 0") << "it is remembered";
    // Adding a sheet that is already loaded must leave the same set.
    Operations::ImageFileAdd("game-1.plist");
    EXPECT_THAT(loadedSheets(), ElementsAre("game-1", "game-2", "game-3", "cards_4"));

    // A new face adds its card sheet and does not drop the earlier one, so two card sheets are now
    // loaded.
    settings().face.set(4);
    Operations::ImageFileAdd("game-1.plist");
    EXPECT_THAT(loadedSheets(), ElementsAre("game-1", "game-2", "game-3", "cards_4", "cards_5"));

    // The face is changed once more before the removal, to a value whose card sheet was never
    // loaded. Removal must still take away cards_4 and cards_5, so it cannot go by the current
    // face alone.
    settings().face.set(0);
    Operations::ImageFileRemove("game-1.plist");
    EXPECT_THAT(loadedSheets(), IsEmpty());
}

TEST_F(Sheets, AMemoryCleanUpKeepsOnlyTheCommonAndTheRunningScreensSheets) {
    // Forgetting earlier calls first means that the returned events belong to this one pass. The
    // step has to come before the events are read.
    const auto cleanUp = [&] {
        device.java.forgetCalls();
        native::clearMemoryOfGame();
        driver.step();
        return device.java.events();
    };
    const auto notNeeded = ElementsAre("MEMORY_CLEAR_STARTED", "MEMORY_CLEAR_ENDED", "MEMORY_CLEAR_NOTNEEDED");
    // The order matters: main.plist is the last screen sheet to be added, so it counts as the
    // running one. The common sheet comes after it and does not take its place.
    for (const char* sheet : {"game-1.plist", "main.plist", "common-1.plist"}) Operations::ImageFileAdd(sheet);

    // While an image file is marked as in progress, a clean-up must leave the sheets alone and
    // report that it was not needed, although game sheets are there to be dropped.
    ThirdPartyManager::setImageFileIsInProgress(true);
    EXPECT_THAT(cleanUp(), notNeeded);
    ThirdPartyManager::setImageFileIsInProgress(false);

    EXPECT_THAT(cleanUp(), ElementsAre("MEMORY_CLEAR_STARTED", "MEMORY_CLEAR_ENDED", "MEMORY_CLEAR_COMMON_FILE",
                                       "MEMORY_CLEAR_IMAGE_FILE"));
    EXPECT_THAT(loadedSheets(), ElementsAre("common-1", "common-2", "main"));
    // These steps carry their own name as the label. The image file step is the one that names a
    // sheet.
    for (const char* step : {"MEMORY_CLEAR_STARTED", "MEMORY_CLEAR_ENDED", "MEMORY_CLEAR_COMMON_FILE"}) {
        EXPECT_EQ(device.java.lastEvent(step), fmt::format("MEMORY_EVENT {} 0", step));
    }
    EXPECT_EQ(device.java.lastEvent("MEMORY_CLEAR_IMAGE_FILE"), "MEMORY_EVENT main.plist 0");
    // The first pass has left nothing to drop, so a second one directly after it finds no work.
    EXPECT_THAT(cleanUp(), notNeeded);
    EXPECT_EQ(device.java.lastEvent("MEMORY_CLEAR_NOTNEEDED"), "MEMORY_EVENT MEMORY_CLEAR_NOTNEEDED 0");
}

// With no screen sheet on record, the event carries the word None, which must not be taken for the
// name of a sheet to load.
TEST_F(Sheets, ACleanUpBeforeAnyScreensSheetReloadsTheCommonOneAlone) {
    Operations::ImageFileAdd("common-1.plist");
    native::clearMemoryOfGame();
    driver.step();
    EXPECT_EQ(device.java.lastEvent("MEMORY_CLEAR_IMAGE_FILE"), "MEMORY_EVENT None 0");
    EXPECT_THAT(loadedSheets(), ElementsAre("common-1", "common-2"));
    EXPECT_THAT(device.missing, IsEmpty());
}

// Copies the pixels out while the callback runs, so that they can be compared later. The length
// assumes four bytes a pixel and rows without gaps: 2 rows of 10 pixels make 80 bytes.
std::vector<std::uint8_t> pixelsOf(Texture& texture) {
    std::vector<std::uint8_t> bytes;
    texture.read(0, [&](const PixelRows& rows) {
        const auto* first = static_cast<const std::uint8_t*>(rows.bytes);
        bytes.assign(first, first + static_cast<std::size_t>(rows.count * texture.size().width * 4));
    });
    return bytes;
}

// A renderer reads what was decoded ahead while further pictures are still being decoded, and decodes others itself.
TEST_F(SheetWarmingThreads, PixelsDecodedAheadAreThoseOfADecodeWhenDrawn) {
    // Chosen before warming, because the face decides which card sheet goes with the game sheet.
    // Face 0 means cards_1, which the third pair below expects.
    settings().face.set(0);
    Operations::ImageFileWarm({"common-1.plist", "game-1.plist"}, {"backgrounds/redbg.jpg"});
    pictures().beginWarming();
    Operations::ImageFileAdd("common-1.plist");
    Operations::ImageFileAdd("game-1.plist");
    const std::pair<PictureName, const char*> warmed[] = {{frame("button.png"), "common-1.png"},
                                                          {frame("under_panel.png"), "game-1.png"},
                                                          {frame("card_deck_c_1.png"), "cards_1.png"},
                                                          {file("backgrounds/redbg.jpg"), "backgrounds/redbg.jpg"}};
    for (const auto& [name, path] : warmed) {
        const auto picture = pictures().find(name);
        ASSERT_NE(picture, nullptr) << path;
        auto& image = dynamic_cast<ImageFile&>(*picture->texture);
        // Checked before any pixel is read. Without it the test could pass on a picture decoded in
        // the ordinary way and say nothing about decoding ahead.
        ASSERT_TRUE(image.isDecodingAhead()) << path;
        // A second, independent image of the same file, decoded on this thread, serves as the
        // reference.
        const auto decodedHere = ImageFile::open(platform().files.find(path).value());
        EXPECT_EQ(pixelsOf(image), pixelsOf(*decodedHere)) << path;
        // Reading the pixels uses up the result that was decoded ahead.
        EXPECT_FALSE(image.isDecodingAhead());
    }
    EXPECT_THAT(device.missing, IsEmpty());
}

TEST_F(Sounds, AreHeardOnlyWhileTheStoredSwitchIsOne) {
    int heard = 0;
    audio().setListener([&](std::string_view) { ++heard; });
    EXPECT_TRUE(SoundManager::preloadSounds());
    EXPECT_THAT(device.missing, IsEmpty());

    // The 1 must stay last, because heard is never set back: it remains 0 through the three silent
    // values and reaches 1 with the final click.
    for (const int stored : {0, 2, -1, 1}) {
        keys::sound.set(stored);
        // Despite its name, the call applies the stored switch and does not flip the state: 0, 2
        // and -1 in a row all return true, meaning silent.
        EXPECT_EQ(SoundManager::toggleSound(), stored != 1);
        EXPECT_EQ(audio().effectsVolume(), stored == 1 ? 0.9f : 0);
        EXPECT_EQ(audio().musicVolume(), 0);
        playClick();
        EXPECT_EQ(heard, stored == 1 ? 1 : 0);
    }
}

// card_move_0 is left out, since it stands for a choice of three files and has a test of its own.
TEST_F(Sounds, EachNameHasItsOwnFile) {
    // clang-format off
    const std::tuple<int, SoundNames, const char*> files[] = {
        {1,  SoundNames::card_move_1,       "sounds/card_move_1.mp3"},
        {2,  SoundNames::card_move_2,       "sounds/card_move_2.mp3"},
        {3,  SoundNames::card_distribute,   "sounds/card_distribute.mp3"},
        {4,  SoundNames::special_0,         "sounds/special_0.wav"},
        {5,  SoundNames::applause,          "sounds/applause.mp3"},
        {6,  SoundNames::click,             "sounds/click.mp3"},
        {7,  SoundNames::card_draw_0,       "sounds/card_draw_0.mp3"},
        {8,  SoundNames::gift_accept,       "sounds/gift_accept.mp3"},
        {9,  SoundNames::pass,              "sounds/pass.mp3"},
        {10, SoundNames::dragging,          "sounds/dragging.mp3"},
        {11, SoundNames::card_move_bot_0,   "sounds/card_move_bot_0.mp3"},
        {12, SoundNames::notification_0,    "sounds/notification_0.mp3"},
        {13, SoundNames::bonus,             "sounds/bonus.mp3"},
        {14, SoundNames::gold,              "sounds/gold.mp3"},
        {15, SoundNames::error,             "sounds/error.mp3"},
        {16, SoundNames::queenspades,       "sounds/queenspades.mp3"},
    };
    // clang-format on
    std::vector<std::string> heard;
    // Copies the text into a string of its own, as a string_view does not keep alive what it
    // points to.
    audio().setListener([&](std::string_view sound) { heard.emplace_back(sound); });
    for (const auto& [value, name, file] : files) {
        EXPECT_EQ(static_cast<int>(name), value) << file;
        SoundManager::playSound(name);
        EXPECT_THAT(heard, ElementsAre(file));
        heard.clear();
    }
}

/// What the shared generator gives after a number of card moves have been played with the sound off.
int drawAfterSilentCardMoves(int moves) {
    // Each call builds its device with the same argument, so two calls start from the same state
    // and differ in the number of moves alone.
    const test::TestDevice device(7);
    const engine::Stage stage{{.audible = false}};
    const Services services;
    keys::sound.set(0);
    SoundManager::toggleSound();
    // card_move_0 is the name that picks among three files at random when it is heard, so it is
    // the one that could use up a number.
    for (int i = 0; i < moves; ++i) SoundManager::playSound(SoundNames::card_move_0);
    // The range has more than a billion values, so two generators that are out of step would
    // hardly ever agree by accident.
    return Operations::getRandomNumber(0, 1 << 30);
}

TEST(SilentSounds, DrawNoRandomNumber) {
    EXPECT_EQ(drawAfterSilentCardMoves(10), drawAfterSilentCardMoves(0));
}

// The switch takes effect through preloading alone. No toggleSound() is called here.
TEST_F(Sounds, PreloadingAppliesTheStoredSwitch) {
    keys::sound.set(0);
    EXPECT_TRUE(SoundManager::preloadSounds());
    EXPECT_TRUE(SoundManager::isSoundClosed());
    EXPECT_EQ(audio().effectsVolume(), 0);
}

TEST_F(Sounds, TheMusicIsOnlyEverTurnedDown) {
    SoundManager::startBackGroundMusic();
    EXPECT_EQ(audio().musicVolume(), 0.15f);
    EXPECT_TRUE(SoundManager::toggleBackGroundMusic());
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(Sounds, ACardMoveIsAnyOfThree) {
    std::map<std::string, int> plays;
    audio().setListener([&](std::string_view sound) { ++plays[std::string(sound)]; });
    for (int i = 0; i < 900; ++i) SoundManager::playSound(SoundNames::card_move_0);
    // Comes before the loop, because plays[sound] adds an entry for a name that is absent.
    EXPECT_EQ(plays.size(), 3U);
    for (const char* sound : {"sounds/card_move_0.mp3", "sounds/card_move_1.mp3", "sounds/card_move_2.mp3"}) {
        // With 900 plays and a chance of one in three, the standard deviation is the root of 200,
        // about 14. The allowance of 60 is more than four times that.
        EXPECT_NEAR(plays[sound], 300, 60);
    }
}

// A glide may replace an earlier glide, but it must not stop other actions on the node. The
// rotation that was started first still has to reach its full 90 degrees.
TEST_F(Layout, ANewGlideStopsTheLastAndNoOtherAction) {
    Node* box = stage.hostOverlay().add(node(), {.size = {10, 10}});
    box->run(act::rotateBy(0.5f, 90));
    glide(box, {100, 100}, {50, 50});
    glide(box, {20, 30}, {20, 40});
    // A null node is accepted, and the call has no effect on the box.
    glide(nullptr, {0, 0}, {1, 1});
    driver.wait(1);
    EXPECT_EQ(box->position(), Vec2(20, 30));
    EXPECT_EQ(box->scaledSize(), Size(20, 40));
    EXPECT_FLOAT_EQ(box->rotation(), 90);

    glide(box, {100, 100}, {50, 50});
    // Arranging must also end a running glide. Otherwise the box would travel on to 100, 100
    // during the wait.
    nodeutils::arrange(box, {1, 2}, {10, 10}, 0);
    driver.wait(1);
    EXPECT_EQ(box->position(), Vec2(1, 2));
}

// 9,999,999 has nine characters with its commas and keeps size 26. 10,000,000 has ten and goes
// through the search for a fitting size.
TEST_F(Layout, ABalanceOfMoreThanNineCharactersGetsTheLargestFontThatFits) {
    EXPECT_EQ(moneyFormat::moneyFontSize(9'999'999), 26);

    const auto widthAt = [](int size) {
        return Label("10,000,000", {"fonts/Lato-Black.woff", float(size)}).size().width;
    };
    const int fitted = moneyFormat::moneyFontSize(10'000'000);
    EXPECT_LT(widthAt(fitted), 110);
    // One size larger no longer fits in 110. This shows that the result is the largest size that
    // fits, and not merely one that does.
    EXPECT_GE(widthAt(fitted + 1), 110);
    EXPECT_GT(moneyFormat::createLabelToFitWidth("", 26, {110, 37}, "fonts/Lato-Black.woff"), 0) << "the search ends";
}

}  // namespace
}  // namespace spades
