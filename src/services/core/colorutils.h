/*
 * Supplies fixed colours as constant expressions. `Color` takes channels from 0 to 255 and
 * `ColorF` from 0 to 1, hence the divisions by 255; the last channel is the opacity.
 */
#pragma once

#include "engine/core/color.h"

/// The application's fixed colours.
namespace spades::colorutils {

// clang-format off
constexpr engine::Color  appYellowColor()           { return {255, 255, 216, 255}; }
constexpr engine::Color  appBGColor()               { return {3, 127, 127, 255}; }
// The argument is ignored: every skin number gives the background colour.
constexpr engine::Color  getSkinColor(int /*skin*/) { return appBGColor(); }
constexpr engine::Color  appPopUpBGColor()          { return {1, 136, 135, 255}; }
constexpr engine::Color  baseComponentColor()       { return {18, 52, 86, 195}; }
constexpr engine::Color  simpleHeaderColor()        { return {10, 71, 73, 233}; }
constexpr engine::Color  getHeaderBgColor()         { return {40, 40, 40, 150}; }
constexpr engine::ColorF switchBackColor()          { return {0, 160 / 255.0f, 160 / 255.0f, 1}; }
constexpr engine::ColorF switchPadColor()           { return {4 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1}; }
// clang-format on

}  // namespace spades::colorutils
