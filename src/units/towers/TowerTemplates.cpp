#include "units/towers/TowerTemplates.h"

#include <string>

#include "battle/CollectionManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AnimatorForSkeleton.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"
#include "units/towers/BaseTower.h"
#include "units/HeathObject.h"
#include "units/MeleeFighter.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/towers/ArmyTower.h"
#include "units/towers/SpawnArmy.h"
#include "units/attacks/ProjectileAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/combat/BaseEffect.h"
#include "units/effects/EffectTemplates.h"
#include "units/projectiles/ProjectileTemplates.h"
#include "units/sounds/UnitSounds.h"
#include "units/perks/FireZone.h"
#include "units/perks/PerkTemplates.h"
#include "units/towers/AtkEndPathController.h"

namespace {

constexpr const char* kSoldier = "Soldier_trooper";
constexpr const char* kSoldierPuff = "SoldierSpawnPuff";

constexpr int kPopupOrder = 7200;
// The merge-buff popups in the order of the buff kinds.
constexpr const char* kBuffPopups[] = {"buff_popup_range", "buff_popup_dmg", "buff_popup_speed", "buff_popup_crit"};

enum class Branch { Normal, A, B };

// What a tower's shot is: its projectile and how it flies.
struct Shot {
  DamageData::DamageType type = DamageData::DamageType::Physics;
  const char* projectile = projectile_names::kArrow;
  float angle = 30;       // launch angle of arcs, degrees
  bool follow = true;     // tracks its target (else lands where it stood)
  bool spread = false;    // starts anywhere across the tower's top
  float startHeight = 1.2f;  // where it leaves the tower, above its foot
  float area = 0;         // burst radius; 0 a single hit
  const char* sound = "";
  std::vector<MovingType> targets{MovingType::Walk, MovingType::Fly};
  const char* art = "archer";  // the body drawn: "tower_<art>_<level>"
};

Shot shotFor(TowerID id, Branch branch, int step) {
  Shot s;
  switch (id) {
    case TowerID::archer:
      // Arrows in quick, low arcs that track their target.
      s.spread = true;
      s.sound = "shoot";
      break;
    case TowerID::wizard:
      // Homing bolts.
      s.type = DamageData::DamageType::Magic;
      s.projectile = projectile_names::kMagicBolt;
      s.startHeight = 1.3f;
      s.art = "mage";
      break;
    case TowerID::turret:
      // Shells lobbed high at where the target stood; they burst wider as
      // the turret grows.
      s.projectile = projectile_names::kCannonBall;
      s.angle = 50;
      s.follow = false;
      s.startHeight = 0.9f;
      s.area = 0.8f + 0.1f * static_cast<float>(step) + (branch == Branch::A ? 0.2f : 0.f);
      s.targets = {MovingType::Walk};
      s.art = "cannon";
      break;
    case TowerID::trooper: s.art = "barracks"; break;
    default: break;
  }
  return s;
}

ProjectileAttack& addAttack(eng::SceneObject& o, BaseObject& unit, const Shot& shot, int weight) {
  auto& attack = o.addComponent<ProjectileAttack>();
  attack.AnimationName = AnimatorForSkeleton::AnimAtkName;
  attack.RatioAttack = weight;
  attack.damage.TypeDamage = shot.type;
  attack.IsAoe = shot.area > 0;
  attack.RangeAoe = shot.area;
  attack.Projectile = eng::world().templates().find(shot.projectile);
  attack.angle = shot.angle;
  attack.IsFollowEnemy = shot.follow;
  attack.isRandomStart = shot.spread;
  attack.soundFireName = shot.sound;
  eng::Transform* pivot = o.transform().find("SpawnPos");
  if (!pivot) {
    pivot = &eng::world().createObject("SpawnPos", &o.transform()).transform();
    pivot->setLocalPosition({0, shot.startHeight, 0});
  }
  attack.SpawnPos = pivot;
  unit.TypeAttacks.emplace_back(&attack);
  return attack;
}

// What a hit of the attack carries: a definition of the effect (of the
// kind's own class, so the kind's immunities hold), on a child of the tower;
// the unit hit gets a live effect of that kind made from it.
struct Carried {
  EffectType kind = EffectType::None;
  float value = 0;
  float life = 0;    // seconds; 0 an instant effect
  float gap = 0;     // seconds between ticks
  float chance = 1;  // that it takes hold
};

void carry(eng::SceneObject& o, BaseObject& unit, BaseAttack& attack, const Carried& c) {
  auto& holder = eng::world().createObject(ExtensionMethods::ToStringCached(c.kind), &o.transform());
  BaseEffect* fx = AddEffectDefinition(holder, c.kind);
  if (!fx) return;
  fx->Creator = &unit;
  fx->Value = c.value;
  fx->DurationLife = c.life;
  fx->gap = c.gap;
  fx->RatioBegin = c.chance;
  attack.damage.Effects.emplace_back(fx);
}

// The effects each branch's shots carry: archers of branch A crit now and
// then (the hit dealt 1.5 times; their second shot is a crit of 2.2 times
// the level's damage), branch B's second shot stuns; wizards of branch A slow,
// of branch B freeze now and then; turret shells of branch A set the ground
// on fire, of branch B stun now and then.
void carryBranchEffects(eng::SceneObject& o, BaseObject& unit, TowerID id, Branch branch, BaseAttack& normal) {
  if (branch == Branch::Normal) return;
  const bool a = branch == Branch::A;
  switch (id) {
    case TowerID::archer:
      if (a) carry(o, unit, normal, {EffectType::CritNormal, 0.5f, 0, 0, 0.2f});
      break;
    case TowerID::wizard:
      if (a) carry(o, unit, normal, {EffectType::Slow, 0.3f, 2, 0, 1});
      else carry(o, unit, normal, {EffectType::Freeze, 0, 1.5f, 0, 0.25f});
      break;
    case TowerID::turret:
      if (a) carry(o, unit, normal, {EffectType::Burning, -3, 3, 0.5f, 1});
      else carry(o, unit, normal, {EffectType::Stun, 0, 0.5f, 0, 0.25f});
      break;
    default: break;
  }
}

constexpr int kArcherWeight = 20;

// A launcher beside the tower's own cannon, firing on its own cadence.
AutoAttack& addLauncher(eng::SceneObject& holder, BaseObject& unit, float seconds) {
  auto& launcher = holder.addComponent<AutoAttack>();
  launcher.BaseObject = &unit;
  launcher.configTimeAtk = seconds;
  launcher.IsSyncRangeWithParent = true;
  launcher.NoAnimAttack = true;
  launcher.TargetsAtkMovingOverride = {MovingType::Walk};
  return launcher;
}

ProjectileAttack& addShell(eng::SceneObject& holder, eng::SceneObject& tower, float damage, int weight) {
  auto& shell = holder.addComponent<ProjectileAttack>();
  shell.RatioAttack = weight;
  shell.damage.value = -damage;
  shell.damage.TypeDamage = DamageData::DamageType::Physics;
  shell.IsAoe = true;
  shell.RangeAoe = 0.5f;
  shell.Projectile = eng::world().templates().find(projectile_names::kCannonBall);
  shell.angle = 60;
  shell.IsFollowEnemy = true;
  shell.isRandomStart = false;
  shell.SpawnPos = tower.transform().find("SpawnPos");
  return shell;
}

// Branch A turrets also fire rockets every 3 s: at the nearest enemy in
// reach, or, once the rocket perk switches them, at the walker nearest the
// castle wherever it is. Both launchers fire the same rockets.
void addRocketLaunchers(eng::SceneObject& o, BaseObject& unit, int step) {
  auto& holder = eng::world().createObject("Rockets", &o.transform());
  ProjectileAttack& rocket = addShell(holder, o, 10.0f + 4.0f * static_cast<float>(step), 1);
  AutoAttack& near = addLauncher(holder, unit, 3);
  near.TypeAttacks.emplace_back(&rocket);
  auto& far = holder.addComponent<AutoAttackEndPath>();
  far.BaseObject = &unit;
  far.configTimeAtk = 3;
  far.IsSyncRangeWithParent = true;
  far.NoAnimAttack = true;
  far.RunInAwake = false;
  far.TargetsAtkMovingOverride = {MovingType::Walk};
  far.TypeAttacks.emplace_back(&rocket);
  auto& controller = o.addComponent<AtkEndPathController>();
  controller.AutoAttack = &near;
  controller.AutoAttackEndPath = &far;
}

// Branch B turrets also lob a light shell every 4 s, now and then a
// stunning one instead (three to one).
void addStunLauncher(eng::SceneObject& o, BaseObject& unit, int step) {
  auto& holder = eng::world().createObject("StunShells", &o.transform());
  AutoAttack& launcher = addLauncher(holder, unit, 4);
  ProjectileAttack& plain = addShell(holder, o, 8.0f + 3.0f * static_cast<float>(step), 3);
  ProjectileAttack& stun = addShell(holder, o, 8, 1);
  carry(holder, unit, stun, {EffectType::Stun, 0, 1, 0, 1});
  launcher.TypeAttacks.emplace_back(&plain);
  launcher.TypeAttacks.emplace_back(&stun);
}

void buildTower(eng::SceneObject& o, TowerID id, Branch branch, int step) {
  const Shot shot = shotFor(id, branch, step);
  auto& unit = o.addComponent<BaseObject>();
  unit.TeamID = 0;
  unit.IsTower = true;
  unit.typeRangeAtk = TypeRangeAtk::Range;
  unit.TargetAtkMoving = shot.targets;
  unit.NoAnimAttack = true;  // the body is drawn only; shots leave on the cadence
  // The body of its kind, taller with each normal level (the branches keep
  // the last one), sorted with the units by its slot.
  auto& visual = eng::world().createObject("Visual", &o.transform());
  visual.addComponent<eng::SortingGroup>();
  visual.addComponent<eng::SpriteRenderer>().setSprite("tower_" + std::string(shot.art) + "_" +
                                                        std::to_string(step < 3 ? step : 3));
  const bool barracks = id == TowerID::trooper;
  BaseTower& tower = barracks ? static_cast<BaseTower&>(o.addComponent<ArmyTower>()) : o.addComponent<BaseTower>();
  tower.ID = id;
  tower.BaseObject = &unit;
  // A tower stacked on this one stands on its roof.
  auto& up = eng::world().createObject("PivotSpawnUp", &o.transform());
  up.transform().setLocalPosition({0, 0.9f, 0});
  tower.PivotSpawnUp = &up.transform();
  // The merge-buff popups rise from over the roof, drawn over every body
  // (a tower stacked on this one included) and over the health bars.
  auto& popups = eng::world().createObject("PopupBuff", &o.transform());
  popups.transform().setLocalPosition({0, 1.55f, 0});
  popups.transform().setLocalScale({2, 2, 1});
  for (const char* sprite : kBuffPopups) {
    auto& popup = eng::world().createObject(sprite, &popups.transform());
    auto& sr = popup.addComponent<eng::SpriteRenderer>();
    sr.setSprite(sprite);
    sr.setSortingOrder(kPopupOrder);
    popup.setActive(false);
    tower.PopupBuff.emplace_back(&popup.transform());
  }
  Setup_Tower* setup = nullptr;
  if (barracks) {
    // Barracks fight through their soldiers: three of them, a fallen one
    // replaced every ten seconds.
    auto& army = o.addComponent<SpawnArmy>();
    army.Units = 3;
    army.RateSpawm = 10;
    army.army = eng::world().templates().find(kSoldier);
    army.SpawnSoldier = eng::world().templates().find(kSoldierPuff);
    army.BaseObject = &unit;
    army.Tower = static_cast<ArmyTower*>(&tower);
    static_cast<ArmyTower&>(tower).SpawnArmy = &army;
    setup = &o.addComponent<Setup_Tower>();
  } else if (id == TowerID::archer && branch == Branch::A) {
    BaseAttack& normal = addAttack(o, unit, shot, 16);
    carryBranchEffects(o, unit, id, branch, normal);
    auto& a = o.addComponent<Setup_ArcherBranchA>();
    a.NormalAtk = &normal;
    a.CritAtk = &addAttack(o, unit, shot, 4);
    setup = &a;
  } else if (id == TowerID::archer && branch == Branch::B) {
    BaseAttack& normal = addAttack(o, unit, shot, 15);
    auto& b = o.addComponent<Setup_ArcherBranchB>();
    b.NormalAtk = &normal;
    BaseAttack& stun = addAttack(o, unit, shot, 5);
    carry(o, unit, stun, {EffectType::Stun, 0, 1, 0, 1});
    b.StunAtk = &stun;
    setup = &b;
  } else {
    // An archer's attacks weigh 20 in all, so that the crit perk's share of
    // them (a twentieth a level) comes to whole weights.
    BaseAttack& normal = addAttack(o, unit, shot, id == TowerID::archer ? kArcherWeight : 1);
    carryBranchEffects(o, unit, id, branch, normal);
    setup = &o.addComponent<Setup_Tower>();
    setup->NormalAtk = &normal;
    if (id == TowerID::wizard) {
      // Where its fire lands, the fire-ground perk may leave lava.
      auto& lava = o.addComponent<SpawnLavaBurnning>();
      lava.LavalObj = eng::world().templates().find(perk_templates::kLavaPool);
      eng::Handle<SpawnLavaBurnning> h = &lava;
      normal.OnDealDmg.add([h](eng::Vec2 at) {
        if (SpawnLavaBurnning* spawner = h.get()) spawner->SpawnLaval(at);
      }, &lava);
    }
    if (id == TowerID::turret && branch == Branch::A) addRocketLaunchers(o, unit, step);
    if (id == TowerID::turret && branch == Branch::B) addStunLauncher(o, unit, step);
  }
  setup->TowerID = id;
  unit.SetupData = setup;
}

}  // namespace

void BuildFootSoldier(eng::SceneObject& o, bool barracks) {
  MeleeFighter fighter = BuildMeleeFighter(o, 0.2f);
  BaseObject& unit = fighter.unit;
  Setup_Local& setup = fighter.setup;
  UnitCloudData& r = *setup.LocalData;
  r.VisualName = "Trooper";
  r.maxHp = 150;
  r.armor = 0.2f;
  r.speedMove = 1.5f;
  r.CanAttack = true;
  r.NormalAttacks = {8};
  r.range = 0.6f;
  r.rangeExtent = 1.6f;
  r.timeAttack = 1;
  r.TypesTargetAtk = {MovingType::Walk};
  setup.avatar = "icon_soldier";
  auto& body = eng::world().createObject("Visual", &o.transform());
  if (barracks) {
    auto& soldier = o.addComponent<ArmyObject>();
    soldier.BaseObject = &unit;
    soldier.TimeCallBack = 3;
    // The enlarged sword of a weapon perk, at the sword hand; hidden until then.
    auto& vip = eng::world().createObject("WeaponVip", &body.transform());
    vip.transform().setLocalPosition({0.2f, 0.3f, 0});
    vip.transform().setLocalScale({0, 0, 0});
    vip.addComponent<eng::SpriteRenderer>().setSprite("soldier_sword_big");
    soldier.WeaponObjVip.emplace_back(&vip.transform());
  }
  // Its body, and its voice: a swing of one of two kinds, and its fall.
  DressMeleeFighter(fighter, body, "soldier", {"unit_swing", "soldier_swing"}, {"soldier_die"});
}

void RegisterTowerTemplates(eng::Templates& templates) {
  RegisterProjectileTemplates(templates);
  if (!templates.find(kSoldier))
    templates.add(eng::Template(kSoldier, [](eng::SceneObject& o) { BuildFootSoldier(o, true); }));
  if (!templates.find(kSoldierPuff))
    templates.add(eng::Template(kSoldierPuff, [](eng::SceneObject& o) {
      o.addComponent<eng::SpriteRenderer>().setSprite("soldier_spawn_puff");
    }));
  for (const auto& [key, tree] : CollectionManager::Instance().BuildTowerConfig) {
    if (!tree) continue;
    const TowerID id = tree->TowerID;
    auto add = [&](const Dictionary<std::string, DataBuildTower>& levels, Branch branch) {
      int step = 0;
      for (const auto& [name, level] : levels) {
        ++step;
        if (level.tower.empty() || templates.find(level.tower)) continue;
        const int s = branch == Branch::Normal ? step : 3 + step;
        templates.add(eng::Template(level.tower, [id, branch, s](eng::SceneObject& o) { buildTower(o, id, branch, s); }));
      }
    };
    add(tree->NormalDatas, Branch::Normal);
    add(tree->TypeADatas, Branch::A);
    add(tree->TypeBDatas, Branch::B);
  }
}
