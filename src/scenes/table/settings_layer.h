#pragma once

#include "engine/ui/scroll_view.h"
#include "scenes/table/table_layer.h"
#include "views/option_controls.h"

namespace spades {

/// The options that may be changed in the middle of a match: sound, game speed, the gesture that throws a card, the
/// automatic hint for those who have it, animations and frame rate. Each is stored, and holds, at once.
class SettingsLayer final : public TableLayer {
public:
    /// `setGameSpeed` is called whenever a new speed has been stored.
    SettingsLayer(const TableContext& table, LayerSwitch& layers, engine::Node* covered,
                  std::function<void()> setGameSpeed);

    /// Its close button, and the back key.
    void backToGameFromSetting();

private:
    /// A title at the left, with its switch or the value of its slider at the right. Any but the title may be null.
    struct Row {
        /// Below the top of the rows, `listHeight_` above the bottom of the list.
        float depth = 0;
        engine::Label* title = nullptr;
        engine::Node* toggle = nullptr;
        engine::Label* description = nullptr;
    };

    engine::Label* addText(const char* name, const std::string& text, const engine::TextStyle& style,
                           engine::Vec2 pivot);
    Row addRow(float depth, const char* name, const char* key);
    void addSwitchRow(float depth, const char* name, const char* key, const char* switchName,
                      const SwitchOption& option);

    void layOut(bool animated) override;
    void layOutRow(const Row& row, float controlsLeft) const;

    engine::Node* popUp_;
    engine::ScrollView* list_;
    engine::Node* closeButton_ = nullptr;
    /// The height of the rows, from the bottom of the list; the list is at least as tall as its view.
    float listHeight_ = 0;

    engine::Label* heading_ = nullptr;
    std::vector<Row> switchRows_;
    Row speedRow_;
    engine::Label* gameSpeedValueLabel_ = nullptr;
    engine::Node* gameSpeedSlider_ = nullptr;
    Row frameRateRow_;
    engine::Label* frameRateValueLabel_ = nullptr;
    engine::Node* frameRateSlider_ = nullptr;
    engine::Label* frameRateLowLabel_ = nullptr;
    engine::Label* frameRateHighLabel_ = nullptr;
};

}  // namespace spades
