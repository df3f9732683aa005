/*
 * Keeps a second account of the player's coins and throws a Fault when the game's balance cannot
 * be explained by it. Each look starts from the last balance, books the stakes, payouts, gifts,
 * prizes, videos and purchases that have become visible since, and compares the result with the
 * store. Overlays that announce coins are remembered as promises and booked when they close. The
 * entries are judged by the level of the previous look, which is brought up to date only at the
 * end.
 */
#include "monkey/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/stage.h"
#include "engine/text/label.h"
#include "monkey/sight.h"
#include "scenes/rewards/market_table.h"
#include "services/core/java_calls.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "views/room_table.h"

namespace spades::monkey {

using namespace engine;

namespace {

constexpr std::string_view kTable = "GameSceneTavrin";
constexpr float kFirstBalance = 200;
constexpr double kToppedUpTo = 10;
// The stake is part of the payout: a stake of 50 is taken at the start and a win brings 200, a
// gain of 150.
constexpr float kPayoutPerStake = 4;
/// Stands for the award while a video is watched for something other than coins.
constexpr int kNoCoins = -100;
constexpr std::array kShopTables{&kFrameTable, &kCardFaceTable};

float storedBalance() {
    // NaN equals nothing, itself included, so a damaged value would fail every comparison. It is
    // read as the first balance.
    const float coins = store().getFloat("coin", kFirstBalance);
    return std::isfinite(coins) ? coins : kFirstBalance;
}

bool isAmong(const tariff::Amounts& amounts, int amount) {
    return std::ranges::count(amounts, amount) > 0;
}

bool showsText(Node& overlay, const std::string& text) {
    return std::ranges::any_of(overlay.subtree(), [&](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->text() == text;
    });
}

/// The arrow stands at the top.
int prizeUnderArrow(const Node& screen) {
    // The numbers turn with the disc, so the one under the arrow is the label that is highest on
    // screen. There must be at least one label, and its text must be a plain number.
    std::vector<Node*> numbers = screen.child("wheel")->child("disc")->children();
    std::erase_if(numbers, [](const Node* node) { return !dynamic_cast<const Label*>(node); });
    // A position is relative to the parent, so the turn of the disc only shows after conversion to
    // the screen.
    const auto height = [](const Node* node) { return node->parent()->toScreen().apply(node->position()).y; };
    return std::stoi(static_cast<const Label*>(std::ranges::max(numbers, {}, height))->text());
}

int topUpFor(float balance) {
    // A balance of 3.5 gives 6, because the fraction is cut off, and one of 12 gives 0. The upper
    // limit keeps the cast valid for a huge debt.
    return static_cast<int>(std::clamp<double>(kToppedUpTo - balance, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Starts from what the store already holds, so a ledger can be opened on a game that has been
// played before.
Ledger::Ledger(Tally& tally)
    : tally_(tally),
      balance_(storedBalance()),
      level_(Settings::storedLevel()),
      videoAward_(keys::increasecoin.get()),
      owned_{kShopTables[0]->ownership.get(), kShopTables[1]->ownership.get()} {}

void Ledger::look(Cause cause) {
    // expected_ holds every balance that would be right. It has one value until an entry allows
    // several amounts.
    expected_.assign(1, balance_);
    entries_.clear();

    // Screens are compared by address, so a new scene with the same name counts as a change too.
    // Promises of the old screen are dropped here, before keepPromises could book them.
    if (Node& visible = visibleScreen(); &visible != screen_) changeScreen(visible);
    keepPromises(cause);
    if (screenName_ == "WheelScene") payPrizes();
    payVideo(cause);
    if (screenName_ == "MarketScene") chargePurchases();
    checkBalance();

    level_ = Settings::storedLevel();
    // Has to stand between checkBalance and notePromises: a new gift is promised at the award
    // noted here, and a top-up is worked out from the balance just checked.
    noteVideoAward();
    if (screenName_ != kTable) notePromises();
}

// Stakes, payouts and the awards of new levels

void Ledger::changeScreen(Node& next) {
    const bool resumed = screenName_ == "SplashScene";
    if (next.name() == kTable && resumed) {
        require(matchIsOpen_, "a match that was over has come back");
        // The stake is unknown if this ledger was opened after the match began. Nothing is booked,
        // because a resumed match has been paid for.
        if (!stake_) stake_ = settings().bid.get();
    } else if (next.name() == kTable) {
        takeStake();
    } else if (next.name() == "WinScene" || next.name() == "LoseScene") {
        settleMatch(next.name() == "WinScene");
    }
    // The splash screen leaves the flag alone, so a match survives a restart. Any screen other
    // than the table ends it.
    if (next.name() != "SplashScene") matchIsOpen_ = next.name() == kTable;

    screen_ = &next;
    screenName_ = next.name();
    promises_.clear();
    videoRequested_ = videoEarned_ = false;
    ++tally_["screens: " + screenName_];
}

void Ledger::takeStake() {
    const int stake = settings().bid.get();
    // screenName_ is still the screen being left. From the bet screen the stake is new and must
    // fit the room. From anywhere else it is a rematch, which must repeat the last stake.
    if (screenName_ == "BetScene") {
        const RoomInfo& room = roomInfo(keys::selectedroom.get());
        require(stake >= room.minBet && stake <= room.maxBet, "a stake of {} in a room for {} to {}", stake,
                room.minBet, room.maxBet);
    } else {
        require(stake == stake_ && stake >= 0, "a rematch at a stake of {} instead of {}", stake, stake_.value_or(0));
    }
    stake_ = stake;
    book("stakes", -static_cast<float>(stake));
}

void Ledger::settleMatch(bool won) {
    require(screenName_ == kTable, "a result without a match");
    if (won) book("payouts", kPayoutPerStake * static_cast<float>(stake_.value()));
    // level_ is the level of the previous look, so an award is expected only in the look in which
    // the level rises.
    if (const int level = Settings::storedLevel(); level > level_) {
        const tariff::Amounts awards = tariff::levelAwards(level);
        bookOneOf("level awards", {awards.begin(), awards.end()});
    }
}

// Gifts, prizes and top-ups

bool Ledger::isKnown(const Node& overlay) const {
    return std::ranges::any_of(promises_, [&](const Promise& known) { return known.overlay == &overlay; });
}

// The wheel pays its prize in the frame in which it stops, and its overlay only asks the player to take it.
void Ledger::payPrizes() {
    for (Node* node : screen_->children()) {
        if (node->name() != "RewardCoinView" || isKnown(*node)) continue;
        const int prize = prizeUnderArrow(*screen_);
        require(isAmong(tariff::prizes(level_), prize), "a prize of {} at level {}", prize, level_);
        require(showsText(*node, localize("RC_MESSAGE")) && showsText(*node, "+" + moneyFormat::BytesToSize(prize)),
                "the wheel does not offer the prize of {} that it has paid", prize);
        // Having no kind, this promise is never paid. It only marks the overlay as known, so that
        // the prize is booked once and notePromises passes over it.
        promises_.push_back({node, nullptr, prize});
        book("prizes", static_cast<float>(prize));
    }
}

void Ledger::notePromises() {
    for (Node* node : screen_->children()) {
        const bool isGift = node->name() == "giftOverlay";
        if (!isGift && node->name() != "RewardCoinView") continue;
        if (isKnown(*node)) continue;

        Promise promise{node, nullptr, 0};
        // A gift is worth the current video award, while a top-up lifts the balance to ten coins.
        // Any other reward overlay is remembered without a kind.
        if (isGift) {
            promise = {node, "gifts", videoAward_};
            require(isAmong(tariff::gifts(level_), promise.amount), "a gift of {} at level {}", promise.amount, level_);
        } else if (!showsText(*node, localize("RC_MESSAGE"))) {
            // It only announces what has been paid.
        } else {
            promise = {node, "top-ups", topUpFor(balance_)};
            require(balance_ < kToppedUpTo, "a top-up for a balance of {}", balance_);
        }
        require(!promise.kind || showsText(*node, (isGift ? "" : "+") + moneyFormat::BytesToSize(promise.amount)),
                "{} does not show the {} coins that are due", node->name(), promise.amount);
        promises_.push_back(promise);
    }
}

void Ledger::keepPromises(Cause cause) {
    for (const Promise& promise : promises_) {
        // A promise falls due when its overlay is gone. Those still open are kept for a later
        // look.
        if (promise.overlay || !promise.kind) continue;
        // The back key turns a gift down, and a video's reward takes the place of any other.
        const bool lapsed =
            cause == (promise.kind == std::string_view("gifts") ? Cause::backKey : Cause::videoDismissed);
        if (!lapsed) book(promise.kind, static_cast<float>(promise.amount));
    }
    std::erase_if(promises_, [](const Promise& promise) { return !promise.overlay; });
}

// Videos

void Ledger::overhear(const JavaCall& call) {
    // Noted for the current screen only, since changeScreen clears it.
    if (call.method == java::kShowRewardedAd.name || call.method == java::kInitRewardedAd.name) videoRequested_ = true;
}

void Ledger::noteVideoAward() {
    const int award = keys::increasecoin.get();
    // exchange stores the new award and returns the old one, so an award is checked only when it
    // changes and not again after a rise in level.
    if (award == std::exchange(videoAward_, award)) return;
    require(award == kNoCoins || isAmong(tariff::videos(level_), award) || isAmong(tariff::gifts(level_), award),
            "an award of {} at level {}", award, level_);
}

void Ledger::payVideo(Cause cause) {
    // A reward that nobody on this screen asked for earns nothing. Payment waits for the
    // dismissal, which uses up the earned flag: two rewards followed by two dismissals pay once.
    if (cause == Cause::videoRewarded) videoEarned_ = videoRequested_;
    // Between two screens there is nobody to hear of it.
    if (cause != Cause::videoDismissed || stage().nextScene() || !std::exchange(videoEarned_, false)) return;
    const bool paysCoins =
        screenName_ == "MainMenuScene" || screenName_ == "GameRoomsScene" || screenName_ == "MarketScene";
    // videoAward_ is the award as of the previous look, so it does not matter if the game has
    // reset it since. On other screens the video is used up without coins.
    if (paysCoins) book("videos", static_cast<float>(videoAward_));
}

// Purchases

void Ledger::chargePurchases() {
    for (std::size_t kind = 0; kind < kShopTables.size(); ++kind) {
        const MarketTable& table = *kShopTables.at(kind);
        const std::string before = std::exchange(owned_.at(kind), table.ownership.get());
        // Ownership is a text with one character for each item, where 1 means owned and a missing
        // character means not owned. A change from 100 to 101 books the price of item 2. The item
        // at index 0 is not checked.
        for (std::size_t index = 1; index < table.items.size(); ++index) {
            const auto owns = [index](const std::string& text) { return index < text.size() && text[index] == '1'; };
            if (owns(before) == owns(owned_.at(kind))) continue;
            require(!owns(before), "item {} of {} is no longer owned", index, table.ownership.name);
            require(table.items[index].level <= static_cast<float>(level_), "a locked item was sold");
            book("purchases", -table.items[index].price);
        }
    }
}

// The account

void Ledger::bookOneOf(const char* kind, const std::vector<float>& amounts) {
    // Adds each amount to each possible balance. From 100, awards of 20 or 50 give 120 and 150,
    // and a further 5 or 10 gives four values. An empty list of amounts would leave no balance
    // that passes.
    std::vector<float> after;
    for (const float before : expected_) {
        for (const float amount : amounts) after.push_back(before + amount);
    }
    expected_ = std::move(after);
    entries_ += fmt::format(" {} ({})", kind, fmt::join(amounts, " or "));
    ++tally_[fmt::format("coins: {}", kind)];
}

// The comparison is exact, so the sums are kept as floats and round like the stored value: near
// 20,000,000,000 floats are 2048 apart, and a stake of 50 disappears. The second test allows an
// old debt to stay or shrink but not to grow.
void Ledger::checkBalance() {
    const float balance = storedBalance();
    require(std::ranges::count(expected_, balance) > 0, "the balance went from {} to {} on {}, with these entries:{}",
            balance_, balance, screenName_, entries_);
    // A damaged store may start in debt.
    require(balance >= std::min(balance_, 0.0f), "the balance went from {} to {}", balance_, balance);
    balance_ = balance;
}

}  // namespace spades::monkey
