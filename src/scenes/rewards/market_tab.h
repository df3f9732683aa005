#pragma once

#include "engine/text/label.h"
#include "views/screen.h"

namespace spades {

/// One of the shop's two tabs, which hang from the top edge. Its nodes belong to the screen.
class MarketTab {
public:
    struct Style {
        const char* name;
        const char* symbol;
        float symbolSide;
        const char* captionKey;
        /// From the middle of the screen to the middle of the tab, and to the left edges of its symbol and caption.
        float tabX;
        float symbolX;
        float captionX;
    };

    MarketTab(engine::Node& screen, const Style& style);

    void layOut();
    void setChosen(bool chosen);
    [[nodiscard]] bool isHit(const engine::Touch& touch) const { return hits(tab_, touch); }

private:
    Style style_;
    engine::Sprite* tab_;
    engine::Sprite* symbol_;
    engine::Label* caption_;
};

}  // namespace spades
