#pragma once

#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace spades {

/// A framed message over "yes" and "no", or over one "OK". It only reports the press: the sound, the shade round it and
/// the closing are its owner's.
class ConfirmBox final : public engine::Layer {
public:
    /// With an empty `onCancel` there is one button.
    ConfirmBox(const std::string& message, std::function<void()> onOk, std::function<void()> onCancel);

    /// Puts it in the middle of a screen of that size.
    void layOut(engine::Size screen, bool animated);

private:
    bool hasCancel_;
    engine::Node* panel_;
    engine::Node* textPanel_;
    engine::Label* message_;
    engine::Node* okButton = nullptr;
    engine::Node* okCaption_ = nullptr;
    engine::Node* cancelButton = nullptr;
    engine::Node* cancelCaption_ = nullptr;
};

}  // namespace spades
