#include "battle_ui/HeroManager.h"

#include <algorithm>
#include <string>

#include "battle/GamePlay_Data.h"
#include "battle/WaveHooks.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/orders/HudOrders.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"

HeroManager* HeroManager::Instance() {
  if (HeroManager* m = instance_.get()) return m;
  eng::World* world = eng::World::currentOrNull();
  HeroManager* found = world ? world->findObjectOfType<HeroManager>() : nullptr;
  instance_ = found;
  return found;
}

void HeroManager::awake() {
  instance_ = this;
  WaveHooks::heroManagerSetup = [](const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal) {
    if (HeroManager* m = Instance()) m->Setup(ids, startpos, isStartMoveNormal);
  };
}

void HeroManager::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void HeroManager::Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal) {
  heroIDs = ids;
  startPosition = startpos;
  if (eng::SceneObject* add = AddHeroUI.get()) add->setActive(ids.size() < 3);
  for (HeroID id : ids) {
    BaseObject* unit = spawnHero ? spawnHero(id, startpos) : nullptr;
    if (!unit) continue;
    rawHeroLives[id] = unit;
    unit->IsNormalStart = isStartMoveNormal;
  }
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.LoadHero(ids);
}

Setup_Hero* HeroManager::GetHero(HeroID id) {
  HeroManager* m = Instance();
  if (!m) return nullptr;
  auto it = m->HeroLives.find(id);
  return it == m->HeroLives.end() ? nullptr : it->second.get();
}

namespace {

eng::Image& portraitImage(const char* name, eng::Transform& parent, eng::Vec2 at, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(at);
  return o.addComponent<eng::Image>();
}

// A portrait: the icon, its revive fill over it, the health bar under it
// and the low-health marker beside it.
HeroUI& makePortrait(eng::Transform* parent, HeroID id) {
  eng::SceneObject& root = eng::createUiObject(std::string("HeroUI_") + ExtensionMethods::ToStringCached(id), parent);
  eng::rectTransformOf(root).setSizeDelta({120, 140});
  eng::Image& frame = root.addComponent<eng::Image>();  // takes the presses of the move button
  frame.color = {0, 0, 0, 0};
  eng::Image& icon = portraitImage("Icon", root.transform(), {0, 10}, {110, 110});
  eng::Image& load = portraitImage("Reborn", root.transform(), {0, 10}, {110, 110});
  load.type = eng::ImageType::Filled;
  load.fillMethod = eng::FillMethod::Vertical;
  load.setFillAmount(0);
  eng::Image& bg = portraitImage("BloodBg", root.transform(), {0, -58}, {110, 14});
  eng::Image& bar = portraitImage("Blood", root.transform(), {0, -58}, {106, 10});
  bar.type = eng::ImageType::Filled;
  bar.fillMethod = eng::FillMethod::Horizontal;
  eng::Image& sos = portraitImage("Sos", root.transform(), {50, 50}, {36, 36});
  auto& reborn = root.addComponent<HeroUI_Reborn>();
  reborn.load = &load;
  reborn.icon = &icon;
  auto& blood = root.addComponent<HeroUI_Blood>();
  blood.bloodBar = &bar;
  blood.Bg_bloodBar = &bg;
  blood.sos = &sos.gameObject();
  sos.gameObject().setActive(false);
  auto& ui = root.addComponent<HeroUI>();
  ui.icon = &icon;
  ui.blood = &blood;
  ui.rebornManager = &reborn;
  eng::Image& selected = portraitImage("Selected", root.transform(), {0, 10}, {124, 124});
  auto& move = root.addComponent<HeroUIGetMovement>();
  move.selectObj = &selected.gameObject();
  selected.gameObject().setActive(false);
  ui.moveButton = &move;
  reborn.heroUI = &ui;
  blood.heroUI = &ui;
  return ui;
}

}  // namespace

void HeroManager::InitAddHero(HeroID id, Setup_Hero& infor) {
  if (std::find(HeroIDs.begin(), HeroIDs.end(), id) != HeroIDs.end()) return;
  HeroIDs.push_back(id);
  std::shared_ptr<HeroCloudData> data = ResourcesData::GetHeroDatabase(id);
  if (!data) eng::log::error("Hero " + ExtensionMethods::ToStringCached(id) + " has no record: its portrait stays hidden.");
  HeroUI& ui = makePortrait(ParentHeroUI.get(), id);
  ui.Setup(data, infor.getComponent<BaseObject>());
  portraits[id] = &ui;
  HeroLives[id] = &infor;
  if (eng::SceneObject* add = AddHeroUI.get()) add->transform().setAsLastSibling();
}
