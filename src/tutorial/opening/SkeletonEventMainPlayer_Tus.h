#pragma once
#include "engine/core/SceneObject.h"

class MapBeginTutorial;

// Passes the stage-1 hero's opening animation events on to the cast: the
// queen takes fright, the boss comes out.
class SkeletonEventMainPlayer_Tus : public eng::Component {
 public:
  // The skeleton event names the hero's opening animations carry.
  static constexpr const char* kEventCongChuaSoHai = "cong_chua_so_hai";
  static constexpr const char* kEventBossXuatHien = "boss_xuat_hien";

  eng::Handle<::MapBeginTutorial> MapBeginTutorial;

  void Run_CongChuaSoHai();
  void Run_BossXuatHien();

  // Finds the cast and listens to the hero's skeleton on this object (or
  // below it).
  void awake() override;
  void start() override;

 private:
  bool listening_ = false;
};
