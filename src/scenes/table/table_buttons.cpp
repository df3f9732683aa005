/*
 * Makes the buttons below the screen and glides them to the rail or, in landscape, to the lower
 * corners. The look at the played tricks has two forms in one place, a plain button and a video
 * button with a glow, and `watchSeeLeft` decides which is shown. `getReadyForPlayer` settles this
 * for each turn, and `watchSeeVisibility` changes it after a look.
 */
#include "scenes/table/table_buttons.h"

#include "engine/actions/actions.h"
#include "services/nodeutils.h"
#include "views/rewarded_video.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kVideoButtonsTimer = "showVideoButtonsWithDelay";

// Buttons can be null, so every change of visibility here goes through this check.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

TableButtons::TableButtons(const TableContext& table, const Commands& commands)
    : table_(table), menu_(table.scene.add(menu(), {.name = "tableMenu"})) {
    // With its foot at -65 and a height of 65, a button lies just under the bottom edge.
    const Vec2 offScreen{table.geometry.screen.width / 2, -kTableButtonSize.height};
    const auto add = [&](const char* name, const char* picture, const std::function<void()>& command,
                         Vec2 pivot = anchor::kBottom) {
        return menu_->add(button(frame(picture), command),
                          {.name = name, .anchor = pivot, .at = offScreen, .scaledTo = kTableButtonSize});
    };
    settings_ = add("settingsButton", "settings_icon.png", commands.settings);
    exit_ = add("exitButton", "exit_icon.png", commands.exit);
    score_ = add("scoreButton", "tablo_icon.png", commands.score);
    playedCards_ = add("playedCardsButton", "preview.png", commands.playedCards);
    // The glow turns, so it is anchored at its middle; the buttons are anchored at their feet.
    videoGlow_ = add("watchVideoGlow", "preview_watch_bg.png", commands.playedCards, anchor::kMiddle);
    video_ = add("watchVideoButton", "preview_watch.png", commands.playedCards);
    if (videoGlow_) videoGlow_->run(act::forever(act::rotateBy(0.5f, 10)));
    hint_.addTo(*menu_, "hintButton", offScreen, commands.hint);
    getReadyForPlayer(false);
}

void TableButtons::layOut() {
    const TableGeometry& at = table_.geometry;
    const float W = at.screen.width;
    const double row = 0.395 * at.screen.height;
    // clang-format off
    glide(exit_,        at.pick({40,     24},  {47.5,      row}),      kTableButtonSize);
    glide(settings_,    at.pick({40,     104}, {122.5,     row - 6}),  kTableButtonSize);
    glide(score_,       at.pick({W - 40, 110}, {W - 47.5,  row + 3}),  kTableButtonSize);
    glide(playedCards_, at.pick({W - 40, 28},  {W - 122.5, row - 5}),  kTableButtonSize);
    // Here y is the glow's middle. The video button is 60 high with its foot at 31, so its middle
    // is at 61, close to the glow's 59.
    glide(videoGlow_,   at.pick({W - 40, 59},  {W - 122.5, row + 28}), {73, 73});
    glide(video_,       at.pick({W - 40, 31},  {W - 122.5, row}),      {60, 60});
    // clang-format on
    hint_.layOut(at, false);
    showVideoAvailable(RewardedVideo::canBeOffered());
}

void TableButtons::getReadyForPlayer(bool ready) {
    // `ready` has to be tested first: the constructor passes false, and `game()` may only be
    // called once there is a match.
    const bool anythingPlayed = ready && (!table_.game().rounds.empty() || !table_.game().currentTrick.empty());
    const bool costsVideo = anythingPlayed && watchSeeLeft < 1;
    // A reveal still pending from `watchSeeVisibility` would otherwise bring the video button back
    // after the turn has ended.
    table_.scene.cancelTimer(kVideoButtonsTimer);
    show(playedCards_, anythingPlayed && !costsVideo);
    show(videoGlow_, costsVideo);
    show(video_, costsVideo);
    if (costsVideo) showVideoAvailable(RewardedVideo::canBeOffered());
    hint_.setVisible(ready);
}

void TableButtons::watchSeeVisibility() {
    if (watchSeeLeft > 0) return;
    show(playedCards_, false);
    table_.scene.after(0.2f, kVideoButtonsTimer, [this] {
        show(videoGlow_, true);
        show(video_, true);
    });
}

void TableButtons::showVideoAvailable(bool available) {
    for (Node* node : {videoGlow_, video_}) {
        // Only the look changes; a dimmed button keeps its command.
        if (node) node->setOpacity(available ? 255 : 75);
    }
}

}  // namespace spades
