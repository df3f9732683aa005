/*
 * Expands one sheet name into all the sheets that belong to it, then loads, unloads or warms them
 * in the picture cache. Loading and warming share `sheetsOf`, so that what is decoded ahead
 * matches what is added later. Removal makes a wider list of its own. Adding and removing keep a
 * flag of `ThirdPartyManager` raised while they work.
 */
#include "services/sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/render/picture_cache.h"
#include "services/core/settings.h"
#include "services/third_party_manager.h"

namespace spades::Operations {
namespace {

constexpr std::string_view kCommonSheet = "common-1.plist";
constexpr std::string_view kGameSheet = "game-1.plist";

std::vector<std::string> withCompanions(const std::string& name) {
    if (name == kGameSheet) return {name, "game-2.plist", "game-3.plist"};
    if (name == kCommonSheet) return {name, "common-2.plist"};
    return {name};
}

std::string cardSheet(int face) {
    // Faces count from 0 and the files from 1: face 0 is "cards_1.plist".
    return fmt::format("cards_{}.plist", face + 1);
}

/// In loading order.
std::vector<std::string> sheetsOf(const std::string& name) {
    std::vector<std::string> sheets = withCompanions(name);
    if (name == kGameSheet) {
        const int face = Settings::exists() ? settings().face.get() : Settings::storedFace();
        sheets.push_back(cardSheet(face));
    }
    return sheets;
}

}  // namespace

void ImageFileAdd(const std::string& name) {
    ThirdPartyManager::setImageFileIsInProgress(true);
    const std::vector<std::string> sheets = sheetsOf(name);
    for (const std::string& sheet : sheets) {
        // Adding a name again loads just what is absent. If the chosen face has changed since, its
        // sheet joins the old one, which stays loaded.
        if (!engine::pictures().isSheetLoaded(sheet)) engine::pictures().addSheet(sheet);
    }
    // The name alone is enough to remember, as the sheets that go with it are worked out from it
    // on each call.
    if (name != kCommonSheet) ThirdPartyManager::setImageFileName(name);
    ThirdPartyManager::setImageFileIsInProgress(false);
}

void ImageFileWarm(const std::vector<std::string>& names, const std::vector<std::string>& files) {
    std::vector<std::string> sheets;
    for (const std::string& name : names) std::ranges::copy(sheetsOf(name), std::back_inserter(sheets));
    engine::pictures().warm(sheets, files);
}

void ImageFileRemove(const std::string& name) {
    ThirdPartyManager::setImageFileIsInProgress(true);
    // Not `sheetsOf`, which would add only the face chosen now.
    std::vector<std::string> sheets = withCompanions(name);
    // The player may have chosen other faces since they were loaded.
    for (int face = 0; name == kGameSheet && face < kCardFaceCount; ++face) sheets.push_back(cardSheet(face));
    for (const std::string& sheet : sheets) {
        // Passes over the card faces that were never loaded.
        if (engine::pictures().isSheetLoaded(sheet)) engine::pictures().removeSheet(sheet);
    }
    ThirdPartyManager::setImageFileIsInProgress(false);
}

}  // namespace spades::Operations
