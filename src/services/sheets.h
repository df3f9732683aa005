#pragma once

#include <string>
#include <vector>

#include "services/core/operations.h"

/// The only way in which sprite sheets are loaded and unloaded. "common-1.plist" brings its second half along, and
/// "game-1.plist" its two further parts and the chosen card faces.
namespace spades::Operations {

/// Any sheet but the common one is remembered as the running screen's, to be loaded again after a memory clean-up.
void ImageFileAdd(const std::string& name);
void ImageFileRemove(const std::string& name);
/// For the screen that opens next: has the pictures that `ImageFileAdd` of each sheet will bring, and `files`, decoded
/// ahead while the current screen shows. Before there are settings, the card faces are those stored.
void ImageFileWarm(const std::vector<std::string>& names, const std::vector<std::string>& files);

}  // namespace spades::Operations
