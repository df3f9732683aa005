/*
 * Takes the profile with chosen statistics, and the options at several scroll positions. Both
 * visits write to the store before the game starts and open their scene afterwards, so the scene
 * is built from the written values.
 */
#include "engine/ui/scroll_view.h"
#include "gallery/gallery.h"

namespace spades::gallery {
namespace {

void visitProfile(test::Harness& game, const Camera& shoot) {
    const std::pair<const char*, int> counters[] = {{"Games", 84},  {"Losts", 31},    {"Nils", 12},
                                                    {"NilsWin", 9}, {"BlindNils", 3}, {"BlindNilsWin", 1}};
    for (const auto& [counter, value] : counters) {
        // The counter name stands in the middle of the key, as in playerYNumberOfGamesBEGINNER.
        engine::store().setInt(std::string("playerYNumberOf") + counter + "BEGINNER", value);
    }
    engine::store().setInt("frame", 9);
    game.startAsRegular();
    game.open("ProfileScene");
    shoot("profile");
}

void visitOptions(test::Harness& game, const Camera& shoot) {
    engine::store().setInt("hintmode", 1);
    game.startAsRegular();
    game.open("SettingsScene");
    for (const auto& [name, percent] :
         {std::pair{"options-top", 0}, {"options-middle", 42}, {"options-lower", 75}, {"options-end", 100}}) {
        game.find<engine::ScrollView>("scrollView")->jumpToPercent(static_cast<float>(percent));
        shoot(name);
    }
    // The loop has left the list at its end, so the button is scrolled to before it is tapped. The
    // same goes for the variant.
    game.scrollTo("trumpButton");
    game.tap("trumpButton");
    game.scrollTo("variant1");
    game.tap("variant1");
    shoot("options-trumps");
}

const Tour profile{"profile", visitProfile};
const Tour options{"options", visitOptions};

}  // namespace
}  // namespace spades::gallery
