#include "units/EnemyTemplates.h"

#include <string>

#include "data/VardelCloudSetting.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"

namespace {

// Walking art by kind: the boss art for bosses, the others in turn.
const char* spriteFor(const EnemyCloudData& record, size_t index) {
  if (record.Boss) return "enemy_orc_run_0";
  return index % 2 == 0 ? "enemy_goblin_run_0" : "enemy_wolf_run_0";
}

}  // namespace

void RegisterEnemyTemplates(eng::Templates& templates) {
  const auto& enemies = VardelCloudSetting::Instance().EnemiesCloud;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const auto& record = enemies[i];
    if (!record || record->Source.empty() || templates.find(record->Source)) continue;
    float speed = record->speedMove > 0 ? record->speedMove : 1.0f;
    bool boss = record->Boss;
    std::string sprite = spriteFor(*record, i);
    templates.add(eng::Template(record->Source, [speed, boss, sprite](eng::SceneObject& o) {
      auto& art = eng::world().createObject("Visual", &o.transform());
      art.addComponent<eng::SpriteRenderer>().setSprite(sprite);
      auto& unit = o.addComponent<BaseObject>();
      unit.IsEnemy = true;
      unit.TeamID = 1;
      auto& walker = o.addComponent<MoveFollowPath>();
      walker.speed = speed;
      walker.isBoss = boss;
      walker.visual = &art.transform();
      unit.Movement = &walker;
    }));
  }
}
