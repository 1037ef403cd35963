#pragma once

namespace eng {

// Vibration patterns of hit feedback, lightest first.
enum class HapticPattern { Selection = 0, LightImpact = 1, MediumImpact = 2, HeavyImpact = 3, Rigid = 4, Soft = 5 };

namespace haptic {

// Rumbles the first haptic device with the pattern's strength and length.
// The device is opened on first use; without a device (or on a headless
// run) nothing happens. Returns whether a device played it.
bool vibrate(HapticPattern pattern);
// Closes the device opened by vibrate, if any.
void shutdown();

}  // namespace haptic
}  // namespace eng
