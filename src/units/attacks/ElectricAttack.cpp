/*
 * Fires chain lightning as routines that hop from unit to unit. OnAttack takes a free slot in
 * chains_ or adds one, gives it a new id and starts RunChain, which searches, records the link,
 * strikes and waits until its passes are used up; endChain then frees the slot. Routines carry the
 * id and not a pointer, because chains_ can grow, or a slot can be cleared, while they wait. When
 * a chain changes, showLine copies the newest one's points to the line.
 */
#include "units/attacks/ElectricAttack.h"

#include "data/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/combat/BattleManager.h"

namespace {

eng::Vec2 positionOf(const HeathObject& h) {
  const BaseObject* unit = h.BaseObject.get();
  return (unit ? unit->transform() : h.transform()).position().xy();
}

const std::vector<eng::Handle<HeathObject>> kNoneStruck;

}  // namespace

float ElectricAttack::RangeY() const { return RangeX * GameSettings::RatioY; }

HeathObject* ElectricAttack::GetTarget(eng::Vec2 position, uint8_t team) {
  return GetTarget(position, team, kNoneStruck);
}

// Unlike the base search, this one does not look at ForceTarget or the owner's EnemyTarget. An
// empty list selects the owner's reach, which is 0 without an owner.
HeathObject* ElectricAttack::GetTarget(eng::Vec2 position, uint8_t team,
                                       const std::vector<eng::Handle<HeathObject>>& struck) {
  BattleManager* registry = BattleManager::Instance();
  if (!registry) return nullptr;
  float rx = RangeX, ry = RangeY();
  if (struck.empty()) {
    const BaseObject* owner = Ower.get();
    rx = owner ? owner->RangeAttack() : 0;
    ry = owner ? owner->RangeAttackY() : 0;
  }
  return registry->GetHeathObjectNearlyRange(team, TargetMovingTypes(), position, rx, ry, struck);
}

int ElectricAttack::RunningChains() const {
  int n = 0;
  for (const Chain& c : chains_) n += c.id != 0 ? 1 : 0;
  return n;
}

ElectricAttack::Chain* ElectricAttack::findChain(uint64_t id) {
  for (Chain& c : chains_)
    if (c.id == id) return &c;
  return nullptr;
}

void ElectricAttack::OnAttack() {
  eng::Transform* spawn = SpawnPos.get();
  if (!spawn) {
    if (!reportedNoSpawn_)
      eng::log::error("ElectricAttack on \"{}\" has no spawn point: its chain does not fire", gameObject().name());
    reportedNoSpawn_ = true;
    return;
  }
  // Tested before a slot is taken, so that a switched-off attack leaves none marked as running.
  if (!isActiveAndEnabled()) return;
  Chain* slot = findChain(0);
  if (!slot) slot = &chains_.emplace_back();
  // Ids start at 1 and are not handed out twice, so a routine whose slot was cleared and taken by
  // a newer chain finds nothing and ends.
  slot->id = ++nextChain_;
  slot->bases.clear();
  slot->points.clear();
  slot->oldPos = spawn->position().xy();
  showLine();
  startRoutine(RunChain(slot->id));
}

eng::Routine ElectricAttack::RunChain(uint64_t id) {
  for (int i = 0; i < MaxAttack; ++i) {
    Chain* chain = findChain(id);
    if (!chain) co_return;  // cleared meanwhile (the attack was switched off)
    HeathObject* target = GetTarget(chain->oldPos, TeamIDTarget(), chain->bases);
    // No wait here: the passes left search again at once and the chain runs out. With MaxAttack 3
    // and one unit in reach, the strike is at 0 s and the chain ends at 0.2 s.
    if (!target) continue;
    const eng::Vec2 at = positionOf(*target);
    // The link is written before the damage, since the strike can start another chain and move the
    // slots; the chain pointer is not used after it.
    chain->bases.emplace_back(target);
    chain->points.push_back({chain->oldPos.x, chain->oldPos.y, 0});
    chain->points.push_back({at.x, at.y, 0});
    chain->oldPos = at;
    showLine();
    // The strike may kill and set off anything: only the target's handle is
    // held across it.
    eng::Handle<HeathObject> struck(target);
    dealDmg(*target);
    feedback();
    if (HeathObject* h = struck.get()) flash(*h);
    explode(at);
    co_await eng::waitSeconds(kLinkGap);
  }
  co_await eng::waitSeconds(kLinkGap);
  endChain(id);
}

void ElectricAttack::endChain(uint64_t id) {
  if (Chain* chain = findChain(id)) {
    chain->id = 0;
    chain->bases.clear();
    chain->points.clear();
  }
  showLine();
}

void ElectricAttack::showLine() {
  eng::LineRenderer* line = lineRenderer.get();
  if (!line) return;
  const Chain* newest = nullptr;
  // Ids rise, so the highest one in use is the newest chain.
  for (const Chain& c : chains_)
    if (c.id != 0 && (!newest || c.id > newest->id)) newest = &c;
  if (newest) line->positions.assign(newest->points.begin(), newest->points.end());
  else line->positions.clear();
}

void ElectricAttack::flash(const HeathObject& target) {
  const BaseObject* unit = target.BaseObject.get();
  BattleManager* registry = BattleManager::Instance();
  eng::RendererComponent* body = unit && registry ? registry->GetRenderEnemy(unit->IDObject) : nullptr;
  if (!body) return;
  eng::MaterialPropertyBlock block;
  // Reading the block first keeps the body's other properties when it is written back.
  body->getPropertyBlock(block);
  block.setFloat(eng::material::kNegativeAmount, 1);
  body->setPropertyBlock(block);
  // The flash ends on the body's own clock: it outlives a dying attacker.
  eng::Handle<eng::RendererComponent> handle(body);
  body->invoke(
      [handle] {
        eng::RendererComponent* r = handle.get();
        if (!r) return;
        eng::MaterialPropertyBlock b;
        r->getPropertyBlock(b);
        b.setFloat(eng::material::kNegativeAmount, 0);
        r->setPropertyBlock(b);
      },
      kFlashTime);
}

void ElectricAttack::explode(eng::Vec2 at) {
  if (!EXP_FX) return;
  if (eng::SceneObject* fx = SceneObjectExtension::Spawn(EXP_FX, {at.x, at.y, 0}))
    SceneObjectExtension::DespawnDelay(fx, kExplosionLife);
}

void ElectricAttack::onDisable() {
  BaseAttack::onDisable();
  // Its routines stop with it: no chain may keep its place or its bolt.
  for (Chain& c : chains_) {
    c.id = 0;
    c.bases.clear();
    c.points.clear();
  }
  showLine();
}
