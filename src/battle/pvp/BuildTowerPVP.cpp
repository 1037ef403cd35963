#include "battle/pvp/BuildTowerPVP.h"

#include "battle/BuildTower.h"
#include "battle/pvp/PlayerPvP.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "foundation/ExtensionMethods.h"
#include "units/towers/BaseTower.h"

std::string BuildTowerPVP::SlotId() const {
  return "TowerBuild" + std::to_string(gameObject().transform().siblingIndex()) + std::to_string(TeamPVP);
}

std::string BuildTowerPVP::TowerId(const std::string& slotId, const BaseTower& tower) {
  return slotId + "_" + ExtensionMethods::ToStringCached(tower.ID) + std::to_string(tower.Index);
}

void BuildTowerPVP::Init(int _team, std::string Id) {
  PlayerPvP* registry = PlayerPvP::Instance();
  playerID = registry ? registry->PlayerTeam : 0;
  TeamPvP::Init(_team, std::move(Id));
  const bool own = IsOwn();
  if (eng::SceneObject* arrow = Arrow.get()) arrow->setActive(own);
  if (!colDetech && build) colDetech = build->Collider2D;
  if (eng::Collider2D* c = colDetech.get()) c->setEnabled(own);
  if (eng::SpriteRenderer* sr = Sprite.get()) {
    const size_t look = own ? 0 : 1;
    if (look < Visuals.size()) sr->setSprite(Visuals[look]);
    else eng::log::error("Two-team slot {}: no picture for {} team", ObjectID, own ? "its own" : "the other");
  }
  if (::BuildTower* slot = build.get()) {
    // The bot's empty slots cannot be selected; its records find the slot by id.
    slot->BlockDetech = !own;
    slot->IDObject = ObjectID;
  } else {
    eng::log::error("Two-team slot {} has no build slot", ObjectID);
  }
}

void BuildTowerPVP::InitTower(BaseTower& tower) {
  if (!PlayerPvP::IsOn()) return;  // no teams outside the two-team battle
  TeamPvP* team = tower.gameObject().getComponentInChildren<TeamPvP>(true);
  if (!team) {
    eng::log::error("Two-team slot {}: tower {} has no team record; it fights for no team", ObjectID,
                    ExtensionMethods::ToStringCached(tower.ID));
    return;
  }
  team->Init(TeamPVP, TowerId(ObjectID, tower));
}

void BuildTowerPVP::onEnable() {
  ::BuildTower* slot = build.get();
  if (!slot) return;
  eng::Handle<BuildTowerPVP> self = this;
  slot->OnNewTower = [self](BaseTower& tower) {
    if (BuildTowerPVP* me = self.get()) me->InitTower(tower);
  };
}

void BuildTowerPVP::onDisable() {
  if (::BuildTower* slot = build.get()) slot->OnNewTower = nullptr;
}

void BuildTowerPVP::start() { Init(TeamPVP, SlotId()); }

void BuildTowerPVP::lateUpdate() {
  const bool own = IsOwn();
  if (eng::SceneObject* arrow = Arrow.get())
    if (arrow->activeSelf() != own) arrow->setActive(own);
  // The other team's builds are none of the player's taps: its slots never
  // keep a range circle up (a finished tower shows its range until the
  // player taps elsewhere, which on the bot's half never comes).
  if (BuildTower* slot = build.get(); slot && !own && (slot->IsShowRange || slot->isShowCreate)) {
    slot->OffAllRange();
    slot->OffRangeInCreate();
  }
  // The touch area may be made after the slot started (the battle interface
  // gives the player's slots theirs); the other team's stays off.
  if (!colDetech && build && build->Collider2D) {
    colDetech = build->Collider2D;
    if (!own) colDetech->setEnabled(false);
  }
}
