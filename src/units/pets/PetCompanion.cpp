/*
 * Keeps a hero's pet in battle beside its hero. Attach checks that the hero has a pet that can
 * fight and creates a companion object holding the pet's battle numbers; update then spawns the
 * body, replaces it after a death and calls it back when it strays. The companion is separate from
 * both hero and body, so it outlives either one and can react when they go.
 */
#include "units/pets/PetCompanion.h"

#include <algorithm>

#include "battle/Map.h"
#include "battle/pvp/PvPTemplates.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ExtensionSpace.h"
#include "foundation/SceneObjectExtension.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/heroes/HeroEquipmentBonus.h"

// Every check comes before the object is created, so a null return leaves nothing behind. Having
// no pet is normal and silent; a missing record, template or set of stats is logged.
PetCompanion* PetCompanion::Attach(::BaseObject& unit, HeroID heroID) {
  std::shared_ptr<HeroCloudData> carrier = ResourcesData::GetHeroDatabase(heroID);
  const PetID petID = carrier ? carrier->petEquipped() : PetID::none;
  if (petID == PetID::none) return nullptr;
  std::shared_ptr<PetDatabase> pet = ResourcesData::GetPetDatabase(petID);
  if (!pet) {
    eng::log::error("Hero {} carries the pet {}, which has no record; it fights alone",
                    ExtensionMethods::ToStringCached(heroID), ExtensionMethods::ToStringCached(petID));
    return nullptr;
  }
  const std::string templateName = "Pet_" + ExtensionMethods::ToStringCached(petID);
  if (!eng::world().templates().find(templateName)) {
    eng::log::error("Pet {}: no battle template \"{}\"; hero {} fights alone", pet->name, templateName,
                    ExtensionMethods::ToStringCached(heroID));
    return nullptr;
  }
  std::shared_ptr<BaseData> stats = pet->GetData();
  const auto* attack = dynamic_cast<const AttackData*>(stats.get());
  if (!attack) {
    eng::log::error("Pet {}: no fighting stats; hero {} fights alone", pet->name, ExtensionMethods::ToStringCached(heroID));
    return nullptr;
  }
  Map* map = Map::Instance();
  eng::SceneObject& o = eng::world().createObject("PetCompanion_" + ExtensionMethods::ToStringCached(heroID),
                                                  map ? &map->transform() : nullptr);
  PetCompanion& c = o.addComponent<PetCompanion>();
  c.hero = &unit;
  c.heroID = heroID;
  c.pet = pet;
  const EquipmentAbilities bonus = WornEquipmentAbilities(heroID);
  // The equipment bonuses are fractions added to 1: 0.2 turns 50 into 60. They are read once here,
  // so each later body gets the same numbers.
  c.damage = attack->damage * (1 + bonus.increaseDamagePet);
  c.maxHp = attack->maxHp * (1 + bonus.increaseHpPet);
  return &c;
}

// The offset is along world x, whichever way the hero faces.
eng::Vec3 PetCompanion::side() const {
  const ::BaseObject* h = hero.get();
  if (!h) return transform().position();
  eng::Vec3 at = h->transform().position();
  at.x += kSideX;
  return at;
}

void PetCompanion::spawn() {
  const eng::Template* t = eng::world().templates().find("Pet_" + ExtensionMethods::ToStringCached(pet->petID));
  if (!t) return;
  // The spot beside the hero may be blocked, so the nearest point found on walkable ground is
  // used.
  const eng::Vec3 at = ExtensionSpace::PointInNav(side(), kWalkableMask);
  Map* map = Map::Instance();
  eng::SceneObject* o = SceneObjectExtension::Spawn(t, at, map ? &map->transform() : nullptr);
  ::BaseObject* body = o ? o->getComponent<::BaseObject>() : nullptr;
  auto* setup = body ? dynamic_cast<Setup_Local*>(body->SetupData.get()) : nullptr;
  if (!setup) {
    eng::log::error("Pet {}: its template makes no pet unit", pet->name);
    if (o) eng::world().destroy(o);
    return;
  }
  // A fresh record each life: the numbers of this battle's pet.
  const auto* stats = dynamic_cast<const AttackData*>(pet->data.get());
  // Replaces the record that came with the template; stats that cannot be read fall back to fixed
  // numbers. Flyers are not among its targets.
  auto record = std::make_shared<UnitCloudData>();
  record->VisualName = pet->name;
  record->maxHp = maxHp;
  record->speedMove = stats ? stats->speedMovement : 2;
  record->CanAttack = true;
  record->NormalAttacks = {damage};
  record->range = stats ? stats->range : 1;
  record->rangeExtent = stats ? stats->rangeExtent : 0;
  record->timeAttack = stats ? stats->timeAttack : 1;
  record->movingType = MovingType::Walk;
  record->TypesTargetAtk = {MovingType::Walk, MovingType::UnderGround};
  setup->LocalData = record;
  ShareTeamPvp(hero.get(), body);  // the pet fights for its hero's team
  body->RemoveTarget();
  if (MoveObject* move = body->Movement.get()) move->WarpToNav(at.xy());
  // Set only at the end, so after a failed spawn update sees no body and tries again after the
  // rebirth wait.
  unit_ = body;
}

void PetCompanion::update() {
  ::BaseObject* h = hero.get();
  if (!h) {
    // Its hero has left the battle: so does the pet.
    if (::BaseObject* p = unit_.get(); p && !p->IsDeath()) p->OnDestroyObject(0);
    eng::world().destroy(&gameObject());
    return;
  }
  // Nothing is spawned until the hero is awake.
  if (!h->isAwakedUnit) return;
  ::BaseObject* p = unit_.get();
  if (!p || p->IsDeath()) {
    const double now = eng::time().time;
    if (first_) {
      first_ = false;
      spawn();
      return;
    }
    // A negative rebornAt_ means that no wait is running. The first frame without a living body
    // starts it and lets go of the old one, so a wait of 0 can spawn in the same frame.
    if (rebornAt_ < 0) {
      const auto* record = dynamic_cast<const PetData*>(pet->data.get());
      const float wait = record ? std::max(record->timeReborn, 0.0f) : 0.0f;
      rebornAt_ = now + wait;
      unit_.reset();
    }
    // The wait runs on while the hero is dead, but the pet returns only once the hero lives: with
    // a wait of 10 s and a hero back after 15 s, it comes at 15 s.
    if (now >= rebornAt_ && !h->IsDeath()) {
      rebornAt_ = -1;
      spawn();
    }
    return;
  }
  // Only an idle pet is called back, so a fight or a forced move already under way is not
  // interrupted.
  if (p->StateActionType() != ::BaseObject::StateAction::Idle || p->isForceMove) return;
  const eng::Vec3 goal = side();
  if (eng::Vec2::distance(p->transform().position().xy(), h->transform().position().xy()) > kFollowDistance) {
    p->RemoveTarget();
    if (MoveObject* move = p->Movement.get()) move->ForceMoveToPosition(goal.xy(), false, false);
  }
}
