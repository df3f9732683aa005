/*
 * Takes the splash screen right after launch, and a series of overlays laid one after another on
 * the screen of a started game. Each overlay is shown directly by its own view class, so no play
 * is needed to bring it up.
 */
#include "gallery/gallery.h"
#include "views/ad_loading.h"
#include "views/reward_coin.h"

namespace spades::gallery {
namespace {

const Tour splash{"splash", [](test::Harness& game, const Camera& shoot) {
                      game.launch();
                      shoot("splash");
                  }};

const Tour overlays{"overlays", [](test::Harness& game, const Camera& shoot) {
                        // Going back after the picture closes the overlay, so that the next one
                        // does not lie on top of it.
                        const auto shootAndClose = [&](const char* name) {
                            game.wait(2.5);
                            shoot(name);
                            game.pressBack();
                        };
                        game.startAsRegular();
                        AdLoading::show(game.screen());
                        shootAndClose("overlay-waiting");
                        RewardCoin{.amount = 1500}.show(game.screen());
                        shootAndClose("overlay-reward");
                        RewardCoin{.amount = 2400, .isNewLevel = true, .level = 12}.show(game.screen());
                        shootAndClose("overlay-new-level");
                    }};

}  // namespace
}  // namespace spades::gallery
