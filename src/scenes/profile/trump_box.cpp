/*
 * Builds the drop-down list of trump variants, stores the one that is touched and marks the stored
 * one. The box keeps no choice of its own: touchEnded writes the setting, and the marks change
 * only when refresh reads it again, which is left to the caller.
 */
#include "scenes/profile/trump_box.h"

#include "engine/text/label.h"
#include "services/sound_manager.h"
#include "views/screen.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

// The variant's number is part of the file name, so variant 2 shows trumps2.png.
PictureName trumpsPicture(int variant) {
    return file("trumps" + std::to_string(variant) + ".png");
}

int chosenVariant() {
    return static_cast<int>(settings().settingTrumps());
}

TrumpBox::TrumpBox() : background_(add(sprite(file("combo_popup.png")), {.at = {210, 408}, .scaledTo = kInnerSize})) {
    constexpr float kRowHeight = 116;
    setSize({kInnerSize.width + 30, kInnerSize.height + 30});

    for (int variant = 0; variant < kTrumpVariantCount; ++variant) {
        // Rows run downwards from 756: variant 0 is centred at 698, variant 1 at 582 and variant 5
        // at 118.
        const float y = kInnerSize.height + 20 - kRowHeight * (variant + 0.5f);
        const std::string number = std::to_string(variant);
        Row& row = rows_[variant];

        row.mark = add(sprite(file("combo_unselected.png")), {.name = "mark" + number, .at = {330, y}});
        if (row.mark) row.mark->scaleToWidth(42.5f);
        Label* blank = add(label(" ", heavy(24, kBlack)), {.anchor = anchor::kLeft, .at = {45, y}});
        // Starting at 45, the blank label reaches to 375 and so covers the gaps between the mark
        // and the picture.
        blank->setLineWidth(330);
        row.label = blank;
        // Separators lie halfway between two rows, so the last row has none.
        if (variant + 1 < kTrumpVariantCount) {
            Node* separator = add(sprite(file("combo_satir_ayrac.png")), {.at = {210, y - kRowHeight / 2}});
            if (separator) separator->scaleToWidth(300);
        }
        row.picture = add(sprite(trumpsPicture(variant)), {.name = "variant" + number, .at = {150, y}, .z = 1});
        if (row.picture) row.picture->scaleToHeight(106);
    }
    refresh();
}

bool TrumpBox::touchEnded(const Touch& touch) {
    for (int variant = 0; variant < kTrumpVariantCount; ++variant) {
        const Row& row = rows_[variant];
        // A touch on any of the three parts counts as the row.
        if (!hits(row.mark, touch) && !hits(row.label, touch) && !hits(row.picture, touch)) continue;
        settings().settingTrumps(static_cast<Settings::enumSettingTrumps>(variant));
        playClick();
        return true;
    }
    // A touch between the rows stores nothing but still counts as the box's, so the caller does
    // not pass it on to what lies beneath.
    return hits(background_, touch);
}

void TrumpBox::refresh() {
    for (int variant = 0; variant < kTrumpVariantCount; ++variant) {
        Sprite* mark = rows_[variant].mark;
        // Compares with the stored variant on each pass, so at most one row is marked.
        if (mark) mark->setPicture(file(variant == chosenVariant() ? "combo_selected.png" : "combo_unselected.png"));
    }
}

}  // namespace spades
