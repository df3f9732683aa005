#pragma once

#include <array>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace spades {

/// The player's record: a row for each bracket of levels, under a tab each for solo and partnership matches. Its nodes
/// belong to `parent`; the cells are named "cell" with their row and column, as "cell02".
class StatisticsPanel {
public:
    explicit StatisticsPanel(engine::Node& parent);

    void layOut();
    void touchEnded(const engine::Touch& touch);

private:
    static constexpr int kSide = 4;
    template <class T>
    using Four = std::array<T, kSide>;

    struct Tab {
        engine::Sprite* picture = nullptr;
        engine::Node* caption = nullptr;
    };

    void SetIstatisticsMode(bool single, bool click);

    bool singleStatistics;
    engine::Node* heading_ = nullptr;
    Tab singleTab_;
    Tab partnershipTab_;
    engine::Node* headerBand_ = nullptr;
    engine::Node* corner_ = nullptr;
    Four<engine::Node*> rowCaptions_{};
    Four<engine::Label*> columnCaptions_{};
    Four<engine::Node*> rowLines_{};
    Four<engine::Node*> columnLines_{};
    Four<Four<engine::Label*>> cells_{};
};

}  // namespace spades
