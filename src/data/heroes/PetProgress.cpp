// A pet's level, stats by level, unlock and wearer.
#include "data/GameDatas.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LanguageManager.h"

// The id decides which concrete record type is built, so a pet whose stats have fields of their
// own needs a case here. An id without a case is read as plain PetData.
std::shared_ptr<PetData> ReadPetStats(const ContentReader& owner, std::string_view key, PetID petID) {
  switch (petID) {
    case PetID::angel: return ReadStats<AngelData>(owner, key);
    case PetID::boxer: return ReadStats<BoxerData>(owner, key);
    case PetID::buddy: return ReadStats<BuddyData>(owner, key);
    case PetID::bunny: return ReadStats<BunnyData>(owner, key);
    case PetID::ducky: return ReadStats<DuckyData>(owner, key);
    case PetID::frozen: return ReadStats<FrozenData>(owner, key);
    case PetID::gobest: return ReadStats<GobestData>(owner, key);
    case PetID::servant: return ReadStats<ServantData>(owner, key);
    case PetID::shaker: return ReadStats<ShakerData>(owner, key);
    default: return ReadStats<PetData>(owner, key);
  }
}

// GameDatas is updated before the event is posted, so the unlock call has already been made when
// PetUnlocked goes out.
void PetDatabase::Unlock() const {
  GameDatas::UnlockPet(petID);
  EventDispatcher::PostEvent(EventID::PetUnlocked, petID);
}

int PetDatabase::level() const { return GameDatas::GetPetLevel(petID); }
void PetDatabase::level(int value) const { GameDatas::SetPetLevel(petID, value); }

// Goes up exactly one level through the accessors above, with no cap or price check here.
void PetDatabase::UpgradeLevel() const {
  level(level() + 1);
  EventDispatcher::PostEvent(EventID::PetUpgraded, petID);
}

std::string PetDatabase::petDescribe() const {
  return language::LanguageManager::GetText("describe_pet_" + ExtensionMethods::ToStringCached(petID));
}

// Growth is linear from level 1, where steps is 0 and the stats stay as they are. At level 5,
// steps is 4: damage is multiplied by 1.2 and maxHp by 1.4.
std::shared_ptr<BaseData> PetDatabase::GetData(const std::shared_ptr<BaseData>& source, int atLevel) const {
  if (!source) {
    eng::log::error("Pet {}: no stats record", name);
    return nullptr;
  }
  // The scaling is applied to a clone, because writing to the source would compound the growth on
  // every call.
  std::shared_ptr<BaseData> copy = source->Clone();
  float steps = static_cast<float>(atLevel - 1);
  if (auto* attack = dynamic_cast<AttackData*>(copy.get())) attack->damage = (1.f + 0.05f * steps) * attack->damage;
  else eng::log::error("Pet {}: its stats have no damage; only hit points grow", name);
  copy->maxHp = (1.f + 0.1f * steps) * copy->maxHp;
  return copy;
}

// Searches the heroes in order and returns the first wearer, skipping null entries.
HeroID PetDatabase::heroEquipped() const {
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->petEquipped() == petID) return hero->heroID;
  return HeroID::none;
}
