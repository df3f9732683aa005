/*
 * Reads the stored room and mode once, when the table is made, and keeps both fixed from then on.
 * Events logged through it therefore carry the same room throughout.
 */
#include "scenes/table/table_context.h"

#include "services/core/settings.h"
#include "views/screen_events.h"

namespace spades {

TableContext::TableContext(Screen& table)
    : scene(table),
      geometry{engine::visibleSize()},
      selectedRoom(keys::selectedroom.get()),
      soloMode(keys::isSingleMode.get() == 1) {}

void TableContext::log(const std::string& action) const {
    ThirdPartyManager::logEvent(kGameEvent, action, roomLabel(), playerLevel());
}

std::string TableContext::roomLabel() const {
    return Settings::getLevelName(selectedRoom);
}

// The centre and the spread are both 0.5.
float randomFraction() {
    return engine::platform().random.around(0.5f, 0.5f);
}

}  // namespace spades
