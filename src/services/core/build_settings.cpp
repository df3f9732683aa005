/*
 * Hands out the values compiled in through macros; a key of another length than six bytes stops
 * the build.
 */
#include "services/core/build_settings.h"

namespace spades::buildSettings {

std::string_view scrambleKey() {
    constexpr std::string_view kKey = SPADES_SCRAMBLE_KEY;
    static_assert(kKey.size() == 6, "SPADES_SCRAMBLE_KEY must have six bytes");
    return kKey;
}

std::string_view privacyPolicyUrl() {
    return SPADES_PRIVACY_POLICY_URL;
}

}  // namespace spades::buildSettings
