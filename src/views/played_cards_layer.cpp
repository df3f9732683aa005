/*
 * Builds the review of the tricks played so far in a hand. `show` copies the cards into a list of
 * captioned tricks and hands it to a view, which lays them out as crosses in a sideways list with
 * an arrow at either end. The view is rebuilt whole at each change of size, so its pointers to the
 * list and the arrows hold until the next rebuild. A stored key makes the opening scroll happen
 * once.
 */
#include "views/played_cards_layer.h"

#include <algorithm>

#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "model/seats.h"
#include "services/core/localization.h"
#include "services/core/operations.h"
#include "services/core/stored_keys.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/text_styles.h"
#include "views/vund_base_layer.h"

namespace spades {
namespace {

using namespace engine;

constexpr int kReviewZ = 4;
constexpr Size kArrowSize{40, 196.8};
/// An arrow with a margin on either side.
constexpr float kArrowBand = 60;
// Multiplied with the scale a card already has: one that comes at 0.8 ends at 0.8 * 0.7225 =
// 0.578.
constexpr float kCardScale = 0.85f * 0.85f;
/// A percentage this close to an end is that end.
constexpr float kEndTolerance = 0.01f;

struct Trick {
    /// In playing order.
    std::vector<Card> cards;
    // A number counted from 1 for a finished trick, a localized word for the one in play.
    std::string caption;
};

/// Where a seat's card lies in the cross round `centre`.
Placement placeInCross(int seat, Vec2 centre) {
    // Drawn anew for each card at every build, so the cards lie a little differently after a
    // change of size.
    const auto tilt = static_cast<float>(Operations::getRandomNumber(-5, 5));
    // clang-format off
    switch (seat) {
        // Each card is held by the edge nearest the centre, so it reaches outwards from there, and
        // the quarter turns point the side seats' cards to the left and right.
        case kLeftSeat:  return {.anchor = anchor::kBottom, .at = centre + Vec2{10, 0},  .rotation = tilt - 90};
        case kTopSeat:   return {.anchor = anchor::kBottom, .at = centre + Vec2{0, -10}, .rotation = tilt};
        case kRightSeat: return {.anchor = anchor::kBottom, .at = centre + Vec2{10, 0},  .rotation = tilt + 90};
        default:         return {.anchor = anchor::kTop,    .at = centre + Vec2{0, 10},  .rotation = tilt};
    }
    // clang-format on
}

class PlayedCardsLayerView final : public VundBaseLayer {
public:
    PlayedCardsLayerView(PlayedCardsLayer options, std::vector<Trick> tricks)
        : options_(std::move(options)), tricks_(std::move(tricks)) {
        initOptions();
    }

private:
    // The list takes its pending timers with it, so a demonstration under way does not carry on in
    // the new one.
    void layOut(bool /*animated*/) override {
        removeAllChildren();
        initOptions();
    }

    void initOptions() {
        const auto [w, h] = size();
        // The hand lies over the review: on the rail in landscape, below it in portrait.
        const float rail = isLandscape ? 0 : 0.375f * h;
        // In portrait with h = 800 the rail is at 300 and the list starts at 376, overlapping the
        // strip, which is 115 high.
        const float listBottom = rail + (isLandscape ? 110.0f : 76.0f);

        // Starts two screen widths to the right, out of sight; `arrange` at the end brings it in.
        Node* sheet = add(colorLayer(), {.name = "PlayedCardsLayerLayerColor", .at = {2 * w, 0}});
        sheet->add(
            sprite(frame("card_preview_panel.png")),
            {.name = "imgPanelBackgroud", .anchor = anchor::kBottom, .at = {w / 2, 0}, .scaledTo = {1.3f * w, h + 27}});
        sheet->add(sprite(frame("under_panel.png")), {.name = "imgPanel",
                                                      .anchor = anchor::kBottom,
                                                      .at = {w / 2, rail},
                                                      .scaledTo = {1.3f * w, isLandscape ? 110 : 115}});
        list_ = sheet->add(
            std::make_unique<ScrollView>(Direction::horizontal),
            {.name = "scrollView", .at = {kArrowBand, listBottom}, .size = {w - 2 * kArrowBand, h - listBottom}});
        list_->setBounces(true);
        list_->onScroll([this](ScrollEvent event) {
            // Waits for the scroll to end rather than following each movement.
            if (event == ScrollEvent::ended) arrangeScrollButtonsEnabled();
        });
        // Columns and buttons both measure `list_`, so the list has to be placed before them.
        addColumns();
        addButtons(*sheet->add(menu(), {.name = "menu"}), rail);

        // A change of size may interrupt the demonstration, whose timer would have set this again.
        // Without this line the arrows of the new build would stay as they are.
        arrowsFollowScroll_ = true;
        arrangeScrollButtonsEnabled();
        nodeutils::arrange(sheet, {0, 0}, 0.3f);
        // Runs when the tricks exceed one page: from the second trick in portrait, from the third
        // in landscape.
        if (pages() > 1 && keys::PCSC.get() == 0) demonstrateScrolling();
    }

    void addColumns() {
        // Taken from the shorter side in both orientations. On a screen of 400 by 800 it is 280,
        // which in portrait is just the width of the list.
        const float width = std::min(size().width, size().height) - 2 * kArrowBand;
        const float height = list_->size().height;
        const int count = static_cast<int>(tricks_.size());
        list_->setContentSize({std::max(size().width, static_cast<float>(count) * width), height});

        // Counts down so that the newest trick comes first. Of three tricks, r = 2 stands at 0.5
        // widths and r = 0 at 2.5.
        for (int r = count - 1; r >= 0; --r) {
            const Vec2 centre{(count - r - 0.5) * width, height / 2 - (isLandscape ? 20.0f : 15.0f)};
            const std::string trick = std::to_string(r);
            int played = 0;
            for (const Card& card : tricks_.at(r).cards) {
                Node* node = list_->content().add(options_.createCard(card), placeInCross(card.ownerSeat, centre));
                // The scale is read from the node as `createCard` made it, before this call
                // replaces it.
                node->place(
                    {.name = "card_" + trick + "_" + std::to_string(played++), .scale = kCardScale * node->scale().x});
            }
            list_->content().add(label(tricks_.at(r).caption, heavy(20, {236, 129, 2})),
                                 {.name = "lblNo_" + trick + "_0", .at = centre + Vec2{-130, 130}});
        }
    }

    void addButtons(Menu& buttons, float rail) {
        const float w = size().width;
        // The arrows are centred on the list, not on the screen.
        const float middle = list_->bounds().middle().y;
        buttons.add(button(frame("close_button.png"), [this] { ClickOk(); }),
                    {.name = "btnOk", .anchor = anchor::kBottom, .at = {w - 47.5, rail + 25}, .scaledTo = {70, 70}});
        rightArrow_ =
            buttons.add(button(frame("arrow_right.png"), [this] { scrollToRight(); }),
                        {.name = "imgScrollToRight", .at = {w - kArrowBand / 2, middle}, .scaledTo = kArrowSize});
        leftArrow_ = buttons.add(button(frame("arrow_left.png"), [this] { scrollToLeft(); }),
                                 {.name = "imgScrollToLeft", .at = {kArrowBand / 2, middle}, .scaledTo = kArrowSize});
    }

    /// Landscape counts two columns to a page.
    [[nodiscard]] float pages() const { return static_cast<float>(tricks_.size()) / (isLandscape ? 2.0f : 1.0f); }
    // Moves by one page. Five tricks in portrait give 100 / 4 = 25; in landscape they make 2.5
    // pages and 100 / 1.5 = 66.7. The lower bound of 1 avoids dividing by zero or by a negative
    // number when everything fits on a page.
    [[nodiscard]] float scrollStepPercent() const { return 100 / std::max(pages() - 1, 1.0f); }

    void demonstrateScrolling() {
        // Stored before the movement starts, so closing the review halfway does not bring the
        // demonstration back next time.
        keys::PCSC.set(1);
        // Begins at the oldest trick and scrolls back to the newest, where the list rests.
        list_->jumpToPercent(100);
        arrowsFollowScroll_ = false;
        // On the list, so that both end with it at a change of size.
        list_->after(0.4f, "scrollAnimationOnStart", [this] { list_->scrollToPercent(0, 1, false); });
        // The scroll starts at 0.4 and takes 1, so it is over by 1.4, just before the arrows are
        // released.
        list_->after(1.5f, "arrangeScrollButtonsEnabled", [this] {
            arrowsFollowScroll_ = true;
            arrangeScrollButtonsEnabled();
        });
    }

    /// An arrow is dimmed at its end of the list, but stays active.
    void arrangeScrollButtonsEnabled() {
        // During the demonstration the arrows keep the state they had before the jump.
        if (!arrowsFollowScroll_) return;
        if (leftArrow_) leftArrow_->setOpacity(list_->percent() <= kEndTolerance ? 75 : 255);
        if (rightArrow_) rightArrow_->setOpacity(list_->percent() >= 100 - kEndTolerance ? 75 : 255);
    }

    void scrollToRight() { scrollBy(scrollStepPercent()); }
    void scrollToLeft() { scrollBy(-scrollStepPercent()); }

    void scrollBy(float step) {
        playClick();
        float target = list_->percent() + step;
        // Catches both an overshoot, such as 90 + 25, and a sum of rounded steps that stops just
        // short of the end. The same holds at 0.
        if (target > 100 - kEndTolerance) target = 100;
        if (target < kEndTolerance) target = 0;
        list_->scrollToPercent(target, 0.5f, true);
    }

    void ClickOk() {
        playClick();
        // Called before `remove`, because the callback belongs to this view and may go with it.
        if (options_.onClosed) options_.onClosed();
        remove();
    }

    PlayedCardsLayer options_;
    /// The first trick of the hand first.
    std::vector<Trick> tricks_;
    ScrollView* list_ = nullptr;
    Node* rightArrow_ = nullptr;
    Node* leftArrow_ = nullptr;
    bool arrowsFollowScroll_ = true;
};

}  // namespace

// The view gets a copy of this struct and of the cards, so the caller may drop its own once this
// returns.
void PlayedCardsLayer::show(Screen& screen, const std::vector<Round>& rounds, const Cards& currentTrick) const {
    std::vector<Trick> tricks;
    tricks.reserve(rounds.size() + 1);
    for (const Round& round : rounds) {
        tricks.push_back({{round.cards.begin(), round.cards.end()}, std::to_string(tricks.size() + 1)});
    }
    if (!currentTrick.empty()) tricks.push_back({{}, localize("ROUND")});
    // `back()` is the trick just pushed: this loop has a body to run just when the line above
    // added a column. An empty current trick adds none.
    for (const Card* card : currentTrick) tricks.back().cards.push_back(*card);
    screen.add(std::make_unique<PlayedCardsLayerView>(*this, std::move(tricks)), {.name = kViewName, .z = kReviewZ});
}

}  // namespace spades
