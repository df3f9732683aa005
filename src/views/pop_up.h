#pragma once

#include "views/dialog_node.h"

namespace spades {

/// A title, a text and a button for each entry. An entry that begins with "#" is a link above the buttons, and comes
/// last. A choice is the entry's index; a touch outside the panel chooses 0.
class PopUp final : public DialogNode {
public:
    PopUp(std::string title, std::string text, std::vector<std::string> entries, Callback callback);

    [[nodiscard]] static bool isWideScreen();

private:
    void initGUI() override;
    void released(engine::Vec2 location) override;

    std::string title_;
    std::string text_;
    std::vector<std::string> captions_;
    std::optional<std::string> link_;
    engine::Rect panelArea_;
    engine::Rect buttonRow_;
};

}  // namespace spades
