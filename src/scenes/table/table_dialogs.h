#pragma once

#include "scenes/table/exit_confirmation.h"
#include "scenes/table/score_table.h"
#include "scenes/table/settings_layer.h"

namespace spades {

/// Opens the settings and the exit confirmation, and answers the back key: it closes whatever lies uppermost on the
/// table and, when nothing does, asks whether to leave.
class TableDialogs {
public:
    struct Hooks {
        std::function<void()> exitGame;
        std::function<void()> setGameSpeed;
    };

    TableDialogs(const TableContext& table, LayerSwitch& layers, ScoreTable& scoreTable, Hooks hooks);

    void openSettings();
    /// Opens the exit confirmation.
    void ShowConfirmMessage();

private:
    void onKeyReleased();

    const TableContext& table_;
    LayerSwitch& layers_;
    ScoreTable& scoreTable_;
    Hooks hooks_;
    engine::Handle<SettingsLayer> settingsLayer_;
    engine::Handle<ExitConfirmation> exitConfirmationLayer_;
};

}  // namespace spades
