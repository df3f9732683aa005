/*
 * Checks how labels are measured, wrapped, aligned and drawn, mostly with one real font. Widths
 * come from labels that are never added to a scene; looks are judged from the pixels of a 200 x
 * 200 screen, by the extent of the ink or by the number of grey pixels. Revisions and lifetimes of
 * the glyph textures show how much cutting a change causes. Building a frame clears the request to
 * redraw, so helpers that build or draw one affect later checks of it.
 */
#include "engine/text/label.h"

#include <set>

#include "engine/render/drawing_fixture.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::test {
namespace {

constexpr const char* kFont = "fonts/Lato-Regular.woff";

class Text : public DrawingFixture {
protected:
    static float widthOf(const std::string& text) { return label(text, {kFont, 24})->size().width; }

    Label* show(const std::string& text, float size = 24) {
        return scene().add(label(text, {kFont, size}), {.at = {100, 100}});
    }

    /// The rectangle round all pixels that are more than half red, or white.
    Rect ink() {
        look();
        // Starts inside out, so that the first lit pixel sets all four sides. With no lit pixel
        // the size comes out negative.
        Vec2 low{shot.width, shot.height};
        Vec2 high;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // White and red both have full red, while green and blue have none, so those never
                // count as ink.
                if (pixel(x, y).r < 128) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // The far side is one past the pixel: a single lit pixel at x = 7 gives 7 to 8, a
                // width of 1.
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    /// How many pixels of the middle row are neither black nor white.
    int greysAcross() {
        look();
        int greys = 0;
        for (int x = 0; x < shot.width; ++x) {
            const Color color = pixel(x, shot.height / 2);
            greys += color != kBlack && color != kWhite ? 1 : 0;
        }
        return greys;
    }

    // Builds a frame to get at the first texture, so a label must be on the scene and any pending
    // redraw is used up.
    Texture::Revision glyphsCut() { return stage.buildFrame().mesh().textures.at(0)->revision(); }
};

TEST_F(Text, IsMeasuredKernedAndByTheFontsOwnLineHeight) {
    // Kerning pulls the pair together by more than one point.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);
    // The line height is 1.2 times the font size, here 28.8.
    EXPECT_NEAR(label("Ag", {kFont, 24})->size().height, 29, 1);

    const auto text = label("", {kFont, 24});
    // An empty label has no height either, not that of one line.
    EXPECT_EQ(text->size(), Size());
    text->setText("Spades");
    text->setFontSize(48);
    EXPECT_FLOAT_EQ(text->size().width, 2 * widthOf("Spades"));
}

TEST_F(Text, WrapsAtWordsThenAtCharactersAndDropsNothing) {
    // A line break at the end opens one more, empty line, and \r\n is a single break:
    // "one\r\n\ntwo\n" gives one, empty, two, empty. Where not even one character fits, each line
    // still takes one. Characters are counted, not bytes, and a broken byte counts as a character.
    const struct {
        const char* text;
        // 0 means no limit. A text that is exactly as wide as the limit still fits on one line.
        float width;
        int lines;
    } cases[] = {
        {"one two three", 0, 1},
        {"one two three", widthOf("one two three"), 1},
        {"one two three", widthOf("one two"), 2},
        {"one two three", widthOf("three"), 3},
        {"one     two", widthOf("two") + 1, 2},
        {"aa blind-nil", widthOf("aa blind-n"), 2},
        {"one\r\n\ntwo\n", 0, 4},
        {"mmmmm", widthOf("mm"), 3},
        {"WW", 1, 2},
        {"ğüşİ", 1, 4},
        {"a\xFF\xC3", 1, 3},
    };
    for (const auto& [text, width, lines] : cases) {
        const auto wrapped = label(text, {kFont, 24});
        wrapped->setLineWidth(width);
        EXPECT_EQ(wrapped->lineCount(), lines) << text << " at " << width;
        EXPECT_NEAR(wrapped->size().height, 28.8 * lines, 0.1);
    }
}

TEST_F(Text, IsAlignedInItsBoxAndShowsEvenWhenItIsTooTall) {
    const auto showAligned = [this](Align align, VerticalAlign verticalAlign) {
        // Frees the label of the call before, so a pointer from that call must not be used again.
        scene().removeAllChildren();
        return scene().add(label("H", {kFont, 24, kWhite, align, verticalAlign}),
                           {.at = {100, 100}, .size = {100, 100}});
    };
    Label* text = showAligned(Align::left, VerticalAlign::top);
    EXPECT_EQ(text->size(), Size(100, 100));
    const Rect topLeft = ink();
    // The box spans 50 to 150 both ways, as it is placed by its middle. The small gaps left over
    // belong to the letter and its line.
    EXPECT_NEAR(topLeft.left(), 52, 1);
    EXPECT_NEAR(topLeft.top(), 144, 2);

    showAligned(Align::center, VerticalAlign::middle);
    EXPECT_LT((ink().middle() - Vec2{100, 100}).length(), 2);
    text = showAligned(Align::right, VerticalAlign::bottom);
    EXPECT_NEAR(ink().right(), 148, 1);
    EXPECT_NEAR(ink().bottom(), 55, 2);

    text->setText("H\nH");
    text->setBox({5, 5});
    // One more line adds 29 points of ink, which shows that the far too small box clips nothing.
    EXPECT_NEAR(ink().size.height, topLeft.size.height + 29, 1);
}

TEST_F(Text, TheCursorCountsCharactersNotBytes) {
    // Four characters in six bytes, with a space at the end that must still move the cursor.
    const auto name = label("Çağ ", {kFont, 24});
    EXPECT_EQ(name->cursorOffset(0), 0);
    EXPECT_NEAR(name->cursorOffset(2), widthOf("Ça"), 0.5);
    EXPECT_GT(name->cursorOffset(4), name->cursorOffset(3));
    // A position past the end gives the end.
    EXPECT_FLOAT_EQ(name->cursorOffset(99), name->size().width);
}

TEST_F(Text, IsSharpAtAnyScaleAndDensity) {
    Label* const stem = show("I", 20);
    stem->setScale(5);
    // An upright stem that is cut at its final size has at most one partly covered pixel on each
    // side; a stretched one would have more.
    EXPECT_LE(greysAcross(), 2);
    const Size before = ink().size;

    wait(1);
    viewport().setFrameSize({400, 400});
    EXPECT_LE(greysAcross(), 2);
    // The frame has twice as many pixels each way, so the letter is twice as tall.
    EXPECT_NEAR(ink().size.height, 2 * before.height, 2);
}

TEST_F(Text, LooksTheSameBetweenPixels) {
    Label* const text = show("Spades", 15);
    const auto shades = [&] {
        look();
        std::multiset<int> all;
        // Gathers shades without their places, so a text moved by whole pixels compares equal and
        // one blurred between pixels does not.
        for (const Color color : shot.pixels) all.insert(color.r);
        return all;
    };
    const auto onThePixel = shades();
    text->setPosition({100.4, 100.6});
    EXPECT_TRUE(shades() == onThePixel);
}

TEST_F(Text, AnAnimatedScaleCutsFewSizesAndEndsSharp) {
    Label* const text = show("I");
    const auto before = glyphsCut();
    for (int frame = 1; frame <= 100; ++frame) {
        text->setScale(1 + static_cast<float>(frame) / 100);
        step();
        stage.buildFrame();
    }
    // The last frame of the animation may still show a stretched size, and the stage must ask for
    // one more. This has to come before glyphsCut(), which builds that frame.
    ASSERT_TRUE(stage.needsRedraw());
    EXPECT_LE(glyphsCut() - before, 5U);
    EXPECT_FALSE(stage.needsRedraw());
    EXPECT_LE(greysAcross(), 2);
}

TEST_F(Text, GlyphsOfEndlessSizesFillOnlyAFewTextures) {
    Label* const text = show("WM");
    look();
    const Screenshot first = shot;
    std::vector<std::weak_ptr<Texture>> pages;
    // Runs through 200 sizes, from 150 to 199.75 in steps of a quarter.
    for (int quarters = 600; quarters < 800; ++quarters) {
        text->setFontSize(static_cast<float>(quarters) / 4);
        const auto& page = stage.buildFrame().mesh().textures.back();
        // A page is noted when it differs from the last one. An expired entry locks to null and so
        // counts as different.
        if (pages.empty() || pages.back().lock() != page) pages.push_back(page);
    }
    EXPECT_GT(pages.size(), 8U);
    // Counts the pages that are still alive.
    EXPECT_LE(std::ranges::count(pages, false, &std::weak_ptr<Texture>::expired), 5);

    text->setFontSize(24);
    look();
    // Small glyphs must come out just as at first, even after so many other sizes.
    EXPECT_TRUE(shot.pixels == first.pixels);
}

TEST_F(Text, OutlineShadowAndGlowLieBehindTheLettersAndFadeWithThem) {
    Label* const text = show("I", 100);
    // Measured before the effects are set, since the red glow would count as ink.
    const Rect stem = ink();
    const auto beside = [&](float offset) { return pixel(static_cast<int>(stem.right() + offset), 100); };
    text->setOutline(kGreen, 3);
    text->setShadow(kBlue, {-30, 0});
    text->setGlow(kRed);
    look();
    EXPECT_EQ(beside(-4), kWhite);
    EXPECT_EQ(beside(1), kGreen);
    // The shadow lies 30 to the left, so -34 falls on the same part of it as -4 does of the
    // letter.
    EXPECT_EQ(beside(-34), kBlue);
    EXPECT_GT(beside(5).r, beside(9).r);
    EXPECT_GT(beside(9).r, 0);

    text->setOpacity(51);
    look();
    // An opacity of 51 is a fifth, and a fifth of full blue on black is 51.
    EXPECT_THAT(beside(-34), IsAbout(Color{0, 0, 51}));
}

TEST_F(Text, ALetterIsScaledInPlaceAndASpaceHasNone) {
    Label* const text = show("ş I I", 40);
    const Rect plain = ink();
    // Character 1 is a space and 9 is past the end, so both calls are ignored and their scale
    // reads 1. Character 2 is the first I.
    text->setLetterScale(1, 3);
    text->setLetterScale(2, 3);
    text->setLetterScale(9, 3);
    EXPECT_EQ(text->letterScale(1), 1);
    EXPECT_EQ(text->letterScale(9), 1);

    const Rect scaled = ink();
    EXPECT_NEAR(scaled.size.height, 3 * 29, 2);
    EXPECT_NEAR(scaled.middle().y, 100, 3);
    // Scaling a letter does not move its neighbours, so the line stays as wide as before.
    EXPECT_EQ(scaled.size.width, plain.size.width);
    text->setText("abc");
    EXPECT_EQ(text->letterScale(2), 1);
}

TEST_F(Text, WithoutItsFontALabelShowsNothing) {
    writeFile("damaged.woff", "wOFF");
    // Setting the text again makes each label go back to its font, yet each font is reported once.
    for (const char* font : {"absent.woff", "damaged.woff"}) scene().add(label("Spades", {font, 24}))->setText("Nil");
    EXPECT_EQ(stage.buildFrame().drawCalls(), 0);
    EXPECT_EQ(device.missing.size(), 2U);
}

}  // namespace
}  // namespace engine::test
