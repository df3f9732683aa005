/*
 * Checks how the picture cache finds, shares, warms and drops pictures, mostly with small PNG and
 * plist files that a test writes itself. A test loads sheets or asks for single files, then keeps
 * a picture by shared pointer or watches its texture by weak pointer to see what the cache lets
 * go. look() draws a frame, after which pixels are counted by colour on a screen of 200 x 200.
 * Failures are read from device.missing, which gathers them over a whole test.
 */
#include <fmt/core.h>

#include "engine/render/drawing_fixture.h"
#include "engine/render/image_file.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Pictures : public DrawingFixture {
protected:
    /// Two frames of 8 x 8: `first` in `color`, and a white `second`.
    void writeSheet(const std::string& stem, Color color, const char* first, const char* second,
                    int secondX = 8) const {
        const auto entry = [&](const char* name, int x) {
            return fmt::format(
                "<key>{}</key><dict><key>texture</key><string>{}.png</string>"
                "<key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
                "<key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict>",
                name, stem, x);
        };
        // The frames share one texture, so a wrong cut shows up as the other colour. With
        // `secondX` at 9 the second frame would reach to 17, past the picture's width of 16.
        writePicture(stem + ".png", 16, 8, [&](int x, int) { return x < 8 ? color : kWhite; });
        writeFile(stem + ".plist", fmt::format("<plist><dict><key>frames</key><dict>{}{}</dict></dict></plist>",
                                               entry(first, 0), entry(second, secondX)));
    }
};

/// The file behind a picture that the cache hands out.
ImageFile& imageOf(const PictureName& name) {
    // The name must be one that the cache can find, as the result is dereferenced unchecked. A
    // texture of another type makes the cast throw std::bad_cast.
    return dynamic_cast<ImageFile&>(*pictures().find(name)->texture);
}

TEST_F(Pictures, WarmedPicturesAreDecodedAheadOnceAFrameIsDrawnAndLookTheSame) {
    writeSheet("atlas", kRed, "ace", "king");
    writePicture("queen.png", 8, kBlue);
    writeFile("loose.plist",
              "<plist><dict><key>frames</key><dict><key>queen</key><dict><key>texture</key><string>queen.png</string>"
              "<key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>width</key><integer>8</integer>"
              "<key>height</key><integer>8</integer></dict></dict></dict></plist>");
    writePicture("felt.png", 200, kGreen);
    writePicture("cut.png", 30, 20, [](int, int) { return kRed; });
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, so 33 bytes keep the
    // picture's size but none of its pixels.
    std::filesystem::resize_file(device.dataFolder() + "cut.png", 33);

    // The absent names are there to show that warming them adds no line to device.missing.
    pictures().warm({"atlas.plist", "loose.plist", "absent.plist"}, {"felt.png", "cut.png", "absent.png"});
    ASSERT_TRUE(pictures().addSheet("atlas.plist"));
    ASSERT_TRUE(pictures().addSheet("loose.plist"));
    EXPECT_FALSE(imageOf(frame("ace")).isDecodingAhead()) << "nothing is decoded before a frame has been drawn";
    look();
    EXPECT_TRUE(imageOf(frame("ace")).isDecodingAhead());
    EXPECT_TRUE(imageOf(file("felt.png")).isDecodingAhead());
    EXPECT_TRUE(imageOf(file("cut.png")).isDecodingAhead());
    EXPECT_FALSE(imageOf(frame("queen")).isDecodingAhead()) << "a picture of one frame waits until that is drawn";
    EXPECT_THAT(device.missing, ElementsAre()) << "what cannot be warmed is reported only when a screen asks for it";

    // The felt covers the whole screen and the ace hides 8 x 8 = 64 of its pixels. The damaged
    // picture is added last, over the felt, so any red that it drew would raise the count above
    // 64.
    scene().add(sprite(file("felt.png")), {.at = {100, 100}});
    scene().add(sprite(frame("ace")), {.at = {10, 10}});
    scene().add(sprite(file("cut.png")), {.at = {100, 100}});
    look();
    EXPECT_EQ(count(kRed), 64);
    EXPECT_EQ(count(kGreen), 200 * 200 - 64);
    EXPECT_FALSE(imageOf(frame("ace")).isDecodingAhead());
    EXPECT_THAT(device.missing, ElementsAre(HasSubstr("cut.png")));
}

TEST_F(Pictures, ASpriteOutlivesItsSheetAndItsTextureGoesWithIt) {
    writeSheet("a", kRed, "ace", "king");
    ASSERT_TRUE(pictures().addSheet("a.plist"));
    // A weak pointer, so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> texture = pictures().find(frame("ace"))->texture;
    Node* const ace = scene().add(sprite(frame("ace")), {.at = {10, 10}});
    pictures().removeSheet("a.plist");

    EXPECT_FALSE(pictures().isSheetLoaded("a.plist"));
    EXPECT_EQ(pictures().find(frame("ace")), nullptr);
    EXPECT_THAT(device.missing, ElementsAre(HasSubstr("ace")));
    look();
    EXPECT_EQ(count(kRed), 64);
    EXPECT_EQ(count(kWhite), 0);

    // The texture is looked at only after a step and another frame have followed the removal, not
    // at the moment of the call.
    ace->remove();
    step();
    look();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Pictures, ASheetThatLostFramesIsLoadedAgainOntoTheSameTexture) {
    writeSheet("a", kRed, "ace", "king");
    pictures().addSheet("a.plist");
    const auto ace = pictures().find(frame("ace"));
    // The held `ace` stays in use while the king goes, and a sheet with one frame gone no longer
    // counts as loaded.
    pictures().dropUnused();
    EXPECT_FALSE(pictures().isSheetLoaded("a.plist"));
    EXPECT_EQ(pictures().find(frame("king")), nullptr);

    pictures().addSheet("a.plist");
    const auto king = pictures().find(frame("king"));
    ASSERT_NE(king, nullptr);
    // The king must come back on the texture that the held ace already uses, or the sheet would be
    // in memory twice.
    EXPECT_EQ(king->texture, ace->texture);
    pictures().dropUnused();
    EXPECT_TRUE(pictures().isSheetLoaded("a.plist")) << "both frames are in use";
}

TEST_F(Pictures, OfTwoSheetsWithOneFrameTheLastAddedGivesItAndTheOtherKeepsIt) {
    writeSheet("a", kRed, "ace", "king");
    writeSheet("b", kGreen, "ace", "queen");
    // The king is only in sheet a and the queen only in sheet b, so sharing a texture with one of
    // them tells which sheet the ace came from.
    const auto aceIsFromSheetOf = [](const char* other) {
        return pictures().find(frame("ace"))->texture == pictures().find(frame(other))->texture;
    };
    pictures().addSheet("a.plist");
    pictures().addSheet("b.plist");
    EXPECT_TRUE(aceIsFromSheetOf("queen"));
    // Adding a sheet that is still loaded is not a no-op: it puts that sheet's frames in front
    // again.
    pictures().addSheet("a.plist");
    EXPECT_TRUE(aceIsFromSheetOf("king"));
    // The ace of sheet b was hidden, not lost, so it returns without b being added again.
    pictures().removeSheet("a.plist");
    EXPECT_TRUE(aceIsFromSheetOf("queen"));
}

TEST_F(Pictures, DamagedFilesGiveNothingAndOneLineEach) {
    writeSheet("beyond", kRed, "ace", "king", 9);
    writeFile("cut.plist", "<plist><dict><key>tex");
    writeFile("text.png", "not a picture");
    writeFile("cut.jpg", "\xFF\xD8\xFF\xE0\x01");
    for (const char* sheet : {"beyond.plist", "cut.plist", "absent.plist"}) EXPECT_FALSE(pictures().addSheet(sheet));
    for (const char* name : {"text.png", "cut.jpg", "absent.png"}) EXPECT_EQ(pictures().find(file(name)), nullptr);
    // Three sheets and three pictures fail, which makes six lines.
    EXPECT_EQ(device.missing.size(), 6U);
}

TEST_F(Pictures, OnlyTheHeaderIsReadUntilAPictureIsDrawn) {
    writePicture("cut.png", 30, 20, [](int, int) { return kRed; });
    std::filesystem::resize_file(device.dataFolder() + "cut.png", 33);
    // The size comes from the header, so neither asking for it nor building a frame meets the lost
    // pixels. It is look() that brings the failure out.
    EXPECT_EQ(scene().add(sprite(file("cut.png")))->size(), Size(30, 20));
    stage.buildFrame();
    EXPECT_THAT(device.missing, ElementsAre());

    // Drawn twice to show that a picture that cannot be decoded is reported once, not once per
    // frame.
    look();
    look();
    EXPECT_EQ(count(kBlack), 200 * 200);
    EXPECT_THAT(device.missing, ElementsAre(HasSubstr("cut.png")));
}

TEST_F(Pictures, BackgroundsThatNothingShowsDoNotPileUp) {
    std::vector<std::weak_ptr<Texture>> textures;
    // Holds the first picture through the loop, so that it must survive while later ones push
    // others out.
    std::shared_ptr<const Picture> shown;
    std::string shownName;
    for (const auto& entry :
         std::filesystem::directory_iterator(spades::test::TestDevice::resourceRoot() + "/res/backgrounds")) {
        const std::string name = "backgrounds/" + entry.path().filename().string();
        const auto picture = pictures().find(file(name));
        ASSERT_NE(picture, nullptr) << name;
        textures.push_back(picture->texture);
        if (!shown) std::tie(shown, shownName) = std::tie(picture, name);
    }
    ASSERT_GE(textures.size(), 24U);
    // More than half must be gone: of 24 textures, at least 13.
    EXPECT_GT(std::ranges::count_if(textures, &std::weak_ptr<Texture>::expired), std::ssize(textures) / 2);
    // Nothing in the test holds the last picture any more, so it is the cache that keeps it alive.
    EXPECT_FALSE(textures.back().expired());
    EXPECT_EQ(pictures().find(file(shownName)), shown);
}

}  // namespace
}  // namespace engine::test
