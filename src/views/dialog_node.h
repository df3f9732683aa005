#pragma once

#include "views/screen.h"

namespace spades {

/// The base of the two dialogues that report the player's choice as a number. Neither closes itself nor hears the back
/// key: both are for the owner, who adds it to a screen at `kTopmostZ`. After a change of size it builds itself anew.
class DialogNode : public engine::Node, public FollowsScreenSize {
public:
    using Callback = std::function<void(int choice)>;

    /// Tells the callback of that choice.
    void buttonClicked(int index) const;
    /// For the back key: chooses 0 in the screen's uppermost dialogue, and returns whether there was one.
    static bool declineTopmost(const Screen& screen);
    void resize() final;

protected:
    explicit DialogNode(Callback callback);

    virtual void initGUI() = 0;
    /// Where a touch ended that no button took.
    virtual void released(engine::Vec2 location) = 0;

private:
    void handleTouches();

    Callback callback_;
};

}  // namespace spades
