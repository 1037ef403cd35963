#include "units/EnemyTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "data/VardelCloudSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AnimatorForSkeleton.h"
#include "units/AFS_UnderGround.h"
#include "units/BaseObject.h"
#include "units/HeathBar.h"
#include "units/HeathObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/attacks/AttackLoops.h"
#include "units/attacks/ConeAttack.h"
#include "units/attacks/ElectricAttack.h"
#include "units/attacks/MoveAttack.h"
#include "units/combat/BaseAttack.h"
#include "units/effects/EffectTemplates.h"
#include "units/sounds/UnitSounds.h"
#include "units/special/BaseMiniBoss.h"
#include "units/special/EnemyAbilities.h"
#include "units/special/SplitEnemies.h"
#include "units/special/UnderGroundObject.h"
#include "units/visuals/AttackVfxTemplates.h"

namespace {

// What an enemy does beyond walking and hitting, by its place in the roster:
// bosses stop to roar and then charge past the soldiers, every tenth kind
// from the fifth blows a frost cone, from the seventh casts chain lightning,
// and the fast walkers dash past the soldiers when first hit. From the
// second world on some kinds fight as mini bosses (the ninth of every ten),
// burrow (the eighteenth of twenty, and every kind whose record walks under
// ground), rush their neighbours past the soldiers (the twelfth of twenty),
// disable a tower slot (the fourteenth of twenty), split when they die (the
// first and the eleventh of twenty) or get up once after their first death
// (the sixth of twenty, from the third world).
enum class EnemyKind {
  Plain, Frost, Shaman, Runner, Boss, MiniBoss, Burrower, Rusher, Disabler, Splitter, PushSplitter,
  SingleSplitter, Reviver
};

EnemyKind kindOf(const EnemyCloudData& record, size_t index) {
  if (record.Boss) return EnemyKind::Boss;
  if (record.movingType == MovingType::UnderGround) return EnemyKind::Burrower;
  if (index % 10 == 4) return EnemyKind::Frost;
  if (index % 10 == 6) return EnemyKind::Shaman;
  if (index >= 10) {
    if (index % 10 == 8) return EnemyKind::MiniBoss;
    if (index % 20 == 17) return EnemyKind::Burrower;
    if (index % 20 == 11) return EnemyKind::Rusher;
    if (index % 20 == 13) return EnemyKind::Disabler;
    // Pushed ahead, or (every other time from the third world) in place.
    if (index % 40 == 10) return EnemyKind::PushSplitter;
    if (index % 40 == 30) return EnemyKind::SingleSplitter;
  }
  if (index >= 20) {
    if (index % 20 == 0) return EnemyKind::Splitter;
    if (index % 20 == 5) return EnemyKind::Reviver;
  }
  if (record.speedMove >= 1.3f) return EnemyKind::Runner;
  return EnemyKind::Plain;
}

bool isSplitter(EnemyKind kind) {
  return kind == EnemyKind::Splitter || kind == EnemyKind::PushSplitter || kind == EnemyKind::SingleSplitter;
}

// What a splitter splits into: the nearest earlier kinds that neither split
// nor get up again (a split child that split or revived would break the
// count of live enemies), at most `count` of them.
std::vector<std::shared_ptr<EnemyCloudData>> splitInto(const std::vector<std::shared_ptr<EnemyCloudData>>& enemies,
                                                       const std::vector<EnemyKind>& kinds, size_t index,
                                                       size_t count) {
  std::vector<std::shared_ptr<EnemyCloudData>> out;
  for (size_t i = index; i-- > 0 && out.size() < count;) {
    const EnemyKind k = kinds[i];
    if (enemies[i] && !enemies[i]->Source.empty() && (k == EnemyKind::Plain || k == EnemyKind::Runner))
      out.push_back(enemies[i]);
  }
  return out;
}

eng::Transform& pivotAt(eng::SceneObject& o, const char* name, eng::Vec3 local) {
  auto& pivot = eng::world().createObject(name, &o.transform());
  pivot.transform().setLocalPosition(local);
  return pivot.transform();
}

constexpr float kFrostSlow = 0.35f;
constexpr float kFrostSlowSeconds = 2.5f;

// A frost blast in front: everyone in reach within 90 degrees of the aim.
BaseAttack& addFrostCone(eng::SceneObject& o, const eng::Template* spray) {
  auto& cone = o.addComponent<ConeAttack>();
  cone.coneAngle = 90;
  cone.muzzlePivot = &pivotAt(o, "Muzzle", {0, 0.3f, 0});
  cone.muzzleVFX = spray;
  cone.damage.TypeDamage = DamageData::DamageType::Magic;
  // The frost slows what it touches: 35 % slower for 2.5 s.
  auto& holder = eng::world().createObject("Slow", &o.transform());
  if (BaseEffect* slow = AddEffectDefinition(holder, EffectType::Slow)) {
    slow->Creator = o.getComponent<BaseObject>();
    slow->Value = kFrostSlow;
    slow->DurationLife = kFrostSlowSeconds;
    slow->RatioBegin = 1;
    cone.damage.Effects.emplace_back(slow);
  }
  return cone;
}

// A bolt from the raised hand, jumping to two more units.
BaseAttack& addChainLightning(eng::SceneObject& o, const eng::Template* burst) {
  auto& chain = o.addComponent<ElectricAttack>();
  chain.MaxAttack = 3;
  chain.RangeX = 1.5f;
  chain.SpawnPos = &pivotAt(o, "Hand", {0.15f, 0.55f, 0});
  auto& bolt = eng::world().createObject("Bolt", &o.transform());
  BuildLightningLine(bolt);
  chain.lineRenderer = bolt.getComponent<eng::LineRenderer>();
  chain.EXP_FX = burst;
  chain.damage.TypeDamage = DamageData::DamageType::Magic;
  return chain;
}

// Every 12 s the boss stops and roars, then for 4 s walks past every fight.
void addRoar(eng::SceneObject& o, EnemySound& voice) {
  auto& charge = o.addComponent<MoveAttack>();
  charge.durration = 4;
  auto& roar = o.addComponent<SimpleAttackLoop>();
  roar.Duration = 12;
  roar.Anim = AnimatorForSkeleton::AnimAtkskill;
  roar.OnAction.add(&charge, &MoveAttack::Active);
  roar.OnAction.add(&voice, &EnemySound::PlaySoundSkill);
}

// Hit for the first time in a while, the runner dashes past the soldiers.
void addDash(eng::SceneObject& o, HeathObject& heath) {
  auto& dash = o.addComponent<MoveAttack>();
  dash.durration = 3;
  eng::Handle<MoveAttack> handle(&dash);
  heath.OnTakeDmg.add(
      eng::CallbackKey::tag(&dash),
      [handle](const DamageData& hit) {
        if (MoveAttack* m = handle.get(); m && hit.value < 0) m->Active();
      },
      &dash);
}

// Every 8 s, with another enemy near, it cries out and its neighbours rush
// past the soldiers for 3 s, 60 % faster.
void addRush(eng::SceneObject& o) {
  auto& rush = o.addComponent<AwakeAndMoving>();
  rush.movingTypes = {MovingType::Walk, MovingType::UnderGround};
  rush.range = 2.5f;
  rush.duration = 3;
  rush.bonusSpeed = 0.6f;
  auto& loop = o.addComponent<ForgAttackLoop>();
  loop.Duration = 8;
  loop.range = 2.5f;
  loop.movingTypes = rush.movingTypes;
  loop.Anim = AnimatorForSkeleton::AnimAtkskill;
  loop.OnAction.add(&rush, &AwakeAndMoving::Active);
}

// Every 15 s, while some slot holds a tower, it puts one slot out of action
// for 5 s.
void addTowerDisable(eng::SceneObject& o, EnemySound& voice) {
  auto& disable = o.addComponent<DisableTower>();
  disable.Duration = 5;
  auto& loop = o.addComponent<ValacAttackLoop>();
  loop.Duration = 15;
  loop.Anim = AnimatorForSkeleton::AnimAtkskill;
  loop.OnAction.add(&disable, &DisableTower::ActiveSkill);
  loop.OnAction.add(&voice, &EnemySound::PlaySoundSkill);
}

// At its death: one enemy on its road, one pushed a stretch ahead, or three
// of two kinds scattered ahead.
void addSplit(eng::SceneObject& o, HeathObject& heath, EnemyKind kind,
              const std::vector<std::shared_ptr<EnemyCloudData>>& into, const eng::Templates* templates) {
  if (into.empty()) return;
  const eng::Template* first = templates->find(into[0]->Source);
  if (kind == EnemyKind::SingleSplitter) {
    o.addComponent<SpawmEnemy>().Unit = first;
    return;
  }
  SpawmPushForward* push = nullptr;
  if (kind == EnemyKind::Splitter) {
    auto& scatter = o.addComponent<SpawmRandomForward>();
    for (const auto& record : into) scatter.enemies.push_back(record->EnemyID);
    scatter.amount = 3;
    scatter.rangeTarget = 0.4f;
    scatter.JumpMax = {1.2f, 2.0f};
    scatter.TimeMax = {0.8f, 1.2f};
    push = &scatter;
  } else {
    push = &o.addComponent<SpawmPushForward>();
    push->Unit = first;
  }
  push->distance = 1.5f;
  eng::Handle<SpawmPushForward> handle(push);
  heath.OnDeath.add(
      eng::CallbackKey::tag(push),
      [handle](BaseObject*) {
        if (SpawmPushForward* p = handle.get()) p->Spawn();
      },
      push);
}

// An enemy's voice, by its body and kind: its fall, its blows (frost and
// lightning have their own), the roar of a boss arriving and at its roar,
// and the crackle of a slot put out of action. The rusher's cry comes with
// its rush.
EnemySound& addVoice(eng::SceneObject& o, BaseObject& unit, HeathObject& heath, const std::string& skeleton,
                     EnemyKind kind) {
  auto& voice = o.addComponent<EnemySound>();
  const bool big = skeleton == "enemy_orc";
  const bool beast = skeleton == "enemy_wolf";
  voice.dieSounds = {big ? "enemy_die_orc" : beast ? "enemy_die_wolf" : "enemy_die_goblin"};
  voice.attackSounds = {kind == EnemyKind::Frost    ? "enemy_frost"
                        : kind == EnemyKind::Shaman ? "enemy_zap"
                        : big                       ? "enemy_smash"
                        : beast                     ? "enemy_bite"
                                                    : "enemy_hit"};
  if (kind == EnemyKind::Boss || kind == EnemyKind::MiniBoss) {
    voice.AwakeSounds = {"boss_roar"};
    voice.SelfAwake = true;
  }
  if (kind == EnemyKind::Boss) voice.skillSounds = {"boss_roar"};
  if (kind == EnemyKind::Disabler) voice.skillSounds = {"enemy_disable"};
  heath.SoundOnDeath.add(&voice, &EnemySound::PlaySoundDie);
  unit.OnReadyAtk.add(&voice, &EnemySound::PlaySoundAttack);
  return voice;
}

// Body art by kind: the orc for bosses, goblins and wolves for the others.
const char* skeletonFor(const EnemyCloudData& record, size_t index) {
  if (record.Boss) return "enemy_orc";
  return index % 2 == 0 ? "enemy_goblin" : "enemy_wolf";
}

eng::SkeletonAnimation& addBody(eng::SceneObject& o, MoveObject& move, const std::string& skeletonName,
                                BaseObject& unit, bool burrows) {
  auto& body = eng::world().createObject("Visual", &o.transform());
  auto& skeleton = body.addComponent<eng::SkeletonAnimation>(skeletonName);
  AnimatorForSkeleton* animator = nullptr;
  if (burrows) {
    auto& mole = body.addComponent<AFS_UnderGround>();
    mole.baseObject = &unit;
    animator = &mole;
  } else {
    animator = &body.addComponent<AnimatorForSkeleton>();
  }
  AnimatorForSkeleton& anim = *animator;
  anim.Skeleton = &skeleton;
  for (const char* name : {AnimatorForSkeleton::AnimIdleName, AnimatorForSkeleton::AnimMoveName})
    anim.KeyAnims.set(name, true);
  for (const char* name : {AnimatorForSkeleton::AnimAtkName, AnimatorForSkeleton::AnimAtkskill,
                           AnimatorForSkeleton::AnimDieName, AnimatorForSkeleton::AnimSpawnName})
    anim.KeyAnims.set(name, false);
  auto& order = body.addComponent<SpriteOrderWithYAxis>();
  order.group = &body.addComponent<eng::SortingGroup>();
  move.visual = &body.transform();
  return skeleton;
}

// A bar over the head: a dark back and the red value, shown after each hit.
void addHealthBar(eng::SceneObject& o, float height) {
  auto& barObj = eng::world().createObject("HeathBar", &o.transform());
  barObj.transform().setLocalPosition({0, height, 0});
  auto& bar = barObj.addComponent<HeathBar>();
  auto& look = eng::world().createObject("Visual", &barObj.transform());
  auto& back = look.addComponent<eng::SpriteRenderer>();
  back.setSprite("bar_back");
  back.setSortingOrder(7100);
  auto& valueObj = eng::world().createObject("Value", &look.transform());
  auto& value = valueObj.addComponent<eng::SpriteRenderer>();
  value.setSprite("bar_health");
  value.setSortingOrder(7101);
  look.transform().setLocalScale({0.4f, 0.4f, 1});
  bar.Visual = &look;
  bar.valueSprite = &value;
}

void buildUnitDie(eng::SceneObject& o) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite("particle_dot");
  sr.color = eng::Color{0.85f, 0.85f, 0.9f, 0.8f};
  o.transform().setLocalScale({1.5f, 1.5f, 1});
}

}  // namespace

void RegisterEnemyTemplates(eng::Templates& templates) {
  if (!templates.find("UnitDie")) templates.add(eng::Template("UnitDie", buildUnitDie));
  RegisterAttackVfxTemplates(templates);
  const eng::Template* spray = templates.find(attack_vfx::kFrostMuzzle);
  const eng::Template* burst = templates.find(attack_vfx::kExplosion);
  const auto& enemies = VardelCloudSetting::Instance().EnemiesCloud;
  std::vector<EnemyKind> kinds;
  for (size_t i = 0; i < enemies.size(); ++i)
    kinds.push_back(enemies[i] ? kindOf(*enemies[i], i) : EnemyKind::Plain);
  const eng::Templates* registry = &templates;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const auto& record = enemies[i];
    if (!record || record->Source.empty() || templates.find(record->Source)) continue;
    const EnemyID id = record->EnemyID;
    const bool boss = record->Boss;
    const EnemyKind kind = kinds[i];
    const std::string skeleton = kind == EnemyKind::MiniBoss ? "enemy_orc" : skeletonFor(*record, i);
    std::vector<std::shared_ptr<EnemyCloudData>> into;
    if (isSplitter(kind)) into = splitInto(enemies, kinds, i, kind == EnemyKind::Splitter ? 2 : 1);
    templates.add(eng::Template(record->Source, [id, boss, skeleton, kind, spray, burst, into,
                                                 registry](eng::SceneObject& o) {
      BaseObject& unit = kind == EnemyKind::MiniBoss    ? o.addComponent<BaseMiniBoss>()
                         : kind == EnemyKind::Burrower ? o.addComponent<UnderGroundObject>()
                                                       : o.addComponent<BaseObject>();
      unit.IsEnemy = true;
      unit.TeamID = 1;
      unit.SelecteTargetType = BaseObject::SelecteTarget::Solo;
      unit.TimeEndAnimAtkOverideTimeAnim = true;
      unit.NeedTimeEndAnimAtk = true;
      auto& heath = o.addComponent<HeathEnemy>();
      heath.MaxHP = 0;  // all of it from the record
      auto& setup = o.addComponent<Setup_Enemy>();
      setup.enemyID = id;
      auto& agent = o.addComponent<eng::NavMeshAgent>();
      agent.setRadius(0.2f);
      agent.setAvoidance(false);
      agent.setAcceleration(50);
      auto& walker = o.addComponent<MoveFollowPath>();
      walker.isBoss = boss;
      walker.Agent = &agent;
      walker.distanceToTargetForNav = 0.15f;
      BaseAttack* attack = nullptr;
      if (kind == EnemyKind::Frost) attack = &addFrostCone(o, spray);
      else if (kind == EnemyKind::Shaman) attack = &addChainLightning(o, burst);
      else {
        attack = &o.addComponent<BaseAttack>();
        attack->damage.TypeDamage = DamageData::DamageType::Physics;
      }
      attack->AnimationName = AnimatorForSkeleton::AnimAtkName;
      unit.TypeAttacks.emplace_back(attack);
      EnemySound& voice = addVoice(o, unit, heath, skeleton, kind);
      if (kind == EnemyKind::Boss) addRoar(o, voice);
      if (kind == EnemyKind::Runner) addDash(o, heath);
      if (kind == EnemyKind::Rusher) addRush(o);
      if (kind == EnemyKind::Disabler) addTowerDisable(o, voice);
      if (isSplitter(kind)) addSplit(o, heath, kind, into, registry);
      // Never on a splitter: a split's death callback would drop the revive.
      if (kind == EnemyKind::Reviver) o.addComponent<ReviveUnit>().HeathObject = &heath;
      setup.Skin = &addBody(o, walker, skeleton, unit, kind == EnemyKind::Burrower);
      addHealthBar(o, boss ? 1.2f : kind == EnemyKind::MiniBoss ? 1.0f : 0.8f);
      unit.Heath = &heath;
      unit.Movement = &walker;
      unit.SetupData = &setup;
    }));
  }
}
