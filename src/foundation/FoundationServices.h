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

// The game-wide seedable random source (the current world's generator).
eng::Random& foundationRandom();
void setFoundationRandom(eng::Random* random);

// The source of the fresh keys that shuffles and picks sort by, kept apart
// from the game-wide generator so that shuffling never moves its sequence.
// Without a setter it is a private generator seeded once from the device's
// entropy; tests set a seeded one to replay an order.
eng::Random& foundationShuffleRandom();
void setFoundationShuffleRandom(eng::Random* random);

// The preference store behind SavePrefs.
eng::Prefs& foundationPrefs();
void setFoundationPrefs(eng::Prefs* prefs);

// The wall clock that gives local dates their UTC offset.
eng::DeviceClock& foundationClock();
void setFoundationClock(eng::DeviceClock* clock);

// The packaged data assets (language tables).
eng::Assets& foundationAssets();
void setFoundationAssets(eng::Assets* assets);
