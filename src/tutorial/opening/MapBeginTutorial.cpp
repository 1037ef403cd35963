/*
 * Slides the opening's tower and boss and stages the boss's entrance. BossXuatHien starts the
 * SinhBoss routine, which shakes and zooms the camera, calls SpawnMiniBoss, waits out the entrance
 * clip and then sets SpawnBossDone. SpawnMiniBoss fills AnimatorForSkeleton_Boss, and update moves
 * the boss through that same handle, so RunBoss has no effect while it is empty.
 */
#include "tutorial/opening/MapBeginTutorial.h"

#include "battle_ui/camera/Camera_View.h"
#include "battle_ui/camera/Camera_Vibrate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneObjectExtension.h"
#include "tutorial/opening/PeopleScareWithEnemy.h"

namespace {
constexpr float kShakeSeconds = 1.4f;
constexpr float kShakeStrength = 0.025f;
constexpr float kZoomSpeed = 0.4f;
constexpr float kZoomSize = 0.95f;
constexpr float kSmallShakeSeconds = 0.07f;
constexpr float kSmallShakeStrength = 0.1f;
}  // namespace

void MapBeginTutorial::update() {
  const float dt = eng::time().deltaTime;
  if (dt <= 0) return;
  if (RunTower) {
    if (AnimatorForSkeleton* tower = AnimatorForSkeleton_QueenTower.get()) {
      eng::Transform& t = tower->transform();
      // Scaled by the frame time, so the slide does not depend on the frame rate: at 6 units per
      // second a 0.02 s frame moves the tower 0.12 units.
      t.setPosition(t.position() + eng::Vec3{kTowerSpeed * dt, 0, 0});
    }
  }
  if (RunBoss) {
    if (AnimatorForSkeleton* boss = AnimatorForSkeleton_Boss.get()) {
      eng::Transform& t = boss->transform();
      t.setPosition(t.position() + eng::Vec3{kBossSpeed * dt, 0, 0});
    }
  }
}

void MapBeginTutorial::SpawnMiniBoss() {
  eng::Transform* at = PointSpawnBoss.get();
  if (!at || !MiniBoss) {
    eng::log::error("Stage 1 opening: no {} to bring the boss out", at ? "mini-boss template" : "boss spawn point");
    return;
  }
  eng::SceneObject* boss = SceneObjectExtension::Spawn(MiniBoss, at->position(), at);
  AnimatorForSkeleton* anim = boss ? boss->getComponentInChildren<AnimatorForSkeleton>() : nullptr;
  if (!anim) {
    eng::log::error("Stage 1 opening: the mini boss has no animator");
    return;
  }
  // Stored before the entrance plays and only when an animator was found; SinhBoss reads the
  // clip's length through it.
  AnimatorForSkeleton_Boss = anim;
  anim->CallAnime(kBossSpawnAnim);
}

eng::Routine MapBeginTutorial::SinhBoss() {
  Camera_Vibrate::Vibrate(kShakeSeconds, kShakeStrength);
  if (eng::Transform* at = PointSpawnBoss.get()) Camera_View::ViewIn(at->position(), kZoomSpeed, kZoomSize);
  co_await eng::waitSeconds(0.2);
  SpawnMiniBoss();
  AudioManager::PlaySoundStatic("Tus_BossSpawn");
  const AnimatorForSkeleton* boss = AnimatorForSkeleton_Boss.get();
  // Waits for the entrance clip plus a quarter second, so a 1.5 s clip gives 1.75 s. Without a
  // boss the clip counts as 0 and SpawnBossDone is still set.
  co_await eng::waitSeconds((boss ? boss->GetAnimationDuration(kBossSpawnAnim) : 0) + 0.25);
  SpawnBossDone = true;
}

void MapBeginTutorial::BossXuatHien() {
  // One boss per battle, however many events ask for it.
  if (bossComing_) return;
  // Set before the routine starts and not cleared afterwards, so an event that comes during the
  // entrance is ignored as well.
  bossComing_ = true;
  startRoutine(SinhBoss());
}

void MapBeginTutorial::RungDungLen() { Camera_Vibrate::Vibrate(kSmallShakeSeconds, kSmallShakeStrength); }

void MapBeginTutorial::RungChay() { Camera_Vibrate::Vibrate(kSmallShakeSeconds, kSmallShakeStrength); }

void MapBeginTutorial::CongChuaSoHai() {
  if (AnimatorForSkeleton* tower = AnimatorForSkeleton_QueenTower.get()) tower->CallAnime("cong chua so hai");
}

void MapBeginTutorial::CallPeopleScare(const std::string&) {
  for (auto& person : AnimatorForSkeleton_PeopleScare)
    if (AnimatorForSkeleton* a = person.get()) a->CallAnime(AnimatorForSkeleton::AnimIdleName);
}

void MapBeginTutorial::CallPeopleScareEnemy(bool isAct) {
  // Switching a watcher off only stops its checks and leaves the person in the last pose;
  // CallPeopleScare brings back "idle".
  for (auto& watcher : PeopleScareWithEnemy)
    if (::PeopleScareWithEnemy* w = watcher.get()) w->setEnabled(isAct);
}
