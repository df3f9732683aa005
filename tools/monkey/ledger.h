#pragma once

#include <array>
#include <optional>

#include "engine/core/java_bridge.h"
#include "engine/scene/node.h"
#include "monkey/findings.h"
#include "monkey/tariff.h"

namespace spades::monkey {

/// Keeps its own account of the player's coins. From what has happened on screen since its last look it works out what
/// the balance must be, and throws a `Fault` when the store says otherwise.
class Ledger {
public:
    /// What the screen does not tell.
    enum class Cause { other, backKey, videoRewarded, videoDismissed };

    /// Opens the account with whatever the store holds.
    explicit Ledger(Tally& tally);

    /// After every frame, every input and every event of an advertisement.
    void look(Cause cause = Cause::other);
    /// Only a screen that has asked for a video may pay for one.
    void overhear(const engine::JavaCall& call);

private:
    /// An overlay that pays as it closes, unless it has no kind.
    struct Promise {
        engine::Handle<engine::Node> overlay;
        const char* kind;
        int amount;
    };

    void changeScreen(engine::Node& next);
    void takeStake();
    void settleMatch(bool won);
    void keepPromises(Cause cause);
    [[nodiscard]] bool isKnown(const engine::Node& overlay) const;
    void payPrizes();
    void notePromises();
    void noteVideoAward();
    void payVideo(Cause cause);
    void chargePurchases();

    void book(const char* kind, float amount) { bookOneOf(kind, {amount}); }
    void bookOneOf(const char* kind, const std::vector<float>& amounts);
    void checkBalance();

    Tally& tally_;
    float balance_;
    /// The balances that the entries since the last look allow: several, where an amount is drawn unseen.
    std::vector<float> expected_;
    std::string entries_;

    engine::Handle<engine::Node> screen_;
    std::string screenName_;
    int level_;
    std::vector<Promise> promises_;
    /// Of the last match. One that was saved before the account was opened is taken on trust.
    std::optional<int> stake_;
    bool matchIsOpen_ = true;
    int videoAward_;
    bool videoRequested_ = false;
    bool videoEarned_ = false;
    /// For each of the shop's tables, the stored text of what is owned.
    std::array<std::string, 2> owned_;
};

}  // namespace spades::monkey
