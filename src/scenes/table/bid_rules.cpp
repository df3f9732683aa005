/*
 * Turns the stored bidding options into decisions: what a computer seat records, whether a blind
 * nil is offered, and which bids the human may choose.
 */
#include "scenes/table/bid_rules.h"

#include <algorithm>

#include "model/scoring.h"

namespace spades {

namespace {

constexpr int kDeficitForBlindNil = 100;

}  // namespace

BidRules BidRules::stored(bool solo) {
    return {settings().biddingmode.get(), settings().blindnil.get(), settings().nilbid.get(), solo};
}

int BidRules::botBid(int seat, int wish, int partnerBid) const {
    if (solo) return wish;
    int bid = limitedByPartner(wish, partnerBid);
    // If the partner's bid cuts a wish of 3 down to nil and nil is barred, the seat records 1.
    if (bid < wish && !nilAllowed) bid = std::max(bid, 1);
    // The human's partner covers a nil instead of joining it.
    if (mode == Mode::standard && seat == partnerOf(kHumanSeat) && bid == kNil && isNil(partnerBid)) return 1;
    return bid;
}

bool BidRules::offersBlindNil(const std::vector<int>& totals) const {
    if (mode == Mode::mirror || blindNil == BlindNil::never) return false;
    if (blindNil != BlindNil::whenBehind) return true;
    // A side in the lead is 0 behind; with totals of 250 and 130, the second side is 120 behind
    // and gets the offer.
    return std::ranges::max(totals) - totals.at(sideOf(kHumanSeat, solo)) >= kDeficitForBlindNil;
}

BidChoices BidRules::humanChoices(int partnerBid, int spadesHeld) const {
    BidChoices choices{};
    choices[kNil] = nilAllowed || mode == Mode::whiz;
    int highest = solo ? kTricksPerHand : limitedByPartner(kTricksPerHand, partnerBid);
    // Where nil is barred, bid 1 stays open whatever the partner has bid.
    if (!choices[kNil]) highest = std::max(highest, 1);
    for (int bid = 1; bid <= highest; ++bid) choices.at(bid) = mode != Mode::whiz || bid == spadesHeld;
    return choices;
}

}  // namespace spades
