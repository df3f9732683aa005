#pragma once

#include "engine/text/label.h"

namespace spades {

inline constexpr float kAvatarSide = 90;
/// The plate that shows a seat's tricks and bid.
inline constexpr engine::Size kPlayerBoxLabelSize{88, 40};

[[nodiscard]] constexpr engine::Size playerBoxSize(bool landscape) {
    return landscape ? engine::Size{180, kAvatarSide} : engine::Size{kAvatarSide, 170};
}

/// Who sits in a seat.
struct SeatPortrait {
    int seat = 0;
    /// An index into `avatarPictures`. The human's seat shows the stored avatar and frame instead.
    int botPicture = 0;
};

/// A framed avatar and nothing else, anchored at its middle, for the head of a score column.
[[nodiscard]] std::unique_ptr<engine::Node> compactPlayerBox(SeatPortrait portrait);

/// A seat's panel at the table: avatar, name, coins, tricks and bid. It is anchored at its lower-left corner.
class PlayerBox : public engine::Node {
public:
    struct Content {
        SeatPortrait portrait;
        std::string name;
        std::string coins;
        /// Partners share the colour of their plates; in a solo match each seat has its own.
        bool solo = false;
        engine::TextStyle scoreStyle;
    };

    explicit PlayerBox(const Content& content);

    /// Takes the size and the arrangement of that orientation.
    void layOut(bool landscape);

    /// Enlarges the bid in `biddingStyle`, and otherwise the tricks.
    void showScore(int tricks, int bid, bool biddingStyle);
    /// On the screen's axes, from the box's corner.
    [[nodiscard]] engine::Vec2 scorePosition() const { return score_->position(); }

    /// The ring of light round the seat whose turn it is.
    void showRing(bool onTurn);
    void setShaded(bool shaded);
    /// The shade shows only in the dark.
    void setDark(bool dark);

private:
    int seat_;
    engine::Label* score_;
    engine::Label* coins_;
};

}  // namespace spades
