#pragma once

#include "views/screen.h"

namespace spades {

class ShowMessageListener {
public:
    virtual void ShowMessageOnOkClicked() = 0;
    virtual void ShowMessageOnCancelClicked() = 0;

protected:
    virtual ~ShowMessageListener() = default;
};

/// The confirm box: `ShowMessage{.listener = this, .message = text}.show(*this)`. The back key cancels it, or confirms
/// it when it has one button.
struct ShowMessage {
    static constexpr const char* kViewName = "ShowMessageView";

    /// Told before the box closes. It is the screen or a part of it, which the box cannot outlive.
    ShowMessageListener* listener = nullptr;
    std::string message;
    /// "No" and "yes", in place of one "OK".
    bool hasCancel = true;

    void show(Screen& screen) const;
};

}  // namespace spades
