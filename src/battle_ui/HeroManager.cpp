/*
 * Builds the battle's hero HUD from code and ties the heroes to it by id. Installing puts a
 * manager in the scene, hands it the two HUD rows and fills static hooks; the wave code later
 * calls in with the deck, and one unit is spawned per id. Portraits are not made at that point:
 * each waits until the hero's own set-up reports in, and skill buttons come from a separate
 * request for a given unit. The maps are keyed by hero id, so each holds one entry per hero. Hooks
 * that need the manager look it up when they are called, so they do nothing when none exists.
 */
#include "battle_ui/HeroManager.h"

#include <algorithm>
#include <string>

#include "battle/GamePlay_Data.h"
#include "battle/Map.h"
#include "battle/WaveHooks.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/heroes/HeroSkillUI.h"
#include "battle_ui/heroes/HeroUI.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/orders/HeroSkillOrders.h"
#include "battle_ui/orders/HudOrders.h"
#include "data/ResourcesData.h"
#include "data/VardelCloudSetting.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SceneObjectExtension.h"
#include "units/BaseObject.h"
#include "units/Setup_Data.h"
#include "units/UnitHooks.h"
#include "units/pets/PetCompanion.h"
#include "units/skills/SkillActiveController.h"

namespace {

// On the ground under the units, like the move markers.
constexpr int kTapMarkerOrder = -27950;

// The decorative layers of both buttons come through here, so a new layer added this way does not
// steal presses from its button. The frame is added straight to the root instead and keeps its own
// raycast setting.
eng::Image& uiImage(const char* name, eng::Transform& parent, const char* sprite, eng::Vec2 at, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(at);
  eng::Image& img = o.addComponent<eng::Image>();
  img.setSprite(sprite);
  img.raycastTarget = false;  // the button's own frame takes the presses
  return img;
}

// A portrait: its frame (the move button's press area), the icon with its
// revive shade over it, the health bar under it, the low-health marker at
// its corner and the selection ring.
void buildPortrait(eng::SceneObject& root) {
  // At 120 wide in a row stepped by 128, neighbouring portraits stand 8 units apart. The add-hero
  // slot uses the same size, so it fits the same places.
  eng::rectTransformOf(root).setSizeDelta({120, 148});
  eng::Image& frame = root.addComponent<eng::Image>();
  frame.setSprite("hero_ui_portrait_frame");
  eng::Image& icon = uiImage("Icon", root.transform(), HeroUI::kBlankIcon, {0, 10}, {100, 100});
  eng::Image& load = uiImage("Reborn", root.transform(), "hero_ui_portrait_shade", {0, 10}, {100, 100});
  load.type = eng::ImageType::Filled;
  load.fillMethod = eng::FillMethod::Vertical;
  // With nothing filled, a fresh portrait shows its icon unshaded.
  load.setFillAmount(0);
  eng::Image& bg = uiImage("BloodBg", root.transform(), "hero_ui_bar_back", {0, -60}, {108, 18});
  // The fill is 6 units smaller than its back both ways (102x12 in 108x18), which leaves a border
  // of 3 units all round.
  eng::Image& bar = uiImage("Blood", root.transform(), "hero_ui_bar_fill", {0, -60}, {102, 12});
  bar.type = eng::ImageType::Filled;
  bar.fillMethod = eng::FillMethod::Horizontal;
  eng::Image& sos = uiImage("Sos", root.transform(), "hero_ui_sos", {44, 48}, {40, 40});
  eng::Image& selected = uiImage("Selected", root.transform(), "hero_ui_selected", {0, 10}, {128, 128});
  // The portrait's parts refer to each other in both directions. The revive and blood parts are
  // made first so that HeroUI can be given them, and their links back to HeroUI are filled in
  // last; a part added here needs both.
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
  auto& move = root.addComponent<HeroUIGetMovement>();
  move.selectObj = &selected.gameObject();
  selected.gameObject().setActive(false);
  ui.moveButton = &move;
  reborn.heroUI = &ui;
  blood.heroUI = &ui;
}

// A skill button: its frame (the press area), the skill icon under the use
// shade, the reload ring, the dark cover of a dead hero, the charge counter,
// the selection ring and the charge-ready flash.
void buildSkillButton(eng::SceneObject& root) {
  eng::rectTransformOf(root).setSizeDelta({120, 120});
  eng::Image& frame = root.addComponent<eng::Image>();
  frame.setSprite("hero_ui_skill_frame");
  eng::Image& icon = uiImage("Icon", root.transform(), HeroUI::kBlankSkillIcon, {0, 0}, {92, 92});
  eng::Image& using_ = uiImage("LoadUsing", root.transform(), "hero_ui_skill_shade", {0, 0}, {92, 92});
  using_.type = eng::ImageType::Filled;
  using_.fillMethod = eng::FillMethod::Vertical;
  using_.setFillAmount(0);
  eng::Image& load = uiImage("Load", root.transform(), "hero_ui_skill_ring", {0, 0}, {116, 116});
  load.type = eng::ImageType::Filled;
  load.fillMethod = eng::FillMethod::Radial360;
  load.fillOrigin = 2;
  load.setFillAmount(0);
  eng::Image& cover = uiImage("Deactivate", root.transform(), "hero_ui_skill_cover", {0, 0}, {112, 112});
  eng::Image& counter = uiImage("Count", root.transform(), "hero_ui_skill_count", {42, 42}, {48, 48});
  // The digits hang under the counter badge, so switching the badge off hides them with it.
  eng::SceneObject& label = eng::createUiObject("Text", &counter.transform());
  eng::rectTransformOf(label).setSizeDelta({44, 44});
  eng::Text& text = label.addComponent<eng::Text>();
  text.setFontSize(30);
  text.setAlignment(eng::TextAnchor::MiddleCenter);
  // The label is made without uiImage, so it has to give up presses itself.
  text.raycastTarget = false;
  eng::Image& selected = uiImage("Selected", root.transform(), "hero_ui_selected", {0, 0}, {132, 132});
  eng::Image& ready = uiImage("Loaded", root.transform(), "hero_ui_skill_ready", {0, 0}, {136, 136});

  // The counter badge is handed to both the charge display and the order component below, so the
  // two share its on/off state: a change made through one shows in the other.
  auto& button = root.addComponent<HeroSkillUI>();
  button.icon = &icon;
  auto& charges = root.addComponent<HeroSkillUI_SkillManager>();
  charges.load = &load;
  charges.loadUsing = &using_;
  charges.icon = &icon;
  charges.countSkillObj = &counter.gameObject();
  charges.loadedObj = &ready.gameObject();
  charges.countText = &text;
  auto& order = root.addComponent<HeroUIGetSkill>();
  order.selectObj = &selected.gameObject();
  order.countSkillObj = &counter.gameObject();
  order.deactivateObj = &cover.gameObject();
  order.heroUI_SkillManager = &charges;
  // These four layers start switched off as objects, while the two fill layers above stay active
  // and start at zero fill.
  cover.gameObject().setActive(false);
  counter.gameObject().setActive(false);
  selected.gameObject().setActive(false);
  ready.gameObject().setActive(false);
}

// The grave of a fallen hero.
void buildGrave(eng::SceneObject& o) {
  auto& sr = o.addComponent<eng::SpriteRenderer>();
  sr.setSprite("hero_ui_grave");
  o.addComponent<HeroGrave>().Sprite = &sr;
}

// The tap route's area marker: one unit across at scale 1, so the spawn's
// scale is the area's size.
void buildTapMarker(eng::SceneObject& o) {
  // The half scale sits on a child and not on the root, because a spawn sets the root's scale and
  // would overwrite a correction kept there. A root scaled to 3 leaves the child at 1.5 overall.
  eng::SceneObject& look = eng::world().createObject("Area", &o.transform());
  auto& sr = look.addComponent<eng::SpriteRenderer>();
  sr.setSprite("hero_ui_aim_tap");
  sr.setSortingOrder(kTapMarkerOrder);
  look.transform().setLocalScale({0.5f, 0.5f, 1});
}

// Turns both a missing template and a failed spawn into null, so callers can pass on the result of
// a template lookup unchecked.
eng::SceneObject* spawnUi(const eng::Template* t, eng::Transform* parent) {
  eng::RectTransform* rt = t ? SceneObjectExtension::UISpawn(t, eng::Vec2{0, 0}, parent) : nullptr;
  return rt ? &rt->gameObject() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- registry

HeroManager* HeroManager::Instance() {
  // The handle is only a cache. When it is empty the scene is searched, and a search that finds
  // nothing leaves it empty, so the next call searches again. Without a current world the answer
  // is null.
  if (HeroManager* m = instance_.get()) return m;
  eng::World* world = eng::World::currentOrNull();
  HeroManager* found = world ? world->findObjectOfType<HeroManager>() : nullptr;
  instance_ = found;
  return found;
}

// The manager that wakes last takes the instance. Templates are registered here as well as in
// InstallOn, so a manager made without Install has them too; the second pass finds the names taken
// and adds nothing.
void HeroManager::awake() {
  instance_ = this;
  RegisterTemplates(eng::world());
  // Nothing is captured, so the hook cannot hold a dead manager. Setup is virtual, so a derived
  // manager's own version is the one that runs.
  WaveHooks::heroManagerSetup = [](const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal) {
    if (HeroManager* m = Instance()) m->Setup(ids, startpos, isStartMoveNormal);
  };
}

void HeroManager::onDestroy() {
  // A manager going away clears the handle only while it is still the registered one; otherwise it
  // would wipe out a successor that has already woken.
  if (instance_.get() == this) instance_.reset();
}

void HeroManager::RegisterTemplates(eng::World& world) {
  eng::Templates& t = world.templates();
  auto add = [&t](const char* name, void (*build)(eng::SceneObject&)) {
    if (!t.find(name)) t.add(eng::Template(name, build));
  };
  add(kHeroUITemplate, &buildPortrait);
  add(kSkillUITemplate, &buildSkillButton);
  add(HeroUI::kRipDie, &buildGrave);
  add(HeroUIGetSkill::kRangeSkillTap, &buildTapMarker);
}

// An override that holds an empty vector still counts as set, and gives a battle without heroes.
void HeroManager::Setup(const std::vector<HeroID>& ids, eng::Vec3 startpos, bool isStartMoveNormal) {
  heroIDs = deckOverride ? *deckOverride : ids;
  startPosition = startpos;
  // layoutRow skips inactive children, so with a deck of three the slot is hidden and leaves no
  // gap. The deck's size decides, even if one of its heroes then fails to spawn.
  if (eng::SceneObject* add = AddHeroUI.get()) add->setActive(heroIDs.size() < 3);
  for (HeroID id : heroIDs) {
    BaseObject* unit = spawnHero ? spawnHero(id, startpos) : nullptr;
    if (!unit) continue;
    // This map is filled as soon as the unit exists, whereas HeroLives waits for InitAddHero.
    // GetHero reads HeroLives, so it returns null for a hero that has spawned but not yet reported
    // in.
    rawHeroLives[id] = unit;
    // Set only after the spawn has returned, so code that runs during the spawn does not see this
    // value yet.
    unit->IsNormalStart = isStartMoveNormal;
  }
  if (GamePlay_Data* data = GamePlay_Data::Instance()) data->DataTrackLevel.LoadHero(heroIDs);
}

// An id that never reported in and a handle that has gone empty both give null, so callers have to
// check each time.
Setup_Hero* HeroManager::GetHero(HeroID id) {
  HeroManager* m = Instance();
  if (!m) return nullptr;
  auto it = m->HeroLives.find(id);
  return it == m->HeroLives.end() ? nullptr : it->second.get();
}

BaseObject* HeroManager::SpawnFromRecord(HeroID id, eng::Vec3 at) {
  const std::string& name = ExtensionMethods::ToStringCached(id);
  std::shared_ptr<HeroCloudData> record = VardelCloudSetting::Instance().GetHeroData(name);
  if (!record) {
    eng::log::error("Hero {} has no record; it stays out of the battle", name);
    return nullptr;
  }
  // The hero comes in the skin it wears; a skin without its figure falls
  // back to the hero's own.
  std::string source = record->Source;
  // Two records are read: the one above supplies the default template, this one the worn skin and
  // the list of skin templates. Without the second, the default simply stands.
  if (std::shared_ptr<HeroCloudData> hero = ResourcesData::GetHeroDatabase(id)) {
    const int skin = hero->skinIndex();
    // With three sources, skin 2 takes sources[2] if that template is registered. Skin 3 is out of
    // range, so it is logged with an empty name and the default is used. Skin 0 and negative
    // values keep the default without a log entry.
    const bool known = skin >= 0 && skin < static_cast<int>(hero->sources.size());
    if (known && skin > 0 && eng::world().templates().find(hero->sources[static_cast<size_t>(skin)])) {
      source = hero->sources[static_cast<size_t>(skin)];
    } else if (skin > 0) {
      eng::log::error("Hero {}: skin {} has no object template \"{}\"; it fights in its own", name, skin,
                      known ? hero->sources[static_cast<size_t>(skin)] : std::string());
    }
  }
  const eng::Template* t = eng::world().templates().find(source);
  if (!t) {
    eng::log::error("Hero {}: no object template \"{}\"; it stays out of the battle", name, source);
    return nullptr;
  }
  Map* map = Map::Instance();
  eng::SceneObject* o = SceneObjectExtension::Spawn(t, at, map ? &map->transform() : nullptr);
  BaseObject* unit = o ? o->getComponent<BaseObject>() : nullptr;
  // A figure that carries no unit is taken off the map again at once, since the caller gets only
  // null and could not remove it.
  if (o && !unit) {
    eng::log::error("Hero {}: template \"{}\" makes no unit", name, source);
    SceneObjectExtension::Despawn(o);
  }
  // The pet it carries comes out beside it.
  if (unit) PetCompanion::Attach(*unit, id);
  return unit;
}

// ---------------------------------------------------------------- the HUD

void HeroManager::layoutRow(eng::Transform* row, float step) {
  // Places are measured from the row's middle. In a row 512 wide with a step of 128, the first
  // child goes to -256 + 64 = -192, the next to -64, then 64.
  if (!row) return;
  // Side by side from the row's left edge, each in its own place.
  const float left = -eng::rectTransformOf(row->gameObject()).size().x / 2 + step / 2;
  // Counts the places given out, while i counts children; only active children advance it, so
  // hidden ones take up no room.
  int k = 0;
  for (int i = 0; i < row->childCount(); ++i) {
    eng::SceneObject& o = row->child(i)->gameObject();
    if (!o.activeSelf()) continue;
    eng::rectTransformOf(o).setAnchoredPosition({left + step * static_cast<float>(k++), 0});
  }
}

void HeroManager::InitAddHero(HeroID id, Setup_Hero& infor) {
  // A second report of the same hero stops here, before anything is changed. Mind the names:
  // HeroIDs lists the heroes that have arrived, heroIDs is the deck, and they differ only in one
  // capital.
  if (std::find(HeroIDs.begin(), HeroIDs.end(), id) != HeroIDs.end()) return;
  HeroIDs.push_back(id);
  // The hero's table record, as its set-up reads it (icons, charges).
  std::shared_ptr<HeroCloudData> data = VardelCloudSetting::Instance().GetHeroData(ExtensionMethods::ToStringCached(id));
  // The second source is tried only when the first has nothing. If both fail, the portrait is
  // still made and set up with an empty record.
  if (!data) data = ResourcesData::GetHeroDatabase(id);
  if (!data) eng::log::error("Hero " + ExtensionMethods::ToStringCached(id) + " has no record: its portrait stays hidden.");
  BaseObject* unit = infor.getComponent<BaseObject>();
  // The hero's skill finds its button again by the hero's id.
  if (unit) unit->IDObject = ExtensionMethods::ToStringCached(id);
  const eng::Template* t = HeroUITemplates ? HeroUITemplates : eng::world().templates().find(kHeroUITemplate);
  eng::SceneObject* o = spawnUi(t, ParentHeroUI.get());
  HeroUI* ui = o ? o->getComponent<HeroUI>() : nullptr;
  if (!ui) {
    eng::log::error("Hero {}: no portrait template; it fights without its HUD", ExtensionMethods::ToStringCached(id));
    // The hero is registered even without a portrait, so GetHero still finds it.
    HeroLives[id] = &infor;
    return;
  }
  o->setName(std::string("HeroUI_") + ExtensionMethods::ToStringCached(id));
  // Both entries are in place before ui->Setup runs, so a lookup by id made from inside it already
  // finds this hero.
  portraits[id] = ui;
  HeroLives[id] = &infor;
  ui->Setup(data, unit);
  // layoutRow follows child order, so the add slot has to go behind the new portrait before the
  // row is laid out; the other way round, it would keep a place among the portraits.
  if (eng::SceneObject* add = AddHeroUI.get()) add->transform().setAsLastSibling();
  layoutRow(ParentHeroUI.get(), kPortraitStep);
}

// Returns null without a manager, a template or a charge display on the spawned object, so the
// caller must be ready to do without a button.
HeroSkillUI_SkillManager* HeroManager::CreateSkillUI(BaseObject& baseObject) {
  HeroManager* m = Instance();
  if (!m) return nullptr;
  const eng::Template* t = m->SkillUITemplates ? m->SkillUITemplates : eng::world().templates().find(kSkillUITemplate);
  eng::SceneObject* o = spawnUi(t, m->ParentSkillUI.get());
  HeroSkillUI_SkillManager* charges = o ? o->getComponent<HeroSkillUI_SkillManager>() : nullptr;
  if (!charges) return nullptr;
  // Only a unit with a hero set-up has an id to register under. For others the button is still
  // made and returned, but OnChargeRefunded cannot find it. A second button for the same hero
  // replaces the first in the map.
  if (const auto* setup = dynamic_cast<const Setup_Hero*>(baseObject.SetupData.get())) {
    o->setName(std::string("HeroSkillUI_") + ExtensionMethods::ToStringCached(setup->heroID));
    m->HeroSkillUIs[setup->heroID] = charges;
  }
  layoutRow(m->ParentSkillUI.get(), kSkillStep);
  return charges;
}

// A hero with no registered button, or whose button is gone, is passed over. Otherwise the shown
// count goes up by one, for example from 1 to 2, and the button is highlighted.
void HeroManager::OnChargeRefunded(HeroID id) {
  auto it = HeroSkillUIs.find(id);
  HeroSkillUI_SkillManager* charges = it == HeroSkillUIs.end() ? nullptr : it->second.get();
  if (!charges) return;
  charges->count(charges->count() + 1);
  charges->HighLight();
}

// ---------------------------------------------------------------- the battle

HeroManager& HeroManager::Install(eng::World& world, GamePlay_UIControll* hud) {
  // A null HUD still installs the manager: the hooks are set and heroes can spawn, but there is no
  // add-hero slot and no row to lay out.
  return Install(world, hud ? hud->ParentHeroMove.get() : nullptr, hud ? hud->ParentHeroSkill.get() : nullptr);
}

HeroManager& HeroManager::Install(eng::World& world, eng::Transform* heroRow, eng::Transform* skillRow) {
  auto& m = world.createObject("HeroManager").addComponent<HeroManager>();
  InstallOn(world, m, heroRow, skillRow);
  return m;
}

void HeroManager::InstallOn(eng::World& world, HeroManager& m, eng::Transform* heroRow, eng::Transform* skillRow) {
  RegisterTemplates(world);
  m.ParentHeroUI = heroRow;
  m.ParentSkillUI = skillRow;
  if (eng::Transform* row = m.ParentHeroUI.get()) {
    // The empty slot beside the portraits of a deck not yet full; it stands
    // first until the first portrait comes, so the portraits count from 1.
    eng::SceneObject& slot = eng::createUiObject("AddHeroUI", row);
    eng::rectTransformOf(slot).setSizeDelta({120, 148});
    slot.addComponent<eng::Image>().setSprite("hero_ui_add_slot");
    m.AddHeroUI = &slot;
    layoutRow(row, kPortraitStep);
  }
  // This and the hooks below are static, one of each for the whole program, so the latest install
  // wins. A derived manager that needs a different hook must set it after this method returns, or
  // it is overwritten here.
  spawnHero = &SpawnFromRecord;
  UnitHooks::initAddHero = [](HeroID id, Setup_Hero& hero) {
    if (HeroManager* manager = Instance()) manager->InitAddHero(id, hero);
  };
  // The string is expected to be the plain hero name that InitAddHero writes into IDObject; ToEnum
  // turns it back into the key of HeroSkillUIs.
  SkillActiveController::onChargeRefunded = [](const std::string& heroID) {
    if (HeroManager* manager = Instance()) manager->OnChargeRefunded(ExtensionMethods::ToEnum<HeroID>(heroID));
  };
  // Reads everything from the unit passed in and needs no manager. A unit without a hero set-up,
  // or without an active skill, answers false.
  CameraDragObject::heroSkillCanAct = [](BaseObject& hero) {
    const auto* setup = dynamic_cast<const Setup_Hero*>(hero.SetupData.get());
    const SkillActiveController* skill = setup ? setup->skillActive.get() : nullptr;
    return skill && skill->IsCanAction();
  };
}
