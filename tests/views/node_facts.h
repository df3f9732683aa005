/*
 * Compares nodes of a layout with a table of expected facts, so that a test can state a whole
 * dialog as data. expectFacts finds each node through the driver and checks the fields that are
 * set, handing text and pictures to helpers that first make sure of the node's type. Failures are
 * recorded without ending the test, so one run reports every deviation.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "support/stage/stage_driver.h"

namespace spades::test {

/// A colour that can be written as `{r, g, b}`.
struct OptionalColor : std::optional<engine::Color> {
    using std::optional<engine::Color>::optional;
    // Takes ints so that plain numbers can stand in the braces; each must be from 0 to 255, or the
    // cast wraps it. The inherited constructors still accept a ready colour such as kBlack.
    OptionalColor(int r, int g, int b)
        : std::optional<engine::Color>(engine::Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                                     static_cast<std::uint8_t>(b)}) {}
};

/// What a node of a layout must be, as far as it is given. Position, anchor, scale and rotation are the node's own,
/// in its parent's space; `shown` is its size as scaled.
struct NodeFacts {
    // Relative to the `within` given to expectFacts.
    std::string path;
    engine::OptionalPair<engine::Vec2> at;
    engine::OptionalPair<engine::Size> shown;
    engine::OptionalPair<engine::Vec2> anchor;
    std::optional<float> scale;
    std::optional<float> rotation;
    OptionalColor color;
    std::optional<int> opacity;
    std::optional<int> z;
    std::optional<float> globalZ;
    /// Of a label.
    std::optional<float> fontSize;
    std::optional<std::string> text;
    /// The content width, as of a label's lines.
    std::optional<float> width;
    /// Of a sprite or a button.
    std::optional<std::string> picture;
};

// The tolerance absorbs float rounding in positions that are worked out from shares of a width.
inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what << " y";
}

// A node that is neither a sprite nor a button fails, whatever name is expected.
inline void expectPicture(const engine::Node& node, const std::string& picture) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        EXPECT_EQ(sprite->pictureName().name, picture);
    } else if (const auto* control = dynamic_cast<const engine::Button*>(&node)) {
        EXPECT_EQ(control->pictureName().name, picture);
    } else {
        ADD_FAILURE() << "no picture";
    }
}

inline void expectText(const engine::Node& node, const NodeFacts& fact) {
    const auto* text = dynamic_cast<const engine::Label*>(&node);
    if (!text) {
        ADD_FAILURE() << "no label";
        // The failure above does not leave the function, and the checks below need a label.
        return;
    }
    if (fact.fontSize) {
        EXPECT_EQ(text->fontSize(), *fact.fontSize) << "font size";
    }
    if (fact.text) {
        EXPECT_EQ(text->text(), *fact.text);
    }
}

/// Looks each node up below `within`, a path as the driver takes it.
inline void expectFacts(const StageDriver& eyes, const std::string& within, const std::vector<NodeFacts>& facts) {
    using namespace engine;
    for (const NodeFacts& fact : facts) {
        SCOPED_TRACE(fact.path);
        // With an empty `within` a joined path would start with "/", and its first part would be a
        // node without a name.
        const Node* node = eyes.find(within.empty() ? fact.path : within + "/" + fact.path);
        if (!node) {
            ADD_FAILURE() << "missing";
            // The other facts are still checked, but a caller that goes on to use the missing node
            // has to test for null itself.
            continue;
        }
        if (fact.at) expectNear(node->position(), *fact.at, "position");
        // Sizes are passed as vectors to share the comparison, so a failure names width as x and
        // height as y.
        if (fact.shown)
            expectNear({node->scaledSize().width, node->scaledSize().height}, {fact.shown->width, fact.shown->height},
                       "shown size");
        if (fact.anchor) expectNear(node->anchor(), *fact.anchor, "anchor");
        // One number stands for both axes, so a node stretched along one of them fails.
        if (fact.scale) expectNear(node->scale(), {*fact.scale, *fact.scale}, "scale");
        if (fact.rotation) {
            EXPECT_NEAR(node->rotation(), *fact.rotation, 0.01) << "rotation";
        }
        if (fact.color) {
            const Color color = node->color();
            // As ints, the channels are printed as numbers in a failure and not as characters.
            EXPECT_EQ((std::vector<int>{color.r, color.g, color.b}),
                      (std::vector<int>{fact.color->r, fact.color->g, fact.color->b}))
                << "colour";
        }
        if (fact.opacity) {
            EXPECT_EQ(node->opacity(), *fact.opacity) << "opacity";
        }
        if (fact.z) {
            EXPECT_EQ(node->z(), *fact.z) << "z";
        }
        if (fact.globalZ) {
            EXPECT_EQ(node->globalZ(), *fact.globalZ) << "global z";
        }
        // A single call for both facts, so that a node that is no label is reported once.
        if (fact.fontSize || fact.text) expectText(*node, fact);
        if (fact.width) {
            // This is the size before scaling, unlike `shown`.
            EXPECT_NEAR(node->size().width, *fact.width, 0.01) << "content width";
        }
        if (fact.picture) expectPicture(*node, *fact.picture);
    }
}

}  // namespace spades::test
