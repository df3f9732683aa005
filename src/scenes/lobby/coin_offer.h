#pragma once

#include <functional>
#include <optional>

#include "views/show_message.h"

namespace spades {

/// The question whether to watch a video for coins. It offers the same amount for as long as its screen lasts.
class CoinOffer final : private ShowMessageListener {
public:
    CoinOffer(std::function<void()> onAccepted, std::function<void()> onDeclined)
        : onAccepted_(std::move(onAccepted)), onDeclined_(std::move(onDeclined)) {}

    /// Stores the amount as the pending award, opens the confirm box and reports that under the analytics `category`.
    void show(Screen& screen, const char* category);

private:
    void ShowMessageOnOkClicked() override { onAccepted_(); }
    void ShowMessageOnCancelClicked() override { onDeclined_(); }

    std::function<void()> onAccepted_;
    std::function<void()> onDeclined_;
    std::optional<int> pendingEarnAmount_;
};

}  // namespace spades
