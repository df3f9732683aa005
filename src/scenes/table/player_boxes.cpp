#include "scenes/table/player_boxes.h"

#include "services/core/money_format.h"
#include "views/room_table.h"

namespace spades {

void PlayerBoxes::createPlayerBoxes(const BotPictures& pictures, const engine::TextStyle& scoreStyle) {
    const double coins = settings().coin.get();
    for (const int seat : kAllSeats) {
        const bool human = seat == kHumanSeat;
        const double balance = human ? coins : inventBalance(coins, roomInfo(table_.selectedRoom).betStep);
        const PlayerBox::Content content{.portrait = {seat, human ? 0 : pictures.at(seat)},
                                         .name = table_.player(seat).getName(),
                                         .coins = moneyFormat::BytesToSize(balance),
                                         .solo = table_.soloMode,
                                         .scoreStyle = scoreStyle};
        boxes_.at(seat) =
            table_.scene.add(std::make_unique<PlayerBox>(content), {.name = "playerBox" + std::to_string(seat)});
    }
    setPlayerBoxesLocations();
    showScores(false);
}

void PlayerBoxes::setPlayerBoxesLocations() {
    for (const int seat : kAllSeats) {
        boxes_.at(seat)->layOut(table_.geometry.isLandscape());
        boxes_.at(seat)->setPosition(table_.geometry.box(seat).origin);
    }
}

void PlayerBoxes::setValueOfScoreForPlayer(int seat, bool biddingStyle) {
    boxes_.at(seat)->showScore(table_.game().tricksTaken.at(seat), table_.player(seat).playerBid, biddingStyle);
}

void PlayerBoxes::showScores(bool biddingStyle) {
    for (const int seat : kAllSeats) setValueOfScoreForPlayer(seat, biddingStyle);
}

engine::Vec2 PlayerBoxes::scorePosition(int seat) const {
    return boxes_.at(seat)->position() + boxes_.at(seat)->scorePosition();
}

void PlayerBoxes::shadeAll() {
    for (PlayerBox* box : boxes_) box->setShaded(true);
}

void PlayerBoxes::setPlayerBoxDark(bool dark) {
    for (PlayerBox* box : boxes_) box->setDark(dark);
}

}  // namespace spades
