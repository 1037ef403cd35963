/*
 * Drives the upgrade view of the tower panel, from the slot's stack down to a purchase. The group
 * walks its buttons and gives each one a tower, the add role or a lock; a button whose next level
 * lies past the normal ones opens its branch chooser. A chooser click checks the gold and hands
 * the choice back to its button, while normal upgrades are checked in the button itself. Both ways
 * then ask the slot to replace the tower and take gold only once a new tower exists. The button's
 * ConfigName says which level it stands at, and prices, stars and previews are worked out from it.
 */
#include "battle_ui/panel/UpgradeBuildGroup.h"

#include "battle/BuildTower.h"
#include "battle/CollectionManager.h"
#include "battle/GamePlay_Data.h"
#include "battle_ui/input/CameraDragObject.h"
#include "battle_ui/panel/UIUpgradeTower.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "foundation/ui/UiParts.h"
#include "units/towers/BaseTower.h"
#include "units/towers/SpawnArmy.h"

using tower_panel::Gold;

namespace {

using ui_parts::show;

std::string iconOf(const BuildTowerConfig* config, const std::string& name) {
  const DataBuildTower* d = config ? config->GetDataConfig(name) : nullptr;
  return d ? d->Icon : std::string();
}

// Null for the "no tower" id, a missing table, a missing level or an entry of another type. The
// chooser shows null as a blank price and refuses the click.
std::shared_ptr<TowerData> tableEntry(TowerID t, TowerLevel level) {
  auto table = t == TowerID::none ? nullptr : ResourcesData::GetTowerDatabase(t);
  return table ? std::dynamic_pointer_cast<TowerData>(table->GetData(level)) : nullptr;
}

UIUpgradeTower* panel() { return UIUpgradeTower::Instance(); }

void coinShort() {
  if (UIUpgradeTower* p = panel()) p->ShowNotiCant_Buy();
}

}  // namespace

// ---------------------------------------------------------------- confirm markers

void ControllConfirm::onEnable() {
  for (auto& b : BoneBnts) show(b, false);
}

void ControllConfirm::Selected(int i) {
  // A finished row ignores picks and leaves its markers as they are.
  if (Done) return;
  // An index outside the row, such as -1, hides all markers.
  for (size_t j = 0; j < BoneBnts.size(); ++j) show(BoneBnts[j], static_cast<int>(j) == i);
}

// ---------------------------------------------------------------- branch chooser

void UpgradeType::showTag(eng::Text* label, bool shown) {
  if (!label) return;
  // The tag is the label's parent, so background and number vanish together; a label without a
  // parent is switched itself.
  eng::Transform* tag = label->transform().parent();
  (tag ? tag->gameObject() : label->gameObject()).setActive(shown);
}

// Stops presses at the graphic and leaves `interactable` alone, so a finished branch does not take
// on the disabled look. The button's target graphic is preferred, then a graphic on its own
// object.
void UpgradeType::takeRaycasts(eng::Button* b, bool on) {
  if (!b) return;
  if (eng::Graphic* g = b->targetGraphic.get()) g->raycastTarget = on;
  else if (auto* g2 = b->gameObject().getComponent<eng::Graphic>()) g2->raycastTarget = on;
}

void UpgradeType::Init(const std::string& tower, const std::string& A, const std::string& cfgA,
                       const std::string& B, const std::string& cfgB) {
  // Sends later clicks to SelectedType, which takes a first branch level, instead of
  // BuyBranchTower.
  isUpgrade = false;
  if (eng::Image* i = typeA.get()) i->setSprite(A);
  if (eng::Image* i = typeB.get()) i->setSprite(B);
  configA = cfgA;
  configB = cfgB;
  const BuildTowerConfig* config = tower_panel::Config(tower);
  // Without an upgrade tree the id is none, both entries become null and neither branch can be
  // bought.
  towerID_ = config ? config->TowerID : TowerID::none;
  dataA = tableEntry(towerID_, {4, 1, 0});
  dataB = tableEntry(towerID_, {4, 0, 1});
  UpdateCanBuyUI();
  show(lockA, false);
  show(lockB, false);
  show(DoneA, false);
  show(DoneB, false);
  for (eng::Button* b : {bntA.get(), bntB.get()}) {
    takeRaycasts(b, true);
    if (b) b->interactable = true;
  }
  showTag(UI_A.get(), true);
  showTag(UI_B.get(), true);
  show(BorderA, true);
  show(BorderB, true);
  // Level 0 shows the pips but leaves them all off, unlike -1, which hides them.
  SetLevel(0, true);
  SetLevel(0, false);
}

void UpgradeType::InitUpgrade(const std::string& tower, const std::string& configName, TowerLevel level,
                              bool isDone) {
  // Expects a level on a branch: (4, 2, 0) means A, (4, 0, 2) means B. A level with neither set
  // would be treated as B, which is why showBranch sends that case to Init.
  const bool onA = level.y != 0;
  isUpgrade = onA || level.z > 0;
  const BuildTowerConfig* config = tower_panel::Config(tower);
  towerID_ = config ? config->TowerID : TowerID::none;
  const TowerLevel next = config ? config->ConvertLevelUp(configName) : level;
  // Past a branch's third level there is nothing to buy: the entry of the
  // level itself stands in.
  const TowerLevel shown = next.y > 3 || next.z > 3 ? level : next;
  // Both sides may share one entry because the locked side has its tag hidden and its button
  // disabled. For example, a next level of (4, 4, 0) is past the end, so the entry of `level` is
  // used.
  dataA = dataB = tableEntry(towerID_, shown);
  // The picture belongs to `level` itself, while the price above is normally that of the level
  // after `configName`.
  const DataBuildTower* levelData = config ? config->GetDataConfig(level) : nullptr;
  const std::string icon = levelData ? levelData->Icon : std::string();
  if (onA) {
    configA = configName;
    SetLevel(level.y, true);
    SetLevel(-1, false);
    if (eng::Image* i = typeA.get()) i->setSprite(icon);
  } else {
    configB = configName;
    SetLevel(level.z, false);
    SetLevel(-1, true);
    if (eng::Image* i = typeB.get()) i->setSprite(icon);
  }
  show(lockA, !onA);
  show(lockB, onA);
  if (eng::Button* b = bntA.get()) b->interactable = onA;
  if (eng::Button* b = bntB.get()) b->interactable = !onA;
  takeRaycasts(bntA.get(), !isDone);
  takeRaycasts(bntB.get(), !isDone);
  show(DoneA, false);
  show(DoneB, false);
  showTag(UI_A.get(), onA && !isDone);
  showTag(UI_B.get(), !onA && !isDone);
  show(BorderA, onA);
  show(BorderB, !onA);
  UpdateCanBuyUI();
}

void UpgradeType::UpdateCanBuyUI() {
  const int gold = Gold();
  auto write = [gold](eng::Text* label, eng::Image* icon, const std::shared_ptr<TowerData>& data) {
    if (label) label->setText(data ? std::to_string(data->price) : std::string());
    // A side without an entry is greyed like one that is too expensive.
    if (icon) icon->color = data ? tower_panel::CanPayColor(gold, data->price) : eng::Color{0.5f, 0.5f, 0.5f, 1};
  };
  write(UI_A.get(), typeA.get(), dataA);
  write(UI_B.get(), typeB.get(), dataB);
}

void UpgradeType::SetLevel(int level, bool isA) {
  auto it = levels.find(isA ? 0 : 1);
  if (it == levels.end()) return;
  for (size_t j = 0; j < it->second.size(); ++j) {
    eng::Toggle* pip = it->second[j].get();
    if (!pip) continue;
    pip->gameObject().setActive(level >= 0);
    // With level 2 and three pips, j = 0 and 1 pass (2 >= 1, 2 >= 2) and j = 2 fails (2 >= 3).
    // Setting without notify keeps toggle listeners from taking this for a press.
    if (level >= 0) pip->setIsOnWithoutNotify(level >= static_cast<int>(j) + 1);
  }
}

void UpgradeType::click(bool isA) {
  const std::shared_ptr<TowerData>& data = isA ? dataA : dataB;
  UIUpgradeTowerButton* owner = UIUpTowerBnt.get();
  if (!owner) return;
  // The only gold check on the branch path: neither BuyBranchTower nor SelectedType compares gold
  // with price. Gold equal to the price is enough.
  if (!data || Gold() < data->price) {
    coinShort();
    return;
  }
  if (isUpgrade) owner->BuyBranchTower(*data);
  else owner->SelectedType(isA ? configA : configB);
}

void UpgradeType::ClickA() { click(true); }
void UpgradeType::ClickB() { click(false); }

// ---------------------------------------------------------------- tower button

void UIUpgradeTowerButton::awake() {
  if (!upgradeBuildGroup) upgradeBuildGroup = gameObject().getComponentInParent<UpgradeBuildGroup>(true);
}

const BuildTowerConfig* UIUpgradeTowerButton::config() const {
  // Add and locked buttons have an empty key; asking for its tree would only log an error.
  return Tower.empty() ? nullptr : tower_panel::Config(Tower);
}

::BuildTower* UIUpgradeTowerButton::slot() const {
  // The group's slot comes first because an add button has no tower through which to reach one.
  if (UpgradeBuildGroup* group = upgradeBuildGroup.get())
    if (::BuildTower* s = group->BuildTower.get()) return s;
  BaseTower* t = _BaseTower.get();
  return t ? t->BuildTower.get() : nullptr;
}

int UIUpgradeTowerButton::stackIndex() const {
  BaseTower* t = _BaseTower.get();
  return t ? t->Index : -1;
}

// Sets one of three states: locked, add (empty `configName`) or built. The fields are stored first
// because config(), CheckStar and CheckPrive read them. Buttons are reused, so each state must
// also hide what the others show.
void UIUpgradeTowerButton::Init(bool isLock, const std::string& tower, const std::string& configName, BaseTower* b) {
  _BaseTower = b;
  Tower = tower;
  ConfigName = configName;
  // The id comes from the tower's setup, then from the upgrade tree, then from the tower. Without
  // a tower the previous id stays, so TowerID means something only on a built button.
  if (b) {
    Setup_Tower* setup = b->SetupTower();
    const BuildTowerConfig* c = config();
    TowerID = setup && setup->TowerID != ::TowerID::none ? setup->TowerID : c ? c->TowerID : b->ID;
  }
  if (isLock) {
    IsLock = true;
    IsAdd = false;
    show(Lock, true);
    show(Bg_AddTower, false);
    OffStar();
    show(BgTower, false);
    show(Bg_ChoiceBranch, false);
    show(BgBill, false);
    show(Border, true);
    return;
  }
  if (configName.empty()) {
    IsLock = false;
    IsAdd = true;
    show(Lock, false);
    OffStar();
    show(Bg_AddTower, true);
    show(BgTower, false);
    show(Bg_ChoiceBranch, false);
    show(BgBill, false);
    show(Border, false);
    return;
  }
  IsLock = false;
  IsAdd = false;
  show(Lock, false);
  show(Bg_AddTower, false);
  show(BgTower, true);
  const BuildTowerConfig* c = config();
  // Without a tree, (1, 0, 0) stands in, which leads to the normal-level path and keeps the
  // chooser closed.
  const TowerLevel next = c ? c->ConvertLevelUp(ConfigName) : TowerLevel{1, 0, 0};
  // True at the last normal level, whose next is the branch choice (4, 0, 0), and on a branch. The
  // main icon stays that of the last normal tower; the chooser shows the branch's own picture.
  if (next.x > 3) {
    if (eng::Image* icon = IconTower.get()) icon->setSprite(iconOf(c, c->GetLastNormalBuildTower()));
    CheckStar(3);
    show(Bg_ChoiceBranch, true);
    show(BgBill, false);
    ClickShowBranch();
  } else {
    if (eng::Image* icon = IconTower.get()) icon->setSprite(iconOf(c, ConfigName));
    CheckStar(-1);
    CheckPrive(c);
    show(Bg_ChoiceBranch, false);
    show(Upgrade, false);
  }
  show(Border, true);
}

// -1 lights the stars from the tower's level; any other value lights them all. With GetLevel
// returning 1, stars 0 and 1 are on and star 2 is off. When the tree reports no upgrade, the stars
// stay as they were.
void UIUpgradeTowerButton::CheckStar(int force) {
  if (force == -1) {
    const BuildTowerConfig* c = config();
    bool maxNormal = false;
    std::vector<std::string> names;
    if (!c || !c->CanUpgrade(ConfigName, 0, maxNormal, names)) return;
    const int level = c->GetLevel(ConfigName);
    for (size_t j = 0; j < levelUp.size(); ++j)
      if (eng::Toggle* star = levelUp[j].get()) {
        star->gameObject().setActive(true);
        star->setIsOnWithoutNotify(level >= static_cast<int>(j));
      }
    return;
  }
  for (auto& h : levelUp)
    if (eng::Toggle* star = h.get()) {
      star->gameObject().setActive(true);
      star->setIsOnWithoutNotify(true);
    }
}

void UIUpgradeTowerButton::OffStar() {
  for (auto& h : levelUp)
    if (eng::Toggle* star = h.get()) star->gameObject().setActive(false);
}

void UIUpgradeTowerButton::CheckPrive(const BuildTowerConfig* c) {
  if (!c) return;
  const TowerLevel next = c->ConvertLevelUp(ConfigName);
  // The branch choice, (4, 0, 0), has no price of its own either: the
  // chooser shows the branches' prices.
  if (next.x >= 4) {
    // Clears a grey left over from an earlier price check, since no price is shown here.
    if (eng::Image* icon = IconTower.get()) icon->color = eng::Color::white();
    show(BgBill, false);
    return;
  }
  show(BgBill, true);
  const int price = tower_panel::PriceOf(TowerID, next);
  // PriceOf gives -1 for a level missing from the table, shown as a blank label.
  if (eng::Text* label = Text_Price.get()) label->setText(price < 0 ? std::string() : std::to_string(price));
  if (eng::Image* icon = IconTower.get()) icon->color = tower_panel::CanPayColor(Gold(), price);
}

// Does not check the gold: callers must have done so.
bool UIUpgradeTowerButton::buyTower(const std::string& key, int price) {
  ::BuildTower* s = slot();
  BaseTower* made = s ? s->ChangeOrUpgrade(stackIndex(), Tower, key) : nullptr;
  if (!made) {
    // The old tower still stands: nothing is paid.
    eng::log::error("Tower panel: no \"{}\" tower came in place of \"{}\"; no gold taken", key, ConfigName);
    return false;
  }
  // Name and tower are updated before the gold, because a gold change refreshes the panel's views
  // and they should find the new level.
  ConfigName = key;
  _BaseTower = made;
  if (eng::Image* icon = IconTower.get()) icon->setSprite(iconOf(config(), key));
  // Money takes the new total, not the difference: 250 gold and a price of 80 leave 170.
  GamePlay_Data::Money(Gold() - price);
  return true;
}

void UIUpgradeTowerButton::BuyBranchTower(const TowerData& data) {
  if (UpgradeBuildGroup* group = upgradeBuildGroup.get()) group->RefeshUpgrade();
  const BuildTowerConfig* c = config();
  bool maxNormal = false;
  std::vector<std::string> names;
  // The price is passed by value, so the purchase does not depend on `data`, which belongs to the
  // chooser and may be replaced when the gold change refreshes it.
  if (c && c->CanUpgrade(ConfigName, 0, maxNormal, names) && !names.empty()) buyTower(names.front(), data.price);
  else coinShort();
  if (UIUpgradeTower* p = panel()) p->OffPreview();
}

void UIUpgradeTowerButton::SelectedType(const std::string& type) {
  if (UpgradeBuildGroup* group = upgradeBuildGroup.get()) group->RefeshUpgrade();
  const BuildTowerConfig* c = config();
  ::BuildTower* s = slot();
  if (!c || !s) return;
  const int price = tower_panel::PriceOf(c->TowerID, c->ConvertLevel(type));
  // Must come before the slot is touched: paying -1 would add a gold.
  if (price < 0) {
    eng::log::error("Tower panel: branch level \"{}\" of \"{}\" has no price; not taken", type, Tower);
    return;
  }
  BaseTower* made = s->ChangeOrUpgrade(stackIndex(), Tower, type);
  if (!made) {
    eng::log::error("Tower panel: no \"{}\" tower came in place of \"{}\"; no gold taken", type, ConfigName);
    return;
  }
  ConfigName = type;
  _BaseTower = made;
  if (eng::Image* icon = IconTower.get()) icon->setSprite(iconOf(c, type));
  GamePlay_Data::Money(Gold() - price);
  CheckPrive(config());
}

void UIUpgradeTowerButton::ClickUpgrade() {
  if (IsLock || IsAdd) return;
  if (UpgradeBuildGroup* group = upgradeBuildGroup.get()) group->RefeshUpgrade();
  const BuildTowerConfig* c = config();
  if (!c) return;
  // Taken before any purchase, since buyTower moves ConfigName on and the price must be that of
  // the level being bought.
  const TowerLevel next = c->ConvertLevelUp(ConfigName);
  bool maxNormal = false;
  std::vector<std::string> names;
  if (c->CanUpgrade(ConfigName, 0, maxNormal, names) && !names.empty()) {
    // Past the normal levels this button buys nothing; it only opens the chooser, where the
    // purchase is made.
    if (maxNormal) {
      show(BgBill, false);
      show(Bg_ChoiceBranch, true);
      // One name: a taken branch's next level. The chooser stands at the
      // tower's own level so that it asks the next level's price.
      if (names.size() >= 2) {
        if (UpgradeType* chooser = upgradeType.get()) chooser->Init(Tower, c->TypeA, names[0], c->TypeB, names[1]);
        show(Upgrade, true);
      } else {
        ClickShowBranch();
      }
    } else {
      const int price = tower_panel::PriceOf(TowerID, next);
      if (price < 0) eng::log::error("Tower panel: level {} of \"{}\" has no price", next.ToKey(), Tower);
      else if (Gold() < price) coinShort();
      else buyTower(names.front(), price);
    }
  }
  // After a purchase ConfigName names the new level, so the bill moves on to the one after it.
  CheckPrive(config());
  if (UIUpgradeTower* p = panel()) p->OffPreview();
}

void UIUpgradeTowerButton::showBranch(bool fromNext) {
  const BuildTowerConfig* c = config();
  if (!c) return;
  const TowerLevel cur = c->ConvertLevel(ConfigName);
  // Third branch level reached: (4, 3, 0) gives 3 > 2. The chooser then stays at the current level
  // even when the next one was asked for.
  const bool done = cur.y > 2 || cur.z > 2;
  if (ControllConfirm* confirm = ControllConfirmBranch.get()) confirm->Done = done;
  const TowerLevel at = fromNext && !done ? c->ConvertLevelUp(ConfigName) : cur;
  if (UpgradeType* chooser = upgradeType.get()) {
    if (at.y != 0 || at.z != 0) {
      chooser->InitUpgrade(Tower, ConfigName, at, done);
    } else {
      // Needs at least two names, A's first level and then B's.
      const auto first = c->GetFirstBranchBuildTower();
      chooser->Init(Tower, c->TypeA, first[0], c->TypeB, first[1]);
    }
  }
  show(Upgrade, true);
}

void UIUpgradeTowerButton::ClickShowBranch() { showBranch(false); }
void UIUpgradeTowerButton::ClickShowUpBranch() { showBranch(true); }

void UIUpgradeTowerButton::ClickAdd() {
  if (!IsAdd || IsLock) return;
  UIUpgradeTower* p = panel();
  ::BuildTower* s = slot();
  if (!p || !s) return;
  p->InitBase(*s);
  // Set after InitBase so that it has the last word: the next build goes on top of the stack, not
  // at the slot's base.
  p->FirstSetup = false;
  s->OffPreview();
}

void UIUpgradeTowerButton::Preview() {
  const BuildTowerConfig* c = config();
  if (UIUpgradeTower* p = panel(); p && c) p->PreviewBranchTower(TowerID, c->ConvertLevelUp(ConfigName));
}

void UIUpgradeTowerButton::PreviewBranchA() {
  // The same first level of A that the chooser prices in UpgradeType::Init; branch B mirrors it
  // with (4, 0, 1).
  if (UIUpgradeTower* p = panel()) p->PreviewBranchTower(TowerID, {4, 1, 0});
}

void UIUpgradeTowerButton::PreviewBranchB() {
  if (UIUpgradeTower* p = panel()) p->PreviewBranchTower(TowerID, {4, 0, 1});
}

// ---------------------------------------------------------------- group

void UpgradeBuildGroup::RefeshUpgrade() {
  show(ButtonControlSoldier, false);
  for (auto& o : TienHoaUI) show(o, false);
}

void UpgradeBuildGroup::Init(::BuildTower& slot) {
  BuildTower = &slot;
  // Must run before the loop, which shows the soldier button again if a barracks is found.
  RefeshUpgrade();
  const size_t stacked = slot.Towers.size();
  for (size_t i = 0; i < TowerButtons.size(); ++i) {
    UIUpgradeTowerButton* button = TowerButtons[i].get();
    if (!button) continue;
    // With two towers and four buttons, 0 and 1 show towers, 2 is the add button and 3 is locked.
    // An empty handle inside the stack also gives a locked button, and a stack as long as the row
    // leaves no add button.
    BaseTower* tower = i < stacked ? slot.Towers[i].get() : nullptr;
    if (tower) {
      button->Init(false, tower->Key, tower->ConfigName, tower);
      // Read only after the button's Init, which sets the id.
      if (button->TowerID == TowerID::trooper) show(ButtonControlSoldier, true);
    } else if (i == stacked) {
      button->Init(false, "", "", nullptr);
    } else {
      button->Init(true, "", "", nullptr);
    }
  }
}

void UpgradeBuildGroup::OnSelectArmy() {
  ::BuildTower* slot = BuildTower.get();
  if (!slot) return;
  for (auto& h : slot->armies) {
    SpawnArmy* army = h.get();
    if (!army) continue;
    for (auto& s : army->units) {
      ArmyObject* soldier = s.get();
      BaseObject* unit = soldier ? soldier->BaseObject.get() : nullptr;
      if (!unit) continue;
      if (CameraDragObject* touch = CameraDragObject::Instance()) touch->SelectedArmy(unit);
      // One soldier is enough: the first live unit found is selected and the search ends.
      return;
    }
  }
}
