/*
 * Creates one box for each seat and passes score, shade and position on to it. The scene owns the
 * boxes, while boxes_ keeps plain pointers indexed by seat. createPlayerBoxes fills that array,
 * and the other methods dereference it unchecked, so it has to run first.
 */
#include "scenes/table/player_boxes.h"

#include "services/core/money_format.h"
#include "views/room_table.h"

namespace spades {

void PlayerBoxes::createPlayerBoxes(const BotPictures& pictures, const engine::TextStyle& scoreStyle) {
    for (const int seat : kBotSeats) addPlayerBox({seat, pictures.at(seat)}, scoreStyle);
    addPlayerBox({kHumanSeat}, scoreStyle);
    // Placing the boxes and showing scores go over all seats, so all four boxes must exist by now.
    setPlayerBoxesLocations();
    showScores(false);
}

void PlayerBoxes::addPlayerBox(SeatPortrait portrait, const engine::TextStyle& scoreStyle) {
    const int seat = portrait.seat;
    const double coins = settings().coin.get();
    // The human's box shows the stored coins. A bot's balance is invented from that amount and the
    // bet step of the selected room.
    const double balance = seat == kHumanSeat ? coins : inventBalance(coins, roomInfo(table_.selectedRoom).betStep);
    const PlayerBox::Content content{.portrait = portrait,
                                     .name = table_.player(seat).getName(),
                                     .coins = moneyFormat::BytesToSize(balance),
                                     .solo = table_.soloMode,
                                     .scoreStyle = scoreStyle};
    boxes_.at(seat) =
        table_.scene.add(std::make_unique<PlayerBox>(content), {.name = "playerBox" + std::to_string(seat)});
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
    // The box gives the place within itself: a box at {100, 200} with its score at {20, 30} yields
    // {120, 230}.
    return boxes_.at(seat)->position() + boxes_.at(seat)->scorePosition();
}

void PlayerBoxes::setPlayerShadow(int seat, bool shaded) {
    boxes_.at(seat)->setShaded(shaded);
    // Shading still changes while the bid panel is open, but the ring is left as it was.
    if (!table_.bidPanelIsOpen()) boxes_.at(seat)->showRing(!shaded);
}

void PlayerBoxes::shadeAll() {
    for (const int seat : kAllSeats) setPlayerShadow(seat, true);
}

void PlayerBoxes::setPlayerBoxDark(bool dark) {
    // Each box is told, shaded or not.
    for (PlayerBox* box : boxes_) box->setDark(dark);
}

}  // namespace spades
