#pragma once

#include <deque>

#include "monkey/dice.h"
#include "monkey/ledger.h"
#include "support/core/scripted_java.h"

namespace spades::monkey {

/// An unreliable advertisement service. Each request gets one of the outcomes that a real one may have, but its
/// callbacks wait until they are let through; and any callback can be sent unasked.
class AdNetwork {
public:
    struct Callback {
        const char* name;
        void (*send)();
        Ledger::Cause cause = Ledger::Cause::other;
    };

    /// `look` is called on both sides of each callback, as the game takes it from its queue.
    AdNetwork(test::ScriptedJava& java, Dice& dice, std::function<void(Ledger::Cause)> look);

    void overhear(const engine::JavaCall& call);
    /// Draws anew what is in stock.
    void restock();

    [[nodiscard]] bool owesCallbacks() const { return !owed_.empty(); }
    /// These two return the callback's name.
    const char* sendNextOwed();
    const char* sendStray();
    void sendAllOwed();

private:
    const char* send(const Callback& callback);

    test::ScriptedJava& java_;
    Dice& dice_;
    std::function<void(Ledger::Cause)> look_;
    std::deque<Callback> owed_;
};

}  // namespace spades::monkey
