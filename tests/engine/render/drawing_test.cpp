/*
 * Draws small scenes and checks the pixels, and in places the mesh and the number of draw calls.
 * Boxes, masks and pictures in plain colours are set up so that a wrong order, clip or blend
 * changes a known pixel or count. Pixels are looked up in the last `look`, so a change to the
 * scene shows only after another one. Heights count from the bottom, except in the functions that
 * paint pictures, which count from the top.
 */
#include "engine/render/drawing_fixture.h"
#include "engine/render/mesh.h"
#include "engine/scene/clip.h"

namespace engine::test {
namespace {

class Drawing : public DrawingFixture {
protected:
    // The box replaces any `at` and `size` in the placement. The other fields, such as z, are
    // kept.
    static Node* addBox(Node& parent, Color color, Rect box, Placement placement = {}) {
        placement.at = box.origin;
        placement.size = box.size;
        return parent.add(colorLayer(color), placement);
    }

    void writeDisc(const std::string& name, int side, int alpha = 255) const {
        const float radius = static_cast<float>(side) / 2;
        writePicture(name, side, side, [&](int x, int y) {
            // Makes the edge fade over one pixel. With side 100, a pixel whose centre is 49.2 from
            // the middle gets 50 - 0.5 - 49.2 = 0.3 of the alpha, about 76 of 255.
            const float inside = radius - 0.5f - (Vec2{x + 0.5, y + 0.5} - Vec2{radius, radius}).length();
            return kWhite.withAlpha(
                static_cast<std::uint8_t>(std::clamp(inside, 0.f, 1.f) * static_cast<float>(alpha)));
        });
    }

    [[nodiscard]] long partlyRed() const {
        // Leaves out nearly black and nearly full red, so only blended edge pixels count.
        return count([](Color color) { return color.r > 30 && color.r < 225; });
    }
};

TEST_F(Drawing, OrderIsLocalZThenAddingThenGlobalZ) {
    Node* const parent = addBox(scene(), kRed, {{0, 0}, {100, 100}});
    addBox(*parent, kBlue, {{90, 0}, {20, 10}}, {.z = -1});
    addBox(*parent, kGreen, {{0, 20}, {10, 10}}, {.z = 2});
    addBox(*parent, kBlue, {{0, 20}, {20, 10}}, {.z = 1});
    Node* const reordered = addBox(*parent, kGreen, {{0, 40}, {10, 10}});
    addBox(*parent, kBlue, {{0, 40}, {20, 10}});
    // The z is 0 already, but setting it again moves the node behind its equals in the order, and
    // so on top.
    reordered->setZ(0);
    Node* const lifted = addBox(scene(), kGreen, {{0, 60}, {20, 10}}, {.z = -5, .globalZ = 1});
    // The child keeps global z 0 and is drawn at its parent's z of -5, behind the red box, while
    // the parent is lifted above it.
    addBox(*lifted, kBlue, {{0, 0}, {40, 10}});
    look();

    EXPECT_EQ(pixel(95, 5), kRed) << "a child of negative z is behind its parent";
    EXPECT_EQ(pixel(105, 5), kBlue);
    EXPECT_EQ(pixel(5, 25), kGreen);
    EXPECT_EQ(pixel(15, 25), kBlue);
    EXPECT_EQ(pixel(5, 45), kGreen) << "a re-ordered node goes last among equals";
    EXPECT_EQ(pixel(5, 65), kGreen);
    EXPECT_EQ(pixel(30, 65), kRed) << "global z is not inherited";
}

TEST_F(Drawing, PicturesStandUprightAndBlendWithTheirTint) {
    writePicture("flag.png", 40, 40, [](int x, int y) {
        return y >= 20 ? kWhite : x < 20 ? kRed : kGreen.withAlpha(128);
    });
    addBox(scene(), kBlue, {{0, 0}, {100, 100}});
    scene().add(sprite(file("flag.png")), {.at = {20, 20}});
    // An opacity of 51 is a fifth of 255. The white part, tinted green, adds 51 of green and
    // leaves 204 of the blue beneath.
    scene().add(sprite(file("flag.png")), {.at = {70, 20}, .color = kGreen, .opacity = 51});
    scene().add(gradientLayer(kRed, kGreen), {.at = {100, 0}, .size = {100, 200}});
    look();

    EXPECT_EQ(pixel(10, 30), kRed);
    EXPECT_THAT(pixel(30, 30), IsAbout(Color{0, 128, 127}));
    EXPECT_EQ(pixel(10, 10), kWhite);
    EXPECT_THAT(pixel(60, 10), IsAbout(Color{0, 51, 204}));
    EXPECT_THAT(pixel(150, 199), IsAbout(kRed));
    EXPECT_THAT(pixel(150, 100), IsAbout(Color{128, 127, 0}));
}

TEST_F(Drawing, TheVisibleAreaFillsTheFrame) {
    // A frame twice as wide as the design doubles the scale. Only 100 of the 200 points of height
    // fit, from 50 to 150, so the box at height 50 lands in the lower corner.
    viewport().setFrameSize({400, 200});
    addBox(scene(), kRed, {{0, 50}, {10, 10}});
    look();
    EXPECT_EQ(pixel(19, 19), kRed);
    EXPECT_EQ(count(kRed), 20 * 20);
}

TEST_F(Drawing, ARoundAvatarInACarouselInAListShowsOnlyWhereAllThreeLetIt) {
    writeDisc("disc.png", 180);
    Node* const list = scene().add(std::make_unique<Clip>(Size{200, 120}));
    Node* const carousel = list->add(std::make_unique<Clip>(Size{120, 200}), {.at = {70, 0}});
    // The mask is fitted to the clip's size, so the disc has radius 50 around (100, 100) in the
    // scene.
    Node* const avatar =
        carousel->add(std::make_unique<Clip>(Size{100, 100}, file("disc.png"), 0.05f), {.at = {-20, 50}});
    // The global z changes the order of drawing, but the box is still cut by all three clips.
    addBox(*avatar, kRed, {{-100, -100}, {300, 300}}, {.globalZ = 3});
    addBox(*carousel, kGreen, {{100, 0}, {100, 10}});
    addBox(scene(), kBlue, {{0, 190}, {10, 10}});
    look();

    EXPECT_EQ(pixel(100, 100), kRed);
    // This point lies inside the list and the carousel, but about 64 from the disc's middle.
    EXPECT_EQ(pixel(145, 55), kBlack) << "outside the disc";
    EXPECT_EQ(pixel(70, 100), kRed);
    EXPECT_EQ(pixel(69, 100), kBlack) << "outside the carousel";
    EXPECT_EQ(pixel(100, 119), kRed);
    EXPECT_EQ(pixel(100, 120), kBlack) << "outside the list";
    // The box starts at 100 in a carousel 120 wide, so 20 of its 100 points show.
    EXPECT_EQ(count(kGreen), 20 * 10) << "the mask ends with its node";
    EXPECT_EQ(count(kBlue), 10 * 10);
    EXPECT_GT(partlyRed(), 80) << "the disc's edge is smooth";
}

TEST_F(Drawing, MasksNestAndPassAllThatIsAboveTheirThreshold) {
    // An alpha of 100 is about 0.39: above the threshold of 0.2, below that of 0.5.
    writeDisc("faint.png", 100, 100);
    Node* const outer = scene().add(std::make_unique<Clip>(Size{100, 100}, file("faint.png"), 0.2f));
    Node* const inner = outer->add(std::make_unique<Clip>(Size{100, 100}, file("faint.png"), 0.2f), {.at = {50, 0}});
    addBox(*inner, kRed, {{-50, 0}, {200, 100}});
    Node* const strict = scene().add(std::make_unique<Clip>(Size{100, 100}, file("faint.png"), 0.5f), {.at = {0, 100}});
    addBox(*strict, kRed, {{0, 0}, {100, 100}});
    look();

    EXPECT_EQ(pixel(75, 50), kRed);
    // From the outer middle (50, 50) this is about 35 away, from the inner one (100, 50) about 57,
    // and the radius is 50.
    EXPECT_EQ(pixel(55, 85), kBlack) << "in the outer disc only";
    EXPECT_EQ(pixel(95, 85), kBlack) << "in the inner disc only";
    EXPECT_EQ(pixel(50, 150), kBlack);
}

TEST_F(Drawing, ATurnedClipCutsAlongItsOwnEdgesWithoutMovingThePicture) {
    writePicture("halves.png", 200, 200, [](int x, int) { return x < 110 ? kRed : kGreen; });
    Node* const clip = scene().add(std::make_unique<Clip>(Size{100, 100}),
                                   {.anchor = anchor::kMiddle, .at = {100, 100}, .rotation = 45});
    // The two turns cancel out, so the picture stands upright and its colours still meet at x =
    // 110. Only the clip's edges are slanted.
    clip->add(sprite(file("halves.png")), {.at = {50, 50}, .rotation = -45});
    look();

    EXPECT_NEAR(200 * 200 - count(kBlack), 100 * 100, 200);
    EXPECT_EQ(pixel(55, 55), kBlack);
    EXPECT_THAT(pixel(108, 100), IsAbout(kRed));
    EXPECT_THAT(pixel(111, 100), IsAbout(kGreen));
}

TEST_F(Drawing, ATurnedCardHasSmoothEdges) {
    writePicture("card.png", 100, kRed);
    scene().add(sprite(file("card.png")), {.at = {100, 100}, .rotation = 10});
    look();
    EXPECT_GT(partlyRed(), 200);
    double ink = 0;
    for (const Color color : shot.pixels) ink += color.r / 255.0;
    // Each edge pixel counts for the part of it that is covered, so the sum is the card's area.
    // Edges smoothed by widening the card would exceed it.
    EXPECT_NEAR(ink, 100 * 100, 20) << "and is no larger for it";
}

TEST_F(Drawing, ClearPixelsLeaveNoDarkFringe) {
    writePicture("spot.png", 16, 16, [](int x, int y) { return x / 4 == 1 && y / 4 == 1 ? kWhite : kTransparent; });
    addBox(scene(), kWhite, {{0, 0}, {200, 200}});
    scene().add(sprite(file("spot.png")), {.at = {100, 100}, .scale = 7.3f, .rotation = 20});
    look();
    // White on white can darken only if the colour of the clear pixels gets mixed in where the
    // picture is enlarged.
    EXPECT_EQ(count([](Color color) { return color.r < 253; }), 0);
}

TEST_F(Drawing, AReducedPictureAveragesItsDetail) {
    writePicture("lines.png", 200, 200, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    scene().add(sprite(file("lines.png")), {.at = {100, 100}, .scale = 0.25f});
    look();
    // At a quarter of the size each pixel stands for four columns, one of them white: 255 / 4 is
    // about 64.
    EXPECT_THAT(pixel(100, 100), IsAbout(Color{64, 64, 64}));
}

TEST_F(Drawing, BatchesSpanWhatDoesNotOverlapAndKeepTheOrderOfWhatDoes) {
    writePicture("red.png", 10, kRed);
    writePicture("green.png", 8, kGreen);
    for (int i = 0; i < 10; ++i) {
        scene().add(sprite(file("red.png")), {.at = {10 + 20 * i, 10}});
        scene().add(sprite(file("green.png")), {.at = {10 + 20 * i, 10}});
    }
    // Each green square overlaps only its own red one, so all the reds can go first and all the
    // greens after them.
    EXPECT_EQ(stage.buildFrame().drawCalls(), 2);

    // This one covers the first green square, so it cannot join the earlier reds and needs a third
    // call.
    scene().add(sprite(file("red.png")), {.at = {10, 10}});
    EXPECT_EQ(stage.buildFrame().drawCalls(), 3);
    look();
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(count(kGreen), 9 * 8 * 8);
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawn) {
    writePicture("felt.png", 64, kGreen);
    writePicture("veil.png", 64, 64, [](int x, int y) { return x + y == 0 ? kTransparent : kBlue; });
    // Each quad has six vertices.
    const auto quads = [&] {
        look();
        return stage.buildFrame().mesh().vertices.size() / 6;
    };
    addBox(scene(), kRed.withAlpha(0), {{0, 0}, {10, 10}});
    addBox(scene(), kRed, {{200, 0}, {10, 10}});
    addBox(*scene().add(std::make_unique<Clip>(Size{10, 10})), kRed, {{20, 20}, {10, 10}});
    // One box is fully clear, one lies outside the frame and one is cut away by its clip.
    EXPECT_EQ(quads(), 0U);

    addBox(scene(), kRed, {{0, 0}, {10, 10}});
    Node* const felt = scene().add(sprite(file("felt.png")), {.at = {100, 100}, .scaledTo = {200, 200}});
    // The opaque picture covers the whole frame, so the red box beneath it is left out.
    EXPECT_EQ(quads(), 1U);
    EXPECT_FALSE(stage.buildFrame().mesh().batches.at(0).material.blended);

    scene().add(sprite(file("veil.png")), {.at = {100, 100}, .scaledTo = {200, 200}});
    EXPECT_EQ(quads(), 2U) << "a picture with one clear pixel hides nothing";
    felt->setOpacity(254);
    // At opacity 254 the felt no longer hides what is beneath it, so the red box is drawn again.
    EXPECT_EQ(quads(), 3U);
}

TEST_F(Drawing, EachRendererFetchesItsOwnPixels) {
    writePicture("red.png", 10, kRed);
    scene().add(sprite(file("red.png")), {.at = {10, 10}});
    look();
    // A new renderer has none of the pictures that the first one fetched, yet must give the same
    // image. The first must then go on working as before.
    EXPECT_EQ(Offscreen().draw(stage.buildFrame()).pixels, shot.pixels);
    look();
    EXPECT_EQ(count(kRed), 100);
}

}  // namespace
}  // namespace engine::test
