#pragma once

#include <string>

#include "match/spades.h"
#include "scenes/table/table_geometry.h"
#include "scenes/table/table_speed.h"
#include "views/screen.h"

namespace spades {

inline constexpr const char* kBidPanelName = "bidPanel";
/// Over every card on the table, and under any layer that covers it.
inline constexpr int kUnderLayersZ = 63;

/// What every part of the table may know: the screen that it adds its nodes to, the match, and the terms of play. Only
/// the scene changes it.
struct TableContext {
    explicit TableContext(Screen& table);

    Screen& scene;
    /// As of the last layout.
    TableGeometry geometry;
    TableSpeed speed{};
    const int selectedRoom;
    const bool soloMode;
    Spades spadesDriver;

    /// There is none until the first layout has moved into place.
    [[nodiscard]] bool hasMatch() const { return spadesDriver.game != nullptr; }
    [[nodiscard]] Game& game() const { return *spadesDriver.game; }
    [[nodiscard]] Player& player(int seat) const { return *game().players.at(seat); }
    [[nodiscard]] bool bidPanelIsOpen() const { return scene.child(kBidPanelName) != nullptr; }
    /// The z of a layer that covers the table.
    [[nodiscard]] int layerZ() const { return kUnderLayersZ + 1 + static_cast<int>(game().currentTrick.size()); }

    /// Sends a "GAME_EVENT" with the room as its label and the player's level as its value.
    void log(const std::string& action) const;
    [[nodiscard]] std::string roomLabel() const;
};

inline constexpr const char* kGameEvent = "GAME_EVENT";

/// A draw from 0 up to 1.
[[nodiscard]] float randomFraction();

}  // namespace spades
