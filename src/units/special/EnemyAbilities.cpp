#include "units/special/EnemyAbilities.h"

#include <algorithm>
#include <limits>

#include "battle/BuildTower.h"
#include "battle/GameMotionItem.h"
#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/combat/BattleManager.h"
#include "units/towers/BaseTower.h"

// ---------------------------------------------------------------- AwakeAndMoving

void AwakeAndMoving::awake() {
  if (!Object) Object = getComponentInParent<BaseObject>();
}

void AwakeAndMoving::Active() {
  BattleManager* registry = BattleManager::Instance();
  const BaseObject* caster = Object.get();
  if (registry) {
    // Team 1: the enemies, the caster's own side.
    registry->GetHeathObjectsNearly(1, movingTypes, transform().position().xy(), range,
                                    caster ? caster->Heath.get() : nullptr, found_);
    for (HeathObject* h : found_) {
      BaseObject* ally = h->BaseObject.get();
      if (!ally) continue;
      MoveObject* move = ally->Movement.get();
      const float amount = move ? bonusSpeed * move->ConfigSpeedMoving : 0.0f;
      ally->CanHidenAttack = true;
      if (move) move->BonusMoving += amount;
      // The ally carries its own end of the rush: it cannot outlive it, and
      // it ends even when the caster is long gone. A dead ally gets its own
      // back too, in case it gets up again.
      ally->invoke(
          [ally, amount] {
            ally->CanHidenAttack = false;
            if (MoveObject* m = ally->Movement.get()) m->BonusMoving -= amount;
          },
          std::max(duration, 0.0f));
    }
    found_.clear();
  }
  if (!SoundSkill.empty()) AudioManager::PlaySoundStatic(SoundSkill);
  if (VFX) {
    const eng::Vec3 at = (posVFX ? *posVFX : transform()).position();
    if (eng::SceneObject* fx = SceneObjectExtension::Spawn(VFX, at, nullptr)) SceneObjectExtension::DespawnDelay(fx, kVfxLife);
  }
}

// ---------------------------------------------------------------- DisableTower

void DisableTower::GiveFreezeLooks(BuildTower& slot) {
  for (size_t i = slot.Freezes.size(); i < slot.Towers.size(); ++i) {
    const BaseTower* tower = slot.Towers[i].get();
    const eng::Transform& at = tower ? tower->transform() : slot.transform();
    auto& look = eng::world().createObject("Freeze", &slot.transform());
    look.transform().setPosition(at.position() + eng::Vec3{0, 0.3f, 0});
    look.transform().setLocalScale({1.3f, 1.3f, 1});
    auto& sprite = look.addComponent<eng::SpriteRenderer>();
    sprite.setSprite(kFreezeSprite);
    sprite.color = eng::Color{0.8f, 0.9f, 1.0f, 0.85f};
    // In front of the tower it covers.
    sprite.setSortingOrder(ExtensionMethods::OrderInSprite(at, 0) + 50);
    look.setActive(false);
    slot.Freezes.emplace_back(&look);
  }
}

void DisableTower::ActiveSkill() {
  Map* map = Map::Instance();
  if (!map) return;
  std::vector<BuildTower*> candidates;
  for (const auto& handle : map->buildTowerList) {
    BuildTower* slot = handle.get();
    if (!slot || slot->IsFreeze) continue;
    if (std::any_of(slot->Towers.begin(), slot->Towers.end(), [](const eng::Handle<BaseTower>& t) { return bool(t); }))
      candidates.push_back(slot);
  }
  if (candidates.empty()) return;
  auto& random = eng::world().random();
  BuildTower* chosen = nullptr;
  if (random.range(0, 10) < 8) {
    const eng::Vec2 here = transform().position().xy();
    float best = std::numeric_limits<float>::max();
    for (BuildTower* slot : candidates) {
      const float d = eng::Vec2::distance(slot->transform().position().xy(), here);
      if (d < best) {  // of equal distances the earlier slot of the map wins
        best = d;
        chosen = slot;
      }
    }
  } else {
    chosen = candidates[static_cast<size_t>(random.range(0, static_cast<int>(candidates.size())))];
  }
  GiveFreezeLooks(*chosen);
  chosen->OnDisableTowers(Duration);
}

// ---------------------------------------------------------------- BuffCoinSkill

void BuffCoinSkill::Buff() {
  if (GameMotionItem* pickups = GameMotionItem::Instance()) {
    pickups->GetCoin(&transform(), kCoins, Value);
    return;
  }
  // No pickups to fly: the gold is paid all the same.
  eng::log::error("BuffCoinSkill: no battle pickups in the scene; {} gold paid at once", Value);
  if (GamePlay_Data::Instance()) GamePlay_Data::ChangeMoney(Value);
}

// ---------------------------------------------------------------- ReviveUnit

void ReviveUnit::awake() {
  if (!HeathObject) HeathObject = getComponentInParent<::HeathObject>();
}

void ReviveUnit::start() {
  ::HeathObject* heath = HeathObject.get();
  if (!heath) return;
  heath->OnDeath.add(this, &ReviveUnit::Revive);
  bound_ = true;
  // The first death is no kill; the body stays for the revive, and this
  // component takes it away after the last death.
  heath->IsClone = true;
  heath->isClearWhenDeath = false;
}

void ReviveUnit::onDestroy() {
  ::HeathObject* heath = HeathObject.get();
  if (heath && bound_) heath->OnDeath.remove(this, &ReviveUnit::Revive);
  bound_ = false;
  // Gone while waiting to get up: the battle no longer waits for it.
  if (isReviving) {
    isReviving = false;
    if (heath) {
      heath->IsClone = false;
      heath->CountOutEnemy();
    } else if (GamePlay_Data::Instance()) {
      GamePlay_Data::CountEnemies(GamePlay_Data::CountEnemies() - 1);
    }
  }
}

void ReviveUnit::Revive(BaseObject* killer) {
  (void)killer;
  ::HeathObject* heath = HeathObject.get();
  if (!heath) return;
  if (revived_) {
    // The last death: counted by the health module, removed as any other.
    heath->OnDestroyObject();
    return;
  }
  if (isReviving) return;
  isReviving = true;
  invoke([this] { StartRevive(); }, std::max(timeRevive, 0.0f));
}

void ReviveUnit::StartRevive() {
  ::HeathObject* heath = HeathObject.get();
  isReviving = false;
  if (!heath) return;
  revived_ = true;
  heath->IsClone = false;
  heath->Revive();
}
