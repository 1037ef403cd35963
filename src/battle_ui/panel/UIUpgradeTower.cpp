/*
 * Runs the tower panel of one slot: the build view for an empty slot, the upgrade view for a slot
 * with towers. start() matches the deck's towers to the laid-out buttons; InitBase or InitUpgrade
 * then sets the slot, shows one view and refreshes prices and colours. A build goes from a
 * button's key through OnAddTower, which checks tree, price and gold, spawns the tower and only
 * then takes the gold. Money changes and two static hooks refresh or close the panel from outside.
 */
#include "battle_ui/panel/UIUpgradeTower.h"

#include <algorithm>

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle_ui/hud/SpawnNoti.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/ExtensionMethods.h"
#include "units/UnitHooks.h"
#include "units/towers/BaseTower.h"

namespace tower_panel {

// Before the battle data exists the player counts as having no gold.
int Gold() { return GamePlay_Data::Instance() ? GamePlay_Data::Money() : 0; }

const BuildTowerConfig* Config(const std::string& key) {
  const BuildTowerConfig* config = key.empty() ? nullptr : CollectionManager::Instance().GetConfig(key);
  // An empty key is a normal "nothing here" and stays silent; only a key that was given and not
  // found is logged.
  if (!config && !key.empty()) eng::log::error("Tower panel: no upgrade tree \"{}\"", key);
  return config;
}

// Returns -1 when the tower, its table or the level's data cannot be found, which keeps "no price"
// apart from a price of 0.
int PriceOf(TowerID t, TowerLevel level) {
  auto table = t == TowerID::none ? nullptr : ResourcesData::GetTowerDatabase(t);
  auto data = table ? std::dynamic_pointer_cast<TowerData>(table->GetData(level)) : nullptr;
  return data ? data->price : -1;
}

int BuildPrice(TowerID t) { return PriceOf(t, {1, 0, 0}); }

eng::Color CanPayColor(int gold, int price) {
  // Exactly enough gold counts as enough, as in OnAddTower: at 70 gold a price of 70 is white and
  // a price of 71 is grey.
  return gold < price ? eng::Color{0.5f, 0.5f, 0.5f, 1} : eng::Color::white();
}

// Keeps the deck's order and takes each tower once: a deck of A, none, A, B gives A, B. Towers
// without a table or an upgrade tree are dropped too, so the build buttons get only towers that
// have both.
std::vector<TowerID> DeckTowers() {
  std::vector<TowerID> deck;
  for (TowerID t : GameSetup::towersUsed()) {
    // An empty deck position has no build button.
    if (t == TowerID::none || std::find(deck.begin(), deck.end(), t) != deck.end()) continue;
    const std::string& key = ExtensionMethods::ToStringCached(t);
    if (!ResourcesData::GetTowerDatabase(t)) {
      eng::log::error("Tower panel: the deck's tower \"{}\" has no tower table; left out", key);
      continue;
    }
    if (!CollectionManager::Instance().GetConfig(key)) {
      eng::log::error("Tower panel: the deck's tower \"{}\" has no upgrade tree; left out", key);
      continue;
    }
    deck.push_back(t);
  }
  return deck;
}

}  // namespace tower_panel

using tower_panel::Gold;

// ---------------------------------------------------------------- build button

void UIAddTowerButton::Init(TowerID t) {
  key = ExtensionMethods::ToStringCached(t);
  // The key is stored even when there is no table; the icon then keeps the sprite it had.
  auto table = ResourcesData::GetTowerDatabase(t);
  if (eng::Image* icon = Icon.get(); icon && table) icon->setSprite(table->icon);
}

void UIAddTowerButton::AddTower() {
  if (::UIUpgradeTower* panel = UIUpgradeTower.get()) panel->OnAddTower(key);
}

// ---------------------------------------------------------------- lifecycle

void UIUpgradeTower::awake() {
  instance_ = this;
  // The hooks let battle code close the panel or refresh the sell value without holding a pointer
  // to it. The closing hook asks for the instance at call time, so it does nothing once the panel
  // is gone.
  BuildTowerHooks::closeTowerPanel = [] {
    if (UIUpgradeTower* panel = Instance()) panel->OffShow();
  };
  UnitHooks::updateSellUI = &UIUpgradeTower::UpdateSellUI;
}

void UIUpgradeTower::start() {
  if (GamePlay_Data::Instance()) {
    moneyKey_ = GamePlay_Data::OnMoneyChanged().add([this](int gold) { UpdateUIOnChangeCoin(gold); }, this);
    // Remembers that the key is valid, so onDestroy does not try to remove a listener that was
    // never added.
    moneyHooked_ = true;
  }
  // The HUD's notice spawner serves the panel too: one notice at a time.
  if (!SpawnNotiCoin)
    if (eng::World* world = eng::World::currentOrNull()) SpawnNotiCoin = world->findObjectOfType<SpawnNoti>();
  Bill.clear();
  IconBuyNewTowers.clear();
  const std::vector<TowerID> deck = tower_panel::DeckTowers();
  // With two deck towers and four buttons, buttons 0 and 1 are set up and shown while 2 and 3 are
  // hidden. Bill and IconBuyNewTowers then hold entries for the two used towers alone, which the
  // refresh methods walk.
  for (size_t i = 0; i < UIAdds.size(); ++i) {
    UIAddTowerButton* button = UIAdds[i].get();
    if (!button) continue;
    // Deck positions without a tower leave no gap: the buttons after the
    // last tower stay hidden.
    const bool used = i < deck.size();
    button->gameObject().setActive(used);
    if (!used) continue;
    const TowerID t = deck[i];
    if (i < BillTexts.size()) Bill[t] = BillTexts[i];
    button->Init(t);
    if (i < IconBuyNewUIs.size()) IconBuyNewTowers[t] = IconBuyNewUIs[i];
  }
  // The panel hides itself at the very end, once its setup is done, and waits for InitBase or
  // InitUpgrade.
  gameObject().setActive(false);
}

void UIUpgradeTower::onDestroy() {
  // The battle data may be gone before the panel; its event is then no longer touched.
  if (moneyHooked_ && GamePlay_Data::Instance()) GamePlay_Data::OnMoneyChanged().remove(moneyKey_);
  moneyHooked_ = false;
  // If another panel has taken over as the instance, the hooks are that panel's and must stay.
  if (instance_.get() != this) return;
  instance_.reset();
  BuildTowerHooks::closeTowerPanel = {};
  UnitHooks::updateSellUI = {};
}

// Placing the view late in the frame lets it follow a root that was moved earlier in the same
// frame.
void UIUpgradeTower::lateUpdate() { PlaceUpgradeView(); }

// ---------------------------------------------------------------- views

void UIUpgradeTower::PlaceUpgradeView() {
  UpgradeBuildGroup* group = UpgradeBuild.get();
  if (!group || !group->gameObject().activeSelf()) return;
  eng::RectTransform& root = eng::rectTransformOf(gameObject());
  eng::RectTransform& view = eng::rectTransformOf(group->gameObject());
  eng::Transform* parent = transform().parent();
  if (!parent) return;
  const eng::Vec2 area = eng::rectTransformOf(parent->gameObject()).size();
  const eng::Vec2 at = root.anchoredPosition();
  const eng::Vec2 size = view.size();
  constexpr float kGap = 70;  // half a slot and a little air
  constexpr float kMargin = 8;
  // Beside the slot on the roomier side, so the slot's towers stay in sight.
  const float x = (at.x > 0 ? -1.0f : 1.0f) * (size.x / 2 + kGap);
  // low and high bound how far the view may shift from its slot and still keep the margin. On an
  // area 1080 high, with a view 464 high and the slot at y 400, they are -700 and -100, so the
  // view is moved down by 100. For a slot at y 0 they are -300 and 300 and it stays level.
  const float low = -area.y / 2 + size.y / 2 + kMargin - at.y;
  const float high = area.y / 2 - size.y / 2 - kMargin - at.y;
  // If the view is taller than the area the bounds cross; std::clamp needs low <= high, so that
  // case stays level with the slot.
  const float y = low > high ? 0 : std::clamp(0.0f, low, high);
  if (view.anchoredPosition().x != x || view.anchoredPosition().y != y) view.setAnchoredPosition({x, y});
}

void UIUpgradeTower::ShowMotionGroupBuild(eng::Transform& element) {
  element.setLocalScale({0.6f, 0.6f, 0});
  // On real time: the tutorial opens the panel while the battle is frozen.
  eng::tween::scale(element, eng::Vec3{1, 1, 0}, 0.15f).setEase(eng::Ease::OutBack).setUnscaled();
}

void UIUpgradeTower::InitBase(::BuildTower& slot) {
  // Tells OnAddTower that the next tower is the first on this slot.
  FirstSetup = true;
  gameObject().setActive(true);
  if (eng::SceneObject* view = FirstBuild.get()) {
    view->setActive(true);
    ShowMotionGroupBuild(view->transform());
  }
  if (UpgradeBuildGroup* group = UpgradeBuild.get()) group->gameObject().setActive(false);
  // The slot must be set before the refresh, which reads the sell value from it.
  BuildTower = &slot;
  UpdateUICreate();
  AudioManager::PlaySoundStatic("click_ui");
}

void UIUpgradeTower::InitUpgrade(BaseTower& tower) {
  FirstSetup = false;
  gameObject().setActive(true);
  if (eng::SceneObject* view = FirstBuild.get()) view->setActive(false);
  if (UpgradeBuildGroup* group = UpgradeBuild.get()) {
    group->gameObject().setActive(true);
    // Placed right away and not left to lateUpdate, so the opening motion starts beside the new
    // slot.
    PlaceUpgradeView();
    ShowMotionGroupBuild(group->transform());
  }
  currentBaseTower = &tower;
  // The slot comes from the tower, and UpdateUIUpgrade returns early without one.
  BuildTower = tower.BuildTower;
  UpdateUIUpgrade();
  AudioManager::PlaySoundStatic("click_ui");
}

void UIUpgradeTower::UpdateUICreate() {
  ::BuildTower* slot = BuildTower.get();
  // Price texts are written once, on the first refresh; colours change with the gold and are
  // redone each time.
  if (!FirstLoadCreateBill) SetUpBuildCreate();
  UpdateCanbuyNewTower();
  if (eng::Text* label = SellValue.get(); label && slot) label->setText(std::to_string(slot->GetAllCostSell()));
}

void UIUpgradeTower::UpdateUIUpgrade() {
  ::BuildTower* slot = BuildTower.get();
  if (!slot) return;
  if (UpgradeBuildGroup* group = UpgradeBuild.get()) group->Init(*slot);
  if (!FirstLoadCreateBill) SetUpBuildCreate();
  if (eng::Text* label = SellValue.get()) label->setText(std::to_string(slot->GetAllCostSell()));
}

void UIUpgradeTower::SetUpBuildCreate() {
  // The -1 of a tower without a price is shown as 0; OnAddTower still refuses to build it.
  for (auto& [t, label] : Bill)
    if (eng::Text* text = label.get()) text->setText(std::to_string(std::max(0, tower_panel::BuildPrice(t))));
  FirstLoadCreateBill = true;
}

void UIUpgradeTower::UpdateCanbuyNewTower() {
  const int gold = Gold();
  for (auto& [t, icon] : IconBuyNewTowers)
    if (eng::Image* image = icon.get()) image->color = tower_panel::CanPayColor(gold, tower_panel::BuildPrice(t));
}

void UIUpgradeTower::UpdateUIOnChangeCoin(int) {
  // Both views are refreshed from the current gold, whichever one is showing. Before a slot has
  // been set there is nothing to refresh.
  if (!BuildTower) return;
  UpdateUICreate();
  UpdateUIUpgrade();
}

// Static so that it can serve as the hook set in awake; it changes the label only when both a
// panel and a slot exist.
void UIUpgradeTower::UpdateSellUI() {
  UIUpgradeTower* panel = Instance();
  ::BuildTower* slot = panel ? panel->BuildTower.get() : nullptr;
  if (eng::Text* label = panel ? panel->SellValue.get() : nullptr; label && slot)
    label->setText(std::to_string(slot->GetAllCostSell()));
}

// ---------------------------------------------------------------- building

void UIUpgradeTower::OnAddTower(const std::string& keyOrConfigName) {
  const BuildTowerConfig* config = tower_panel::Config(keyOrConfigName);
  ::BuildTower* slot = BuildTower.get();
  if (!config || !slot) return;
  // The key selects the upgrade tree, and the tree gives the name of the tower to build first.
  const std::string name = config->GetFirstNameBuildTower();
  const int price = tower_panel::BuildPrice(config->TowerID);
  if (price < 0) {
    eng::log::error("Tower panel: \"{}\" has no build price; nothing built", keyOrConfigName);
    return;
  }
  if (Gold() < price) {
    ShowNotiCant_Buy();
    return;
  }
  // An empty slot gets its tower at the slot's spawn pivot; otherwise the new one goes on through
  // OnSpawnedTowerHigher. FirstSetup decides, so it must match the slot's state.
  BaseTower* tower = FirstSetup ? slot->OnSpawnedTower(keyOrConfigName, name, slot->PivotSpawn.get())
                                : slot->OnSpawnedTowerHigher(keyOrConfigName, name);
  if (!tower) {
    // Nothing stands on the slot for the price: the gold stays and the panel
    // stays open for another choice.
    eng::log::error("Tower panel: slot {} built no \"{}\" tower; no gold taken", slot->gameObject().name(), name);
    return;
  }
  // The panel follows its slot (it shows there again when the tutorial keeps it open).
  if (CameraDragObject* touch = CameraDragObject::Instance()) touch->SetUIUpgrade(slot->transform().position());
  currentBaseTower = tower;
  slot->OffPreview();
  // Gold is taken only after the tower stands: 100 gold and a price of 70 leave 30.
  GamePlay_Data::Money(Gold() - price);
  OffShow();
}

void UIUpgradeTower::ClickSell() {
  ::BuildTower* slot = BuildTower.get();
  if (!slot) return;
  // The sell value has to be read before SellAll, while the towers it is summed from are still on
  // the slot.
  GamePlay_Data::Money(Gold() + slot->GetAllCostSell());
  AudioManager::PlaySoundStatic("sell_tower");
  AudioManager::PlaySoundStatic("collect_coin");
  slot->SellAll();
}

void UIUpgradeTower::ShowAddTowerTable() {
  if (::BuildTower* slot = BuildTower.get()) InitBase(*slot);
  // Has to come after InitBase, which sets the flag to true. With it false the build buttons add a
  // tower on top of the stack and not on an empty slot.
  FirstSetup = false;
}

void UIUpgradeTower::ShowNotiCant_Buy() {
  ++coinShortNotices;
  if (SpawnNoti* notice = SpawnNotiCoin.get()) notice->Spawn();
}

void UIUpgradeTower::OffShow() {
  // The preview goes even when isLockUpgrade keeps the panel itself open.
  OffPreview();
  if (!isLockUpgrade) gameObject().setActive(false);
}

// ---------------------------------------------------------------- previews

void UIUpgradeTower::PreviewTower(TowerID t) {
  // The ranges of the tower last worked on are switched off first, so they do not mix with the
  // preview. Its slot may differ from the panel's current one.
  if (BaseTower* current = currentBaseTower.get())
    if (::BuildTower* slot = current->BuildTower.get()) slot->OffAllRange();
  if (::BuildTower* slot = BuildTower.get()) slot->PreviewTower(t, {1, 0, 0}, true);
  AudioManager::PlaySoundStatic("click_ui");
}

void UIUpgradeTower::OffPreview() {
  if (::BuildTower* slot = BuildTower.get()) slot->OffPreview();
}

void UIUpgradeTower::PreviewUpgradeTower(UIUpgradeTowerButton& button) {
  // A button without a tower has nothing to preview, and the empty key is caught here before any
  // lookup.
  const BuildTowerConfig* config = button.Tower.empty() ? nullptr : tower_panel::Config(button.Tower);
  if (!config) return;
  PreviewBranchTower(button.TowerID, config->ConvertLevelUp(button.ConfigName));
}

// Unlike PreviewTower, this passes the level it is given, and false where the first build passes
// true.
void UIUpgradeTower::PreviewBranchTower(TowerID t, TowerLevel level) {
  if (::BuildTower* slot = BuildTower.get()) slot->PreviewTower(t, level, false);
}
