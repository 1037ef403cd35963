#pragma once

namespace eng {
class Random;
class Prefs;
class DeviceClock;
class Assets;
}  // namespace eng

// The engine services the foundation reads: the one set with the setter when
// there is one (it must outlive its use; nullptr unsets it), else the current
// world's, else a private default of the foundation's own (a fixed-seed random
// source, an in-memory preference store, the device clock, the shipped assets
// folder) so that code without a world still works.

// The game-wide seedable random source of picks and shuffles.
eng::Random& foundationRandom();
void setFoundationRandom(eng::Random* random);

// The preference store behind SavePrefs.
eng::Prefs& foundationPrefs();
void setFoundationPrefs(eng::Prefs* prefs);

// The wall clock that gives local dates their UTC offset.
eng::DeviceClock& foundationClock();
void setFoundationClock(eng::DeviceClock* clock);

// The packaged data assets (language tables).
eng::Assets& foundationAssets();
void setFoundationAssets(eng::Assets* assets);
