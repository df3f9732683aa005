/*
 * Builds the rows of the options and keeps, for each, closures that do its later work. Adding a
 * row creates its nodes under the list and records placers for the layout, actions for touches and
 * refreshers for showing stored values. layOut, touchEnded and refresh merely run through these
 * records, so a new kind of row needs no change there. The closures hold bare node pointers, so
 * the nodes have to stay in the list for as long as this object is used.
 */
#include "scenes/profile/option_list.h"

#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/screen.h"
#include "views/text_styles.h"

namespace spades {
namespace {

using namespace engine;

constexpr Size kControlSize{130, 50};
constexpr float kLeftMargin = 35;
// From the screen's right edge to a control's middle. A control is 130 wide, so its own edge ends
// 15 from the screen's.
constexpr float kControlInset = 80;

}  // namespace

// Adds the text without a position; that comes from the placer at the first layOut and again at
// each later one. Across mixes a share of the width with a fixed offset: {1, -80} on a screen 400
// wide gives 320.
Label* OptionList::addText(std::string text, const TextStyle& style, Vec2 anchor, Across x, float depth) {
    Label* added = list_.add(label(std::move(text), style), {.anchor = anchor});
    placers_.emplace_back([=](float width, float top) { added->setPosition({x.of(width), top - depth}); });
    return added;
}

Label* OptionList::addDescription(float depth, float inset) {
    Label* description = addText("", heavy(20, kTan), anchor::kLeft, {0, kLeftMargin}, depth + 50);
    // A second placer, since the text has to wrap anew whenever the width changes.
    placers_.emplace_back([=](float width, float) { description->setLineWidth(width - inset); });
    return description;
}

void OptionList::glideLater(Node* node, Across x, float depth, Size size) {
    placers_.emplace_back([=](float width, float top) { glide(node, {x.of(width), top - depth}, size); });
}

void OptionList::addHeader(float depth, const char* key) {
    addText(localize(key), heavy(35, kPeach), anchor::kMiddle, {0.5f, 0}, depth);
}

void OptionList::addCaption(float depth, const char* key) {
    addText(localize(key), heavy(35, kCream), anchor::kLeft, {0, kLeftMargin}, depth);
}

void OptionList::addSeparator(float depth) {
    Node* line = list_.add(sprite(file("satir_ayrac_ince.png")));
    if (!line) return;
    placers_.emplace_back([=](float width, float top) {
        // Stretches the line to 15 short of either edge and scales its height by the same factor.
        glide(line, {width / 2, top - depth}, line->size() * ((width - 30) / line->size().width));
    });
}

void OptionList::addSwitch(float depth, const char* key, const SwitchOption& option, float descriptionInset) {
    addCaption(depth, key);
    OptionSwitch* control = list_.add(std::make_unique<OptionSwitch>(option), {.name = key});
    glideLater(control, {1, -kControlInset}, depth, kControlSize);
    // Only an option that has a description gets the extra label, which the switch itself then
    // fills.
    if (option.descriptionOn) control->describeIn(addDescription(depth, descriptionInset));
    controls_.push_back({control, [control] { control->flip(); }});
    refreshers_.emplace_back([control] { control->refresh(); });
}

// The key names the caption and, with an index appended, each button. When there are descriptions,
// there have to be at least as many as captions, because they are read by the same index.
void OptionList::addChoices(float depth, const char* key, const ChoiceOption& option, float captionDrop) {
    addCaption(depth + captionDrop, key);
    Label* description = option.descriptions.empty() ? nullptr : addDescription(depth, 190);

    for (int index = 0; index < std::ssize(option.captions); ++index) {
        const float buttonDepth = depth + 55 * index;
        Sprite* choice = list_.add(std::make_unique<Sprite>(), {.name = key + std::to_string(index)});
        glideLater(choice, {1, -kControlInset}, buttonDepth, kControlSize);
        addText(option.captions[index], centered(heavy(20)), anchor::kMiddle, {1, -kControlInset}, buttonDepth);

        // Stores the choice without redrawing the buttons; their pictures follow at the next
        // refresh.
        controls_.push_back({choice, [index, choose = option.choose] {
                                 playClick();
                                 choose(index);
                             }});
        refreshers_.emplace_back([=, chosen = option.chosen, about = description ? option.descriptions[index] : ""] {
            const bool active = chosen() == index;
            choice->setPicture(file(active ? "statistics_button_active.png" : "statistics_button_passive.png"));
            // Only the active choice writes the shared description, so the others cannot overwrite
            // it, whatever order they refresh in.
            if (active && description) description->setText(localize(about));
        });
    }
}

void OptionList::addButton(float depth, const char* key, const char* picture, void (*action)()) {
    Node* plate = list_.add(sprite(file(picture)), {.name = key});
    // Half of 180 taken from 105 leaves the same 15 to the screen's edge as the other controls
    // have.
    glideLater(plate, {1, -105}, depth, {180, 50});
    addText(localize(key), centered(heavy(20)), anchor::kMiddle, {1, -105}, depth);
    controls_.push_back({plate, [action] {
                             playClick();
                             action();
                         }});
}

// Unlike the other controls, the sliders add no action or refresher here; the caller gets the
// pointer instead. The value's text is anchored on its right, so a longer one grows towards the
// caption.
Slider* OptionList::addSpeedSlider(float depth) {
    addCaption(depth, "OPT_GP_SPEED");
    Label* value = addText("", heavy(20, kTan), anchor::kRight, {1, -180}, depth);
    Slider* slider = list_.add(std::make_unique<OptionSlider>(kGameSpeedOption, value, false),
                               {.name = "gameSpeedSlider", .scaledTo = {120, 35}});
    placers_.emplace_back([=](float width, float top) { slider->setPosition({width - 100, top - depth}); });
    return slider;
}

Slider* OptionList::addFrameRateSlider(float depth) {
    addCaption(depth, "OPT_ANIM_INTERVAL_CAPTION");
    Label* value = addText("", heavy(26, kCream), anchor::kRight, {1, -15}, depth);
    Slider* slider =
        list_.add(std::make_unique<OptionSlider>(kFrameRateOption, value, true), {.name = "animationIntervalSlider"});
    // The slider lies 50 below the caption and is rescaled at each layout to leave 100 of the
    // width free; the words for its two ends follow at 90.
    placers_.emplace_back([=](float width, float top) {
        slider->place({.at = {width / 2, top - depth - 50}, .scaledTo = {width - 100, 20}});
    });
    addText(localize("OPT_ANIM_INTERVAL_LOW"), heavy(16, kTan), anchor::kLeft, {0, kLeftMargin}, depth + 90);
    addText(localize("OPT_ANIM_INTERVAL_HIGH"), heavy(16, kTan), anchor::kRight, {1, -15}, depth + 90);
    return slider;
}

void OptionList::layOut(float top) {
    // Placers run in the order in which the rows were added.
    for (const auto& place : placers_) place(visibleSize().width, top);
}

void OptionList::touchEnded(const Touch& touch) {
    for (const Control& control : controls_) {
        // The first control hit, in the order of adding, takes the touch and ends the search, so
        // one touch works at most one control.
        if (hits(control.node, touch)) return control.action();
    }
}

void OptionList::refresh() {
    for (const auto& show : refreshers_) show();
}

}  // namespace spades
