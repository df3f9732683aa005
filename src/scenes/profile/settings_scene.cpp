/*
 * Runs the options screen, a scrolling list that holds the profile editor, the option rows and the
 * trump selector. A finished touch is offered to the open trump box, then to the trump button,
 * then to the rows, and the controls are redrawn from the store. A touch that scrolled the list is
 * dropped. The trump box exists only while it is open, and drawLayout has to run before it is
 * created because it sets the height where the box hangs.
 */
#include "scenes/profile/settings_scene.h"

#include "scenes/profile/return_route.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "services/third_party_manager.h"
#include "views/text_styles.h"

namespace spades {
namespace {

using namespace engine;

constexpr const char* kCategory = "SETTINGSSCENE_EVENT";
/// In landscape the name stands beside the carousel, and all rows move up by this much.
constexpr float kLandscapeRise = 210;
// Measured like the rows' depths, from the top of the portrait list; it falls in the gap under the
// trumps caption at 1160.
constexpr float kTrumpButtonDepth = 1195;

void logStep(const std::string& step) {
    ThirdPartyManager::logEvent(kCategory, "SETTINGSSCENE_" + step, "SETTINGSCENE_" + step, 0);
}

}  // namespace

std::unique_ptr<Screen> SettingsScene::createScene(Navigator& navigator) {
    return std::make_unique<SettingsScene>(navigator);
}

SettingsScene::SettingsScene(Navigator& navigator) : Screen("SettingsScene", navigator) {
    logStep("INIT");
    ThirdPartyManager::logScreen("Settings Screen");
    logStep("CREATEUI");
    CreateUI();
    logStep("CREATEUI_ENDED");
    onTouch({.began =
                 [this](const Touch&) {
                     // Each touch starts with a clean flag, so an earlier scroll cannot block it.
                     touchSwallowed = false;
                     return true;
                 },
             .ended = [this](const Touch& touch) { touchEnded(touch); }});
    onBackKey([this] {
        goBack();
        return true;
    });
    drawLayout();
    logStep("INIT_ENDED");
}

void SettingsScene::CreateUI() {
    background_ = addBackground("backgrounds/redbg.jpg", kCategory);
    scrollView_ = add(std::make_unique<ScrollView>(Direction::vertical), {.name = "scrollView"});
    // Lets touches on the list reach the screen's own listener as well, which is the one that
    // works the rows.
    scrollView_->setSwallows(false);
    scrollView_->onScroll([this](ScrollEvent event) { scrollEvent(event); });
    addBackButton();

    // What is added to the content scrolls with the list; the background and the back button
    // belong to the screen and stay put.
    Node& list = scrollView_->content();
    title_ = list.add(label(localize("PR_PROFILE"), heavy(35, kPeach)));
    editor_.emplace(list);
    rows_.emplace(list);
    addRows();
    trumpButton_ = list.add(sprite(file("combo_button_trump.png")), {.name = "trumpButton"});
    // Starts without a picture. The refresh at the end of this method supplies one, which must
    // happen before drawLayout scales it by its size.
    trumpPicture_ = list.add(std::make_unique<Sprite>(), {.name = "trumpPicture"});
    refresh();
}

// It listens for itself: the screen's listener would lose the touch to a carousel that has scrolled under the button.
void SettingsScene::addBackButton() {
    backButton_ = add(sprite(frame("back.png")), {.name = "backButton"});
    if (!backButton_) return;
    backButton_->onTouch({.began = [this](const Touch& touch) { return hits(backButton_, touch); },
                          .ended =
                              [this](const Touch& touch) {
                                  // The touch must also end on the button, so sliding off it
                                  // cancels the press.
                                  if (hits(backButton_, touch)) goBack();
                              }});
}

void SettingsScene::addRows() {
    const float nilPointsDrop = Localization::getLanguageCode() == kTurkish ? 15 : 0;
    // Room for the optional hint row. With it the animations row moves from 2380 to 2495 and the
    // list grows from 2660 to 2775; without it the rows close up.
    const float hintRow = offersHintOption() ? 115 : 0;
    OptionList& rows = *rows_;

    // clang-format off
    rows.addHeader( 485,  "OPT_SETTINGS");
    rows.addSwitch( 575,  "OPT_SOUND",             kSoundOption);
    rows.addSwitch( 650,  "NOTIFICATION",          kNotificationOption);
    rows.addHeader( 750,  "OPT_GP_SET");
    rows.addSwitch( 840,  "BT_DOUBLE_SINGLE",      kPartnershipOption, 190);
    rows.addChoices(975,  "OPT_BIDDING_MODE",      biddingModeOption());
    // Only the caption is a row. The button and picture below it are separate nodes made in
    // CreateUI.
    rows.addCaption(1160, "OPT_DEFAULT_TRUMPS");
    rows.addSwitch( 1305, "OPT_NIL_BID",           kNilBidOption);
    rows.addChoices(1405, "OPT_BLIND_NIL_BID",     blindNilOption());
    rows.addChoices(1605, "OPT_OVER_TRICK_POINTS", overtrickOption());
    rows.addChoices(1805, "OPT_NIL_POINTS",        nilPointsOption(), nilPointsDrop);
    rows.addSwitch( 1950, "OPT_BAGS_PENALTY",      kBagsPenaltyOption, 70);
    rows.addButton( 2085, "OPT_DEFAULT_RULES",     "fabrika_ayarlari_button.png", restoreDefaultRules);
    // Kept because the slider has to be disabled while the trump box is open.
    gameSpeedSlider_ = rows.addSpeedSlider(2190);
    rows.addSwitch( 2265, "OPTION_THROW",          kDoubleTapOption, 50);
    if (offersHintOption()) rows.addSwitch(2380, "OPT_HINT", kHintOption, 70);
    rows.addSwitch( 2380 + hintRow, "OPT_ANIMATIONS", kAnimationsOption, 70);
    rows.addFrameRateSlider(2505 + hintRow);
    // clang-format on
    for (const float depth : {925, 1120, 1260, 1355, 1550, 1750, 1895, 2035, 2135}) rows.addSeparator(depth);
    listHeight_ = 2660 + hintRow;
}

void SettingsScene::drawLayout() {
    const Size visible = visibleSize();
    const auto [w, h] = visible;
    const float rise = visible.isLandscape() ? kLandscapeRise : 0;

    glide(background_, visible.middle(), visible);
    glide(backButton_, {60, h - 60}, {70, 70});
    scrollView_->setSize(visible);
    // Landscape needs less height because the rows move up: 2660 becomes 2450.
    scrollView_->setContentSize({w, listHeight_ - rise});

    // Taken after the content size is set, as every position in the list is counted down from it.
    const float top = scrollView_->content().size().height;
    title_->setPosition({w / 2, top - 60});
    editor_->layOut(top, {.caption = 310, .box = 365});
    // Raising the origin lifts all rows at once: in landscape the header at depth 485 lies 275
    // below the top. The title and the editor use the plain top and do not rise.
    rows_->layOut(top + rise);

    const float trumpY = top + rise - kTrumpButtonDepth;
    glide(trumpButton_, {w - 120, trumpY}, {220.9, 110});
    // One factor for both sides makes the picture 80 high and keeps its proportions.
    glide(trumpPicture_, {w - 140, trumpY + 4}, trumpPicture_->size() * trumpPicture_->scaleFor({0, 80}).y);
    // The button is 110 high, so 75 below its middle leaves a gap of 20 under its edge.
    trumpBoxTop = trumpY - 75;
    // An open box does not follow the layout by itself, so it is replaced by a new one at the new
    // place.
    if (trumpBox) {
        closeComboBox();
        createComboBox();
    }
}

void SettingsScene::scrollEvent(ScrollEvent event) {
    // Any event but the end of scrolling marks the touch as a scroll, and touchEnded then ignores
    // it.
    if (event != ScrollEvent::ended) touchSwallowed = true;
}

void SettingsScene::touchEnded(const Touch& touch) {
    if (touchSwallowed) return;
    // The box lies over the rows, so it is asked first; a touch it claims must not also change a
    // row beneath it.
    if (trumpBox && trumpBox->touchEnded(touch)) return refresh();
    // Needs no refresh, because opening or closing the box changes no setting and a new box marks
    // the stored variant itself.
    if (hits(trumpButton_, touch) || hits(trumpPicture_, touch)) return trumpBox ? closeComboBox() : createComboBox();
    rows_->touchEnded(touch);
    // Redraws everything, since one touch can change several settings: the default rules button
    // resets many, and choosing whiz also turns on nil bids.
    refresh();
}

void SettingsScene::refresh() {
    rows_->refresh();
    trumpPicture_->setPicture(trumpsPicture(chosenVariant()));
    if (trumpBox) trumpBox->refresh();
}

void SettingsScene::createComboBox() {
    gameSpeedSlider_->setEnabled(false);
    // Heights grow upwards, so the list's 736 is subtracted from its top to get the lower corner.
    const Vec2 corner{visibleSize().width - 400, trumpBoxTop - TrumpBox::kInnerSize.height};
    trumpBox = scrollView_->content().add(std::make_unique<TrumpBox>(), {.name = "trumpBox", .at = corner, .z = 1000});
}

// Call only while the box is open, because the handle is dereferenced unchecked. Nothing here
// clears it; the open checks rely on it turning empty when its node is removed.
void SettingsScene::closeComboBox() {
    gameSpeedSlider_->setEnabled(true);
    trumpBox->remove();
}

void SettingsScene::goBack() {
    playClick();
    returnTo(keys::settingsScreen.get(), navigator());
}

}  // namespace spades
