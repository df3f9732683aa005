#pragma once

#include <string>

#include "services/core/operations.h"

/// The only way in which sprite sheets are loaded and unloaded. "common-1.plist" brings its second half along, and
/// "game-1.plist" its two further parts and the chosen card faces.
namespace spades::Operations {

/// Any sheet but the common one is remembered as the running screen's, to be loaded again after a memory clean-up.
void ImageFileAdd(const std::string& name);
void ImageFileRemove(const std::string& name);

}  // namespace spades::Operations
