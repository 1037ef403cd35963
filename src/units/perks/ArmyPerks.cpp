/*
 * Keeps one soldier buffed in each barracks group and picks again at intervals. Init makes a first
 * pass at once and Running repeats it, going over the map's tower slots and the groups in each.
 * `data` remembers for each group who holds the buff and until when. The subclasses supply the
 * numbers and the effect; ReadNumbers runs at the start of each pass, so a changed value reaches
 * the next buff given.
 */
#include "units/perks/ArmyPerks.h"

#include <vector>

#include "battle/BuildTower.h"
#include "battle/Map.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "units/BaseObject.h"

namespace {

double now() { return eng::time().time; }

// A true result also means that soldier->BaseObject is set; pickAndBuff and the BuffOn and BuffOff
// overrides dereference it with no check of their own.
bool alive(const ArmyObject* soldier) {
  const BaseObject* unit = soldier ? soldier->BaseObject.get() : nullptr;
  return unit && !unit->isDestroying() && !unit->IsDeath();
}

}  // namespace

// ---------------------------------------------------------------- BarracksPerk

void BarracksPerk::Init(std::shared_ptr<const PerkCloudData> definition) {
  Perk::Init(std::move(definition));
  CheckPass();
  // A timer in the past lets the first Running make a pass straight away; groups served just now
  // are skipped there while their timeTarget holds.
  timer = -1;
  Begin();
}

void BarracksPerk::Running() {
  if (timer > now()) return;
  timer = now() + checkInterval;
  CheckPass();
}

void BarracksPerk::dropDestroyedGroups() {
  // Keys are gathered first and removed afterwards, so `data` is not changed while it is being
  // looped over.
  std::vector<eng::Handle<SpawnArmy>> gone;
  for (const auto& [group, record] : data)
    if (!group) gone.push_back(group);
  for (const auto& g : gone) data.remove(g);
}

bool BarracksPerk::pickAndBuff(SpawnArmy& group, BuffTarget& record) {
  std::vector<ArmyObject*> soldiers;
  for (auto& h : group.units)
    if (ArmyObject* s = h.get(); alive(s)) soldiers.push_back(s);
  // Returning before the record is touched leaves its old timeTarget in place, so a later pass
  // tries again.
  if (soldiers.empty()) return false;
  record.timeTarget = now() + RateCheck;
  ArmyObject* picked = ExtensionMethods::PickRandom(soldiers);
  BaseObject* unit = picked->BaseObject.get();
  record.Army = picked;
  record.HeathObject = unit->Heath;
  // CheckPass compares this id before taking the buff off, so a unit with another id in the same
  // object is left alone.
  record.unitLife = unit->generateID;
  BuffOn(*picked);
  return true;
}

void BarracksPerk::CheckPass() {
  ReadNumbers();
  Map* map = Map::Instance();
  if (!map) return;
  for (auto& slotHandle : map->buildTowerList) {
    BuildTower* slot = slotHandle.get();
    if (!slot) continue;
    for (auto& groupHandle : slot->armies) {
      SpawnArmy* group = groupHandle.get();
      if (!group) continue;
      dropDestroyedGroups();
      if (BuffTarget* record = data.tryGet(groupHandle)) {
        // The buff stays assigned until its time is up, even if its holder falls earlier: given at
        // 10 s with RateCheck 5, it moves on the first pass after 15 s.
        if (record->timeTarget >= now()) continue;
        bool hasSoldiers = false;
        for (auto& h : group->units)
          if (alive(h.get())) hasSoldiers = true;
        if (!hasSoldiers) continue;
        // The buff comes off the soldier it was on, unless that soldier has
        // fallen or left (a dead soldier keeps what it had).
        ArmyObject* old = record->Army.get();
        const BaseObject* oldUnit = old ? old->BaseObject.get() : nullptr;
        if (alive(old) && oldUnit->generateID == record->unitLife) BuffOff(*old);
        pickAndBuff(*group, *record);
      } else {
        BuffTarget fresh;
        const bool buffed = pickAndBuff(*group, fresh);
        // A group without living soldiers gets no record and is tried afresh on each pass, unless
        // the subclass asks to keep the empty one.
        if (buffed || KeepsEmptyRecord()) data.set(groupHandle, fresh);
      }
    }
  }
}

// ---------------------------------------------------------------- the kinds

void ArmyBigger::ReadNumbers() {
  ratio_ = ValueAtLevel(ParameterPerk::IncreasesRaio);
  size_ = ValueAtLevel(ParameterPerk::Size);
}

void ArmyBigger::BuffOn(ArmyObject& soldier) {
  if (HeathObject* heath = soldier.BaseObject->Heath.get()) heath->GrossHP(ratio_, size_, false);
}

void ArmyBigger::BuffOff(ArmyObject& soldier) {
  if (HeathObject* heath = soldier.BaseObject->Heath.get()) heath->GrossHP(0, 0, true);
}

void ArmyDodge::ReadNumbers() {
  // The value goes into the first effect of dataDmg, the hit BuffOn sends, so this has to run
  // before BuffOn, as CheckPass does.
  if (!dataDmg.Effects.empty())
    if (BaseEffect* shield = dataDmg.Effects.front().get()) shield->Value = ValueAtLevel(ParameterPerk::Ratio);
}

void ArmyDodge::BuffOn(ArmyObject& soldier) {
  if (HeathObject* heath = soldier.BaseObject->Heath.get()) heath->UpdateHp(dataDmg);
}

void ArmyDodge::BuffOff(ArmyObject& soldier) {
  if (HeathObject* heath = soldier.BaseObject->Heath.get()) heath->RemoveEffect(EffectType::WindShield);
}

void ArmyFasterPerk::ReadNumbers() {
  damage_ = ValueAtLevel(ParameterPerk::IncreasesRaio);
  size_ = ValueAtLevel(ParameterPerk::Size);
}

void ArmyFasterPerk::BuffOn(ArmyObject& soldier) { soldier.GrossWaepon(size_, damage_, size_); }

void ArmyFasterPerk::BuffOff(ArmyObject& soldier) { soldier.GrossWaepon(0, 0, 0); }
