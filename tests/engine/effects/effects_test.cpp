/*
 * Checks fireworks and skeletons by what reaches the frame. The first fixture counts sparks
 * through the mesh, and the second writes a picture, an atlas and a JSON document, loads them as a
 * skeleton and looks at pixels as time passes. Positions in the JSON are relative to the parent
 * bone, so the expected pixels follow from the whole chain.
 */
#include "engine/effects/fireworks.h"
#include "engine/effects/skeleton.h"
#include "engine/render/drawing_fixture.h"
#include "engine/render/mesh.h"

namespace engine::test {
namespace {

class Sparks : public DrawingFixture {
protected:
    void start(FireworksSettings settings, Placement placement = {.at = {100, 100}}) {
        scene().add(std::make_unique<Fireworks>(std::move(settings)), placement);
    }

    // Each spark is a square of two triangles, which makes six vertices.
    std::size_t shown() { return stage.buildFrame().mesh().vertices.size() / 6; }
};

TEST_F(Sparks, ComeAtTheirRateUpToTheirNumberInOneDrawCall) {
    start({.particles = 70, .gravity = {}, .speed = {5, 5}, .life = {7, 1}});
    wait(1);
    EXPECT_NEAR(shown(), 20, 1);
    wait(4);
    // About 20 came in the first unit of time, so five would bring 100: the limit of 70 holds them
    // back.
    EXPECT_EQ(shown(), 70U);
    wait(14);
    EXPECT_NEAR(shown(), 67, 3) << "the spent ones are replaced";
    EXPECT_EQ(stage.buildFrame().drawCalls(), 1);
}

TEST_F(Sparks, FlyAndFallInTheirNodesSpace) {
    start({.particles = 1, .gravity = {0, -20}, .speed = {30, 0}, .angle = {0, 0}, .size = {4, 0}},
          {.at = {100, 100}, .scale = 2, .rotation = 180});
    wait(FireworksSettings{}.life.middle + 1);
    look();
    // A spark aged 1 has flown to (30, -10) in its node. Doubled and turned by 180 degrees that is
    // (-60, 20), which puts it around (40, 120).
    EXPECT_NE(pixel(41, 119), kBlack);
    EXPECT_LT(200 * 200 - count(kBlack), 8 * 8);
}

TEST_F(Sparks, AreBrightAndOfManyColours) {
    start({.particles = 200}, {.at = {100, 0}});
    wait(1);
    look();
    EXPECT_GT(count([](Color c) { return c.r > 200 && c.b < 120; }), 20);
    EXPECT_GT(count([](Color c) { return c.b > 200 && c.r < 120; }), 20);
}

class Skeletons : public DrawingFixture {
protected:
    Skeletons() {
        writePicture("arm.png", 8, kWhite);
        writeFile("arm.atlas", "arm.png\ndot 0 0 8 8\n");
    }

    std::unique_ptr<Skeleton> load(std::string_view json) {
        writeFile("arm.json", json);
        return skeleton("arm.json", "arm.atlas");
    }
};

TEST_F(Skeletons, KeysMoveBonesWithTheirChildrenAndLoop) {
    auto loaded = load(R"({
        "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "y": 20, "scaleX": 2}],
        "pictures": [{"name": "dot", "bone": "hand", "region": "dot", "width": 5, "height": 10, "y": 10}],
        "animations": {"wave": {
            "duration": 4,
            "bones": {"root": {"rotation": [[0, 0], [2, 180]], "scale": [[1, 2, 2]]},
                      "hand": {"position": [[1, 0, 0], [2, 0, 10]]}},
            "pictures": {"dot": {"color": [[2, 1, 0, 0, 1], [2.5, 0, 1, 0, 0.5]]}}}}})");
    Skeleton* const arm = scene().add(std::move(loaded), {.at = {100, 100}});
    ASSERT_NE(arm, nullptr);
    look();
    EXPECT_EQ(pixel(100, 130), kWhite);
    // The picture is 5 wide, doubled by the hand's `scaleX`, and 10 high. Its middle is at 100 +
    // 20 + 10 = 130.
    EXPECT_EQ(count(kWhite), 10 * 10);

    EXPECT_FALSE(arm->loop("dance"));
    ASSERT_TRUE(arm->loop("wave"));
    wait(1);
    look();
    // At time 1 the root has turned 90 degrees and is doubled, so the 30 points up become 60 to
    // the right. The colour already has the value of its first key, though that key is at 2.
    EXPECT_EQ(pixel(160, 100), kRed);
    wait(2);
    look();
    // At time 3 the last keys hold: (20 + 10 + 10) * 2 = 80 points, now downwards, in green at
    // half opacity over black.
    EXPECT_THAT(pixel(100, 20), IsAbout(Color{0, 128, 0}));
    wait(2);
    look();
    // Time 5 in a loop of 4 is time 1 again.
    EXPECT_EQ(pixel(160, 100), kRed);
}

TEST_F(Skeletons, ADamagedOneGivesNothingAndOneLine) {
    for (const char* json : {
             "",
             "[]",
             R"({"bones": 3})",
             R"({"bones": [{"name": "a", "parent": "a"}]})",
             R"({"bones": [{"name": "a", "x": "far"}]})",
             R"({"bones": [{"name": "a"}], "pictures": [{"bone": "a", "region": "absent"}]})",
             R"({"animations": {"loop": {"duration": 0}}})",
             R"({"bones": [{"name": "a"}], "animations": {"l": {"duration": 1, "bones": {"a": {"scale": [[0, 1]]}}}}})",
         }) {
        device.missing.clear();
        EXPECT_EQ(load(json), nullptr) << json;
        EXPECT_EQ(device.missing.size(), 1U) << json;
    }
    // The region runs from 4 to 12 in a picture 8 wide, so the atlas itself is refused.
    writeFile("arm.atlas", "arm.png\ndot 4 0 8 8\n");
    EXPECT_EQ(load("{}"), nullptr);
}

}  // namespace
}  // namespace engine::test
