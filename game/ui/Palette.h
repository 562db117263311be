#pragma once

#include "engine/base/DrawList.h"

namespace NUX::TARVIO::ui {

// Every colour the scenes tint with, named by use.

// Texts and tints.
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold{0.98f, 0.82f, 0.40f, 1};
inline constexpr engine::Color kGrey{0.55f, 0.57f, 0.62f, 1};
inline constexpr engine::Color kInk{0.12f, 0.15f, 0.25f, 1};  // on the gold title strips
inline constexpr engine::Color kGreen{0.45f, 0.88f, 0.50f, 1};
inline constexpr engine::Color kRed{1.0f, 0.45f, 0.42f, 1};
inline constexpr engine::Color kClear{1, 1, 1, 0};
// What a table the balance cannot reach yet asks for: light enough to read
// on the frame's navy, quieter than the balance.
inline constexpr engine::Color kNeeds{0.80f, 0.83f, 0.90f, 1};

// Plain plates behind texts and over the view.
inline constexpr engine::Color kPanelDim{0.02f, 0.04f, 0.08f, 0.8f};  // behind the card panel
inline constexpr engine::Color kBoardDim{0.03f, 0.05f, 0.1f, 0.8f};   // behind a robot's figures
inline constexpr engine::Color kHelpDim{0, 0, 0, 0.82f};              // behind the help pages
inline constexpr engine::Color kPlate{0.05f, 0.07f, 0.14f, 0.95f};    // under a caption or hint
inline constexpr engine::Color kSolidPlate{0.05f, 0.07f, 0.14f, 0.97f};
inline constexpr engine::Color kBand{0, 0, 0, 0.35f};    // a table's head and summary bands
inline constexpr engine::Color kStripe{1, 1, 1, 0.06f};  // every other row of a table
inline constexpr engine::Color kWell{0, 0, 0, 0.22f};    // sunk under a row of cards
// Round the expected points beside the panel's buttons.
inline constexpr engine::Color kGoldRim{kGold.r, kGold.g, kGold.b, 0.6f};
// Thin gold rules: under the settings tabs, between two switches.
inline constexpr engine::Color kTabDivider{kGold.r, kGold.g, kGold.b, 0.35f};
inline constexpr engine::Color kSeparatorRule{kGold.r, kGold.g, kGold.b, 0.25f};

// The launch's own look, before any bundle is read: the start-up picture's
// ground, and the screen that says why the game cannot start.
inline constexpr engine::Color kStartupGround{0.07f, 0.30f, 0.17f, 1};
inline constexpr engine::Color kStartupBackdrop{0.04f, 0.09f, 0.06f, 0.92f};
inline constexpr engine::Color kStartupGold{0.96f, 0.78f, 0.33f, 1};
inline constexpr engine::Color kStartupText{0.95f, 0.95f, 0.92f, 1};
inline constexpr engine::Color kStartupGrey{0.70f, 0.74f, 0.72f, 1};
inline constexpr engine::Color kStartupButton{0.20f, 0.55f, 0.30f, 1};

// Opacity of a settings tab icon that is not the open tab.
inline constexpr float kDimTabAlpha = 180.0f / 255.0f;

}  // namespace NUX::TARVIO::ui
