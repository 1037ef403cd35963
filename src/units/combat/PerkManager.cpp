#include "units/combat/PerkManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "foundation/ExtensionMethods.h"

void PerkManager::awake() {
  pool.clear();
  instance_ = this;
}

void PerkManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

Perk* PerkManager::OwnPerk(std::shared_ptr<const PerkCloudData> definition, int level) {
  if (!definition) return nullptr;
  const PerkID id = definition->perkId;
  Perk* perk = GetPerk(id);
  if (!perk || perk->Config != definition) {
    if (perk) eng::world().destroy(&perk->gameObject());
    auto& o = eng::world().createObject(ExtensionMethods::ToStringCached(id), &transform());
    perk = &o.addComponent<Perk>();
    perk->Init(definition);
    pool.set(id, eng::Handle<Perk>(perk));
  }
  const int top = std::max(definition->LevelMax - 1, 0);
  perk->currentLevel = std::clamp(level, 0, top);
  return perk;
}

Perk* PerkManager::GetPerk(PerkID id) {
  PerkManager* manager = instance_.get();
  if (!manager) return nullptr;
  const eng::Handle<Perk>* h = manager->pool.tryGet(id);
  return h ? h->get() : nullptr;
}

float PerkManager::GetBuffPerk(int ID, PerkID id, ParameterPerk parameterPerk) {
  if (ID != 0) return 0;
  const Perk* perk = GetPerk(id);
  return perk ? perk->ValueAtLevel(parameterPerk) : 0;
}

float PerkManager::GetBasePerk(PerkID id, ParameterPerk parameterPerk) {
  const Perk* perk = GetPerk(id);
  return perk && perk->Config ? perk->Config->ValueBase.GetNumber(parameterPerk) : 0;
}

float PerkManager::GetLevelPerk(PerkID id, ParameterPerk parameterPerk) {
  const Perk* perk = GetPerk(id);
  return perk && perk->Config ? perk->Config->ValueLevel.GetNumber(parameterPerk) : 0;
}
