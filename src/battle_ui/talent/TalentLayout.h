#pragma once

namespace eng {
class World;
}

// The talent choice board's look and its place in the battle: the board's
// template with its three cards, the popup catalogue entry, the HUD's and
// the camera intro's way of opening it, and how the perks reach the heroes
// on the battlefield.
namespace talent_layout {

// Screen units of the cards (the board is laid out on a 1920x1080 screen).
inline constexpr float kCardWidth = 400;
inline constexpr float kCardHeight = 610;
inline constexpr float kCardSpacing = 460;
inline constexpr int kPips = 3;  // the most levels a perk has

void Install(eng::World& world);

}  // namespace talent_layout
