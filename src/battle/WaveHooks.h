#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentIDs.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
class SceneObject;
}
class EnemyCloudData;

// What the wave loop needs of the layers built on the battle: the HUD, the
// battle camera's intro, the hero manager, the tutorial and analytics. Each
// layer fills its entries when it installs itself; an entry left unset is
// skipped (the camera intro then counts as done).
struct WaveHooks {
  // ---- HUD
  // Shows the called wave: counter, banner and next-wave notice.
  static inline std::function<void()> showNextWave;
  // Shows (true) or hides (false) the hero-move buttons and the lock list.
  static inline std::function<void(bool isUnLock)> lockUI;
  // Shows the hero-skill buttons.
  static inline std::function<void()> unlockSkill;
  // Hides the speed toggle and the pause button (stage 1).
  static inline std::function<void()> hideSpeedAndSettings;
  // The new-enemy banner.
  static inline std::function<void(std::shared_ptr<EnemyCloudData>)> showEnemyInfor;
  // The HUD's main canvas; the next-wave markers live under it.
  static inline std::function<eng::Transform*()> mainUICanvas;
  // Fills one row of the next-wave preview: the enemy's icon and count.
  static inline std::function<void(eng::SceneObject& row, const std::string& icon, int count)> setupPreviewRow;
  // ---- battle camera
  // Whether the camera's intro has ended.
  static inline std::function<bool()> cameraIntroComplete;
  // ---- heroes
  static inline std::function<void(const std::vector<HeroID>&, eng::Vec3 startpos, bool isStartMoveNormal)>
      heroManagerSetup;
  // ---- tutorial
  static inline std::function<void()> startTutorial;
  // The stage-1 victory: the tutorial finishes the battle itself.
  static inline std::function<void()> endLevelOne;
  // ---- analytics
  static inline std::function<void(int level, int time_spent, int star)> levelPassed;

  // Forgets every entry (tests, tools).
  static void Clear() {
    showNextWave = {};
    lockUI = {};
    unlockSkill = {};
    hideSpeedAndSettings = {};
    showEnemyInfor = {};
    mainUICanvas = {};
    setupPreviewRow = {};
    cameraIntroComplete = {};
    heroManagerSetup = {};
    startTutorial = {};
    endLevelOne = {};
    levelPassed = {};
  }
};
