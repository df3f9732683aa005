/*
 * Draws a four by four table of match statistics with two tabs that choose between solo and
 * partnership figures. The constructor creates the nodes with empty cells, layOut places them and
 * fills in the texts, and a touch on a tab fills the cells again. The texts depend on the
 * orientation as well as the tab, so layOut must run after construction and after every rotation.
 */
#include "scenes/profile/statistics_panel.h"

#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/screen.h"
#include "views/text_styles.h"

namespace spades {
namespace {

using namespace engine;

constexpr Color kHeaderText{229, 221, 208};

/// A row or a column: its caption, and where its middle and the line before it lie, as fractions of the screen.
struct Band {
    // A localization key, not the text shown.
    const char* caption;
    // Rows measure from the bottom of the screen and columns from its left edge. On a screen 1000
    // high the beginner row is centred at 350, with its line at 400.
    float middle;
    float line;
};
// The row number is cast to LevelBracket when the cells are filled, so this order must match the
// enum.
constexpr Band kRows[] = {{"MM_BEGINNER", 0.35f, 0.40f},
                          {"MM_INTERMEDIATE", 0.25f, 0.30f},
                          {"MM_ADVANCED", 0.15f, 0.20f},
                          {"MM_EXPERT", 0.05f, 0.10f}};
// Must keep the order in which rowTexts returns its four texts, as the column number indexes both.
constexpr Band kColumns[] = {
    {"WINS", 0.40f, 0.30f}, {"LOSTS", 0.58f, 0.49f}, {"nil", 0.75f, 0.67f}, {"blind_nil", 0.92f, 0.82f}};

std::array<std::string, 4> rowTexts(LevelBracket bracket, bool single, bool landscape) {
    const auto count = [&](Statistic kind) { return settings().statistic(kind, bracket, single).get(); };
    const auto share = [&](Statistic made, Statistic bid) {
        // Landscape writes 3 of 5 as "3 / 5" on one line; portrait stacks the two numbers around a
        // dash to fit the narrow column.
        return std::to_string(count(made)) + (landscape ? " / " : "\n-\n") + std::to_string(count(bid));
    };
    // Wins are not stored but derived: 10 games with 4 lost give 6. The first operand is widened
    // so that the subtraction is done in 64 bits.
    const std::int64_t wins = std::int64_t{count(Statistic::games)} - count(Statistic::losts);
    return {bracket == LevelBracket::beginner ? moneyFormat::money(static_cast<double>(wins)) : std::to_string(wins),
            std::to_string(count(Statistic::losts)), share(Statistic::nilsWin, Statistic::nils),
            share(Statistic::blindNilsWin, Statistic::blindNils)};
}

std::string columnCaption(const Band& column, bool landscape) {
    std::string text = localize(column.caption);
    // In landscape the first line break becomes a space, and any later one stays. Portrait keeps
    // the text as it is.
    if (const auto lineBreak = text.find('\n'); landscape && lineBreak != std::string::npos) text[lineBreak] = ' ';
    return text;
}

}  // namespace

// Opens on the tab of the mode the player has chosen for play. After that the tab is the panel's
// own state and never changes the stored mode.
StatisticsPanel::StatisticsPanel(Node& parent) : singleStatistics(keys::isSingleMode.get() == 1) {
    const auto addTab = [&](const char* name, const char* caption) {
        return Tab{parent.add(sprite(file("statistics_button_passive.png")), {.name = name}),
                   parent.add(label(localize(caption), heavy(28, {253, 243, 220})))};
    };
    const languageCode language = Localization::getLanguageCode();
    // Shrinks only the column captions, to three quarters, in these two languages.
    const float captionScale = language == kFrench || language == kTurkish ? 0.75f : 1;

    heading_ = parent.add(label(localize("STATISTICS"), heavy(32, kPeach)));
    singleTab_ = addTab("singleTab", "BT_SINGLE");
    partnershipTab_ = addTab("partnershipTab", "BT_DOUBLE");
    headerBand_ = parent.add(sprite(frame("statistic_panel.png")));
    corner_ = parent.add(label("#", regular(35, kHeaderText)));
    // One index serves rows and columns alike, which holds only while the table is square.
    for (int i = 0; i < kSide; ++i) {
        rowCaptions_[i] = parent.add(label(localize(kRows[i].caption), heavy(23, kPeach)));
        // Left blank because the caption's line breaks depend on the orientation; layOut sets the
        // text.
        columnCaptions_[i] = parent.add(label("", centered(heavy(23, kHeaderText))), {.scale = captionScale});
    }
    for (Node*& line : rowLines_) line = parent.add(sprite(frame("statistic_panel_line_1.png")));
    for (Node*& line : columnLines_) line = parent.add(sprite(frame("statistic_panel_line_2.png")));
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            cells_[row][column] = parent.add(label("", centered(heavy(18, kTan))),
                                             {.name = "cell" + std::to_string(row) + std::to_string(column)});
        }
    }
}

void StatisticsPanel::layOut() {
    const auto [w, h] = visibleSize();
    const bool landscape = visibleSize().isLandscape();
    // Tabs are sized by the shorter side in both orientations. In portrait they are 0.45 of the
    // width with centres 0.49 apart, which leaves a gap of 0.04; in landscape the centres are 0.48
    // of the height apart and the gap is 0.03.
    const auto placeTab = [&, tabSize = landscape ? Size{0.45f * h, 50} : Size{0.45f * w, 60}](const Tab& tab,
                                                                                               Vec2 at) {
        glide(tab.picture, at, tabSize);
        tab.caption->setPosition(at);
    };

    // clang-format off
    heading_->setPosition(    landscape ? Vec2{130, 0.52f * h}            : Vec2{w / 2, h - 400});
    placeTab(singleTab_,      landscape ? Vec2{w - 0.255f * h, 0.53f * h} : Vec2{0.745f * w, 0.52f * h});
    placeTab(partnershipTab_, landscape ? Vec2{w - 0.735f * h, 0.53f * h} : Vec2{0.255f * w, 0.52f * h});
    // clang-format on
    glide(headerBand_, {w / 2, 0.44f * h}, {w, h / 12});
    corner_->setPosition({0.15f * w, 0.45f * h});
    for (int i = 0; i < kSide; ++i) {
        rowCaptions_[i]->setPosition({0.15f * w, kRows[i].middle * h});
        columnCaptions_[i]->setPosition({kColumns[i].middle * w, 0.45f * h});
        columnCaptions_[i]->setText(columnCaption(kColumns[i], landscape));
        glide(rowLines_[i], {w / 2, kRows[i].line * h}, {w, 3});
        // Centred at 0.23 and half the screen high, the line runs from just below the screen up to
        // 0.48, about the upper edge of the header band.
        glide(columnLines_[i], {kColumns[i].line * w, 0.23f * h}, {3, h / 2});
        for (int column = 0; column < kSide; ++column) {
            cells_[i][column]->setPosition({kColumns[column].middle * w, kRows[i].middle * h});
        }
    }
    // Refills the cells because their separators differ between portrait and landscape. It keeps
    // the present tab and plays no click.
    SetIstatisticsMode(singleStatistics, false);
}

// A tab's picture and its caption are tested apart, so a touch on the caption clicks twice.
void StatisticsPanel::touchEnded(const Touch& touch) {
    for (const Tab* tab : {&partnershipTab_, &singleTab_}) {
        if (hits(tab->picture, touch)) SetIstatisticsMode(tab == &singleTab_, true);
        if (hits(tab->caption, touch)) SetIstatisticsMode(tab == &singleTab_, true);
    }
}

void StatisticsPanel::SetIstatisticsMode(bool single, bool click) {
    if (click) playClick();
    singleStatistics = single;
    for (const Tab* tab : {&singleTab_, &partnershipTab_}) {
        // True for the solo tab when solo is shown and for the partnership tab when it is not, so
        // exactly one tab is active.
        const bool active = (tab == &singleTab_) == single;
        if (tab->picture)
            tab->picture->setPicture(file(active ? "statistics_button_active.png" : "statistics_button_passive.png"));
    }
    for (int row = 0; row < kSide; ++row) {
        // Reads the counts from the settings each time, so the table is as fresh as the last
        // layout or tab touch.
        const auto texts = rowTexts(static_cast<LevelBracket>(row), single, visibleSize().isLandscape());
        for (int column = 0; column < kSide; ++column) cells_[row][column]->setText(texts[column]);
    }
}

}  // namespace spades
