#include "battle/pvp/PlayerPvP.h"

#include <algorithm>
#include <utility>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/pvp/MapPVP.h"
#include "battle/pvp/PvPHooks.h"
#include "data/ContentIDs.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/FoundationServices.h"
#include "units/BaseObject.h"
#include "units/MoveObject.h"
#include "units/Setup_Data.h"
#include "units/skills/SkillActiveController.h"
#include "units/towers/BaseTower.h"

namespace {

constexpr std::string_view kSlotPrefix = "TowerBuild";

// The bot's builds and sales must not reach the player's touch controller or
// tower panel (a bot build would otherwise point the player's panel at the
// bot's tower, and a bot sale would close the player's open panel).
class QuietPanel {
 public:
  QuietPanel()
      : target_(std::exchange(BuildTowerHooks::targetTower, nullptr)),
        close_(std::exchange(BuildTowerHooks::closeTowerPanel, nullptr)) {}
  ~QuietPanel() {
    BuildTowerHooks::targetTower = std::move(target_);
    BuildTowerHooks::closeTowerPanel = std::move(close_);
  }
  QuietPanel(const QuietPanel&) = delete;
  QuietPanel& operator=(const QuietPanel&) = delete;

 private:
  decltype(BuildTowerHooks::targetTower) target_;
  decltype(BuildTowerHooks::closeTowerPanel) close_;
};

// The tree key and config name a recorded build or upgrade stands for: a
// tree key means the tree's first level (key + "1"); a level's own name
// ("archer2", "archerA1") means that level of the tree that holds it.
// Nothing when no tree knows the name.
std::optional<std::pair<std::string, std::string>> towerLevel(const std::string& use) {
  const CollectionManager& collections = CollectionManager::Instance();
  if (collections.GetConfig(use)) return std::pair{use, use + "1"};
  for (const auto& [key, tree] : collections.BuildTowerConfig) {
    if (!tree) continue;
    if (tree->NormalDatas.contains(use) || tree->TypeADatas.contains(use) || tree->TypeBDatas.contains(use))
      return std::pair{tree->Key, use};
  }
  return std::nullopt;
}

const bot_records::Record* pickRecord(const std::vector<bot_records::Record>& records, int botTeam) {
  // Records made for the bot's own side first; any other is played mirrored.
  std::vector<const bot_records::Record*> fit;
  for (const auto& r : records)
    if (r.TeamID == botTeam) fit.push_back(&r);
  if (fit.empty())
    for (const auto& r : records) fit.push_back(&r);
  if (fit.empty()) return nullptr;
  return fit[static_cast<size_t>(foundationRandom().range(0, static_cast<int>(fit.size())))];
}

}  // namespace

PlayerPvP* PlayerPvP::Instance() {
  PlayerPvP* p = instance_.get();
  return p && !p->isDestroying() ? p : nullptr;
}

// ---------------------------------------------------------------- team registry

void PlayerPvP::AddTeamPvp(::BaseObject* baseObject, TeamPvP* teampvp) {
  if (!baseObject) return;
  TeamPvpCollection.set(baseObject, teampvp);
  if (TeamPvpCollection.size() >= sweepAt_) sweepRegistry();
}

TeamPvP* PlayerPvP::GetTeamPvp(const ::BaseObject* baseObject) const {
  if (!baseObject) return nullptr;
  const eng::Handle<TeamPvP>* record = TeamPvpCollection.tryGet(const_cast<::BaseObject*>(baseObject));
  return record ? record->get() : nullptr;
}

// Units that died for good leave their entries behind; they are dropped now
// and then so the registry does not grow over a long battle.
void PlayerPvP::sweepRegistry() {
  std::vector<eng::Handle<::BaseObject>> gone;
  for (const auto& [unit, record] : TeamPvpCollection)
    if (!unit || !record) gone.push_back(unit);
  for (const auto& unit : gone) TeamPvpCollection.remove(unit);
  sweepAt_ = std::max<size_t>(64, TeamPvpCollection.size() * 2);
}

// ---------------------------------------------------------------- the bot's timeline

void PlayerPvP::Init(int _PlayerTeam) {
  play(_PlayerTeam, pickRecord(bot_records::All(), _PlayerTeam == 0 ? 1 : 0));
}

void PlayerPvP::Init(int _PlayerTeam, const bot_records::Record& record) { play(_PlayerTeam, &record); }

void PlayerPvP::play(int _PlayerTeam, const bot_records::Record* picked) {
  PlayerTeam = _PlayerTeam;
  TimeLine = 0;
  ::DataBot* record = DataBot.get();
  if (!record) record = getComponent<::DataBot>();
  if (!record) record = &gameObject().addComponent<::DataBot>();
  DataBot = record;
  bot_records::Apply(bot_records::Record{}, *record);  // a fresh, empty record

  mirrorY_ = false;
  if (picked) {
    bot_records::Apply(*picked, *record);
    eng::log::info("Two-team battle: the bot team {} plays \"{}\"", BotTeam(), picked->name);
    if (picked->TeamID != BotTeam()) {
      // The two halves mirror each other across the line between the teams'
      // hero starts.
      MapPVP* map = MapPVP::InstancePVP();
      eng::Transform* start0 = map ? map->heroStartPoint.get() : nullptr;
      eng::Transform* start1 = map ? map->HeroStartTeam1.get() : nullptr;
      if (start0 && start1) {
        mirrorY_ = true;
        mirrorAxisY_ = (start0->position().y + start1->position().y) / 2;
      } else {
        eng::log::error("Two-team battle: record \"{}\" was made for team {}; without both hero starts its "
                        "places are played as recorded",
                        picked->name, picked->TeamID);
      }
    }
  }
  historySort = &record->HistorySort();
  if (!record->DataHeroes.empty()) {
    if (PvPHooks::setupBotPvP) PvPHooks::setupBotPvP(BotTeam(), record->DataHeroes);
    else eng::log::error("Two-team battle: no hero manager sets up the bot's heroes");
  }
  IsRunning = true;
}

void PlayerPvP::awake() {
  instance_ = this;
  IsRunning = false;
}

void PlayerPvP::update() {
  if (!IsRunning) return;
  if (!historySort || !DataBot) {  // the record went away under the timeline
    historySort = nullptr;
    IsRunning = false;
    return;
  }
  TimeLine += eng::world().time().deltaTime;
  if (historySort->empty()) {
    IsRunning = false;
    return;
  }
  // One due action a frame, performed after it leaves the list (an action
  // never sees itself still pending).
  if (historySort->front().Time <= TimeLine) {
    KeyNode due = std::move(historySort->front());
    historySort->erase(historySort->begin());
    ApplyKeyNote(due);
  }
}

void PlayerPvP::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

// ---------------------------------------------------------------- one action

BuildTower* PlayerPvP::botSlot(const std::string& id) const {
  MapPVP* map = MapPVP::InstancePVP();
  if (!map) {
    eng::log::error("Two-team battle: no two-team map for the bot's slot {}", id);
    return nullptr;
  }
  auto find = [map](const std::string& wanted) -> BuildTower* {
    for (const auto& h : map->buildTowerListEnemy)
      if (BuildTower* slot = h.get(); slot && slot->IDObject == wanted) return slot;
    return nullptr;
  };
  if (BuildTower* slot = find(id)) return slot;
  // A record made for the other side names that side's slots: the bot plays
  // the slot of the same child index on its own side (the digits between
  // "TowerBuild" and the last digit, which is the team).
  if (id.size() > kSlotPrefix.size() + 1 && id.starts_with(kSlotPrefix)) {
    const std::string digits = id.substr(kSlotPrefix.size());
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const std::string own = std::string(kSlotPrefix) + digits.substr(0, digits.size() - 1) + std::to_string(BotTeam());
      if (BuildTower* slot = find(own)) return slot;
    }
  }
  eng::log::error("Two-team battle: the bot team has no slot {}; the action is skipped", id);
  return nullptr;
}

::BaseObject* PlayerPvP::botHero(const KeyNode& key) const {
  const HeroID id = ExtensionMethods::ToEnum<HeroID>(key.IDObjectTarget);
  ::BaseObject* hero = nullptr;
  if (id == HeroID::none) eng::log::error("Two-team battle: \"{}\" is no hero", key.IDObjectTarget);
  else if (!PvPHooks::teamHero) eng::log::error("Two-team battle: no hero manager finds the bot's heroes");
  else if (!(hero = PvPHooks::teamHero(BotTeam(), id)))
    eng::log::error("Two-team battle: the bot team has no hero {}", key.IDObjectTarget);
  return hero;
}

eng::Vec2 PlayerPvP::place(const KeyNode& key) const {
  eng::Vec2 p = key.Pos();
  if (mirrorY_) p.y = 2 * mirrorAxisY_ - p.y;
  return p;
}

// A build on a slot that holds towers goes on top of the stack, as the
// player's own builds do.
void PlayerPvP::build(BuildTower& slot, const KeyNode& key) {
  auto level = towerLevel(key.IDObjectUse);
  if (!level) {
    eng::log::error("Two-team battle: the bot cannot build \"{}\" on {}: no such tower", key.IDObjectUse,
                    slot.IDObject);
    return;
  }
  const auto& [tree, config] = *level;
  if (!slot.Towers.empty()) slot.OnSpawnedTowerHigher(tree, config);
  else slot.OnSpawnedTower(tree, config, slot.PivotSpawn.get());
}

void PlayerPvP::upgrade(BuildTower& slot, const KeyNode& key) {
  if (key.index < 0 || key.index >= static_cast<int>(slot.Towers.size()) || !slot.Towers[key.index]) {
    eng::log::error("Two-team battle: slot {} has no tower at {} to upgrade", slot.IDObject, key.index);
    return;
  }
  auto level = towerLevel(key.IDObjectUse);
  if (!level) {
    eng::log::error("Two-team battle: the bot cannot upgrade to \"{}\" on {}: no such tower", key.IDObjectUse,
                    slot.IDObject);
    return;
  }
  slot.ChangeOrUpgrade(key.index, level->first, level->second);
}

void PlayerPvP::ApplyKeyNote(KeyNode& key) {
  using Note = DataBotTypeNote;
  const Note note = key.TypeNote();
  switch (note) {
    case Note::NONE:
    case Note::PERK_SELECTED:
      return;
    case Note::HERO_MOVE: {
      ::BaseObject* hero = botHero(key);
      if (!hero) return;
      if (MoveObject* move = hero->Movement.get()) move->ForceMoveToPosition(place(key), false, false);
      else eng::log::error("Two-team battle: hero {} cannot move", key.IDObjectTarget);
      return;
    }
    case Note::HERO_SKILL: {
      ::BaseObject* hero = botHero(key);
      if (!hero) return;
      auto* setup = dynamic_cast<Setup_Hero*>(hero->SetupData.get());
      SkillActiveController* skill = setup ? setup->skillActive.get() : nullptr;
      if (!skill) skill = hero->getComponentInChildren<SkillActiveController>(true);
      const eng::Vec2 at = place(key);
      if (skill) skill->ActiveSkill({at.x, at.y, 0}, [](float) {}, [] {});
      else eng::log::error("Two-team battle: hero {} has no skill", key.IDObjectTarget);
      return;
    }
    default:
      break;
  }

  BuildTower* slot = botSlot(key.IDObjectTarget);
  if (!slot) return;
  QuietPanel quiet;
  switch (note) {
    case Note::TOWER_SETUP:
    case Note::TOWER_SETUP_HIGHER:
      build(*slot, key);
      break;
    case Note::TOWER_UPGRADE:
      upgrade(*slot, key);
      break;
    case Note::TOWER_SELL:
      slot->SellAll();
      break;
    case Note::TOWER_ARMY_CONTROLL:
      if (eng::Transform* rally = slot->PivotTarget.get()) {
        const eng::Vec2 at = place(key);
        rally->setPosition({at.x, at.y, 0});
        slot->ChangeMoveAllUnit(0);
      } else {
        eng::log::error("Two-team battle: slot {} has no rally point", slot->IDObject);
      }
      break;
    default:
      break;
  }
}
