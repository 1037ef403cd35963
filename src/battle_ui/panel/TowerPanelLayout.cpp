/*
 * Builds the tower panel's object tree in code and wires it to the classes that run it. Build
 * makes the root and its UIUpgradeTower first, then buildView and upgradeView hang their nodes
 * below it and store handles to them in the panel, its UpgradeBuildGroup and the stack buttons.
 * Small helpers make the plain pieces: node, image, label, button, price tag and mark. Texts,
 * icons and prices that depend on the battle are left blank here and filled by those classes
 * later.
 */
#include "battle_ui/panel/TowerPanelLayout.h"

#include <string>

#include "battle_ui/panel/UIUpgradeTower.h"
#include "battle_ui/panel/UpgradeBuildGroup.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "units/towers/BaseTower.h"

namespace {

const eng::Color kPriceInk{1, 0.93f, 0.62f, 1};

eng::SceneObject& node(const std::string& name, eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return o;
}

// Pictures ignore the pointer unless hits is set, so decoration lying over a button does not
// swallow its press. A null sprite leaves the image blank for the panel to fill later.
eng::Image& image(const std::string& name, eng::Transform& parent, const char* sprite, eng::Vec2 pos, eng::Vec2 size,
                  bool hits = false) {
  eng::Image& img = node(name, parent, pos, size).addComponent<eng::Image>();
  if (sprite) img.setSprite(sprite);
  img.raycastTarget = hits;
  return img;
}

eng::Text& label(const std::string& name, eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size, float fontSize,
                 eng::Color color = kPriceInk) {
  eng::Text& t = node(name, parent, pos, size).addComponent<eng::Text>();
  t.setFontSize(fontSize);
  t.setAlignment(eng::TextAnchor::MiddleCenter);
  // Wrapping is off so that a long amount stays on one line and does not break inside its tag.
  t.setWrap(false);
  t.color = color;
  t.raycastTarget = false;
  return t;
}

template <class Fn>
eng::Button& button(eng::Image& look, Fn onClick, eng::Object* owner) {
  // The image has to take raycasts for the button to get presses, so this overrides the default
  // from image().
  look.raycastTarget = true;
  eng::Button& b = look.gameObject().addComponent<eng::Button>();
  b.targetGraphic = &look;
  // The owner goes in with the listener, which ties the subscription to that object.
  b.onClick.add(onClick, owner);
  return b;
}

// A price tag: the coin and the amount; the label's parent is the tag.
eng::Text& priceTag(const std::string& name, eng::Transform& parent, eng::Vec2 pos, eng::Vec2 size, float fontSize) {
  eng::Image& tag = image(name, parent, "panel_price_tag", pos, size);
  // The coin is a square as high as the tag less 8, set against the left end. For a tag of 136 by
  // 50 it is 42 wide at x -43, reaching to -22; the label is 82 wide at x 23 and starts at -18, so
  // the two do not overlap.
  image("Coin", tag.transform(), "panel_coin", {-size.x / 2 + size.y / 2, 0}, {size.y - 8, size.y - 8});
  return label("Price", tag.transform(), {size.y / 2 - 2, 1}, {size.x - size.y - 4, size.y}, fontSize);
}

// An on/off mark that only shows (stars, pips): not pressable.
eng::Toggle& mark(const std::string& name, eng::Transform& parent, const char* off, const char* on, eng::Vec2 pos,
                  float size) {
  eng::Image& back = image(name, parent, off, pos, {size, size});
  eng::Image& lit = image("On", back.transform(), on, {0, 0}, {size, size});
  eng::Toggle& t = back.gameObject().addComponent<eng::Toggle>();
  t.targetGraphic = &back;
  t.graphic = &lit;
  // The state is set from code, so a press must not flip it.
  t.interactable = false;
  return t;
}

// A build button shows the tower's preview while it is pressed.
class BuildButtonPress : public eng::Component, public eng::IPointerDownHandler {
 public:
  eng::Handle<UIAddTowerButton> button;
  void onPointerDown(eng::PointerEventData&) override {
    UIAddTowerButton* b = button.get();
    // The button knows its key but not its TowerID, so the press handler finds the tower by
    // looking for the entry in IconBuyNewTowers that holds the same icon. That map is filled in
    // the panel's start().
    UIUpgradeTower* panel = b ? b->UIUpgradeTower.get() : nullptr;
    if (!panel) return;
    for (auto& [t, icon] : panel->IconBuyNewTowers)
      if (icon.get() == b->Icon.get()) panel->PreviewTower(t);
  }
};

void buildView(UIUpgradeTower& panel, eng::Transform& root) {
  eng::SceneObject& view = node("FirstBuild", root, {0, 0}, {440, 440});
  panel.FirstBuild = &view;
  image("Ring", view.transform(), "panel_ring", {0, 0}, {440, 440}, true);
  // Order matters: the index here is the deck position, so the first two towers take the upper
  // places and the next two the lower ones.
  const eng::Vec2 places[TowerPanelLayout::kBuildButtons] = {{-118, 112}, {118, 112}, {-118, -96}, {118, -96}};
  for (int i = 0; i < TowerPanelLayout::kBuildButtons; ++i) {
    eng::Image& plate = image("BuildTower" + std::to_string(i), view.transform(), "panel_build_plate", places[i],
                              {140, 140}, true);
    eng::Image& icon = image("Icon", plate.transform(), nullptr, {0, 4}, {116, 116});
    UIAddTowerButton& add = plate.gameObject().addComponent<UIAddTowerButton>();
    add.Icon = &icon;
    add.UIUpgradeTower = &panel;
    // The press goes through a handle, so it does nothing if the button component is already gone.
    eng::Handle<UIAddTowerButton> h(&add);
    button(plate, [h] { if (auto* b = h.get()) b->AddTower(); }, &add);
    plate.gameObject().addComponent<BuildButtonPress>().button = &add;
    // These three lists run in parallel. The panel's start() pairs them by index, so each pass
    // must add exactly one entry to each of them.
    panel.UIAdds.emplace_back(&add);
    panel.IconBuyNewUIs.emplace_back(&icon);
    panel.BillTexts.emplace_back(&priceTag("Bill", plate.transform(), {0, -80}, {136, 50}, 34));
  }
}

// One branch of a chooser: frame, picture (the press), lock, pips and price.
struct Branch {
  eng::Image* picture;
  eng::Button* press;
  eng::SceneObject* lock;
  eng::SceneObject* done;
  eng::SceneObject* border;
  eng::SceneObject* marker;
  eng::Text* price;
  std::vector<eng::Handle<eng::Toggle>> pips;
};

// Makes one side of a chooser and returns plain pointers to its parts. They serve just long enough
// for stackButton to copy them into the chooser's fields.
Branch branch(const char* name, eng::Transform& parent, eng::Vec2 pos, UpgradeType& chooser, bool isA) {
  Branch b{};
  eng::SceneObject& root = node(name, parent, pos, {110, 150});
  b.border = &image("Border", root.transform(), "panel_branch_frame", {0, 18}, {108, 108}).gameObject();
  b.marker = &image("Picked", root.transform(), "panel_branch_picked", {0, 18}, {120, 120}).gameObject();
  b.picture = &image("Type", root.transform(), nullptr, {0, 18}, {92, 92});
  // One lambda serves both sides, with isA choosing between them. The chooser, its button and the
  // confirm part are looked up at press time, and each step is skipped if its object is absent.
  eng::Handle<UpgradeType> h(&chooser);
  b.press = &button(*b.picture,
                    [h, isA] {
                      UpgradeType* c = h.get();
                      if (!c) return;
                      // The marker is moved before the click is passed on. Index 0 is branch A and
                      // 1 is branch B, the order in which stackButton fills BoneBnts.
                      if (UIUpgradeTowerButton* owner = c->UIUpTowerBnt.get())
                        if (ControllConfirm* confirm = owner->ControllConfirmBranch.get()) confirm->Selected(isA ? 0 : 1);
                      if (isA) c->ClickA();
                      else c->ClickB();
                    },
                    &chooser);
  b.lock = &image("Lock", root.transform(), "panel_lock", {30, 44}, {52, 52}).gameObject();
  b.done = &image("Done", root.transform(), "panel_branch_done", {0, 18}, {92, 92}).gameObject();
  // The done mark starts hidden, while the frame, marker and lock keep the state they were created
  // with until the panel's logic sets them.
  b.done->setActive(false);
  // Three pips are centred on the picture, at x -32, 0 and 32.
  for (int j = 0; j < TowerPanelLayout::kPips; ++j)
    b.pips.emplace_back(&mark("Pip" + std::to_string(j), root.transform(), "panel_pip_off", "panel_pip_on",
                              {-32.0f + 32.0f * static_cast<float>(j), -32}, 30));
  b.price = &priceTag("Price", root.transform(), {0, -64}, {132, 46}, 34);
  return b;
}

// Builds one row of the stack: lock, add button, tower picture with stars, price tag and branch
// chooser. Lock, add button and tower share the place at x -170, as they are different states of
// the same position.
UIUpgradeTowerButton& stackButton(int i, eng::Transform& parent, eng::Vec2 pos) {
  eng::SceneObject& row = node("TowerButton" + std::to_string(i), parent, pos, {500, 170});
  UIUpgradeTowerButton& tb = row.addComponent<UIUpgradeTowerButton>();
  eng::Handle<UIUpgradeTowerButton> h(&tb);
  tb.Border = &image("Border", row.transform(), "panel_row", {0, 0}, {500, 170}).gameObject();
  tb.Lock = &image("Lock", row.transform(), "panel_lock", {-170, 0}, {84, 84}).gameObject();
  eng::Image& add = image("Bg_AddTower", row.transform(), "panel_add", {-170, 0}, {120, 120});
  button(add, [h] { if (auto* b = h.get()) b->ClickAdd(); }, &tb);
  tb.Bg_AddTower = &add.gameObject();

  eng::SceneObject& bgTower = node("BgTower", row.transform(), {-170, 10}, {130, 150});
  tb.BgTower = &bgTower;
  image("Plate", bgTower.transform(), "panel_build_plate", {0, 8}, {124, 124});
  eng::Image& icon = image("IconTower", bgTower.transform(), nullptr, {0, 10}, {108, 108});
  button(icon, [h] { if (auto* b = h.get()) b->ClickUpgrade(); }, &tb);
  tb.IconTower = &icon;
  // Three stars stand at x -44, 0 and 44. They are added from left to right, so the index in
  // levelUp follows the order on screen.
  for (int j = 0; j < TowerPanelLayout::kStars; ++j)
    tb.levelUp.emplace_back(&mark("Star" + std::to_string(j), bgTower.transform(), "panel_star_off", "panel_star_on",
                                  {-44.0f + 44.0f * static_cast<float>(j), -64}, 46));

  eng::Text& price = priceTag("BgBill", row.transform(), {-10, 0}, {160, 58}, 38);
  tb.Text_Price = &price;
  // The tag is the label's parent, so hiding BgBill takes the coin and the amount away together.
  tb.BgBill = &price.transform().parent()->gameObject();

  eng::Image& choice = image("Bg_ChoiceBranch", row.transform(), "panel_branch_back", {95, 0}, {290, 164}, true);
  tb.Bg_ChoiceBranch = &choice.gameObject();
  eng::SceneObject& upgrade = node("Upgrade", choice.transform(), {0, 0}, {290, 164});
  tb.Upgrade = &upgrade;
  UpgradeType& chooser = upgrade.addComponent<UpgradeType>();
  // The link back to the row is what lets a branch press reach ControllConfirmBranch.
  chooser.UIUpTowerBnt = &tb;
  tb.upgradeType = &chooser;
  ControllConfirm& confirm = upgrade.addComponent<ControllConfirm>();
  tb.ControllConfirmBranch = &confirm;
  // Each branch is 110 wide, so at x -70 and 70 they cover -125 to -15 and 15 to 125. That leaves
  // a gap of 30 and fits inside the 290 wide background.
  Branch a = branch("BranchA", upgrade.transform(), {-70, 4}, chooser, true);
  Branch b = branch("BranchB", upgrade.transform(), {70, 4}, chooser, false);
  chooser.typeA = a.picture;
  chooser.typeB = b.picture;
  chooser.bntA = a.press;
  chooser.bntB = b.press;
  chooser.lockA = a.lock;
  chooser.lockB = b.lock;
  chooser.DoneA = a.done;
  chooser.DoneB = b.done;
  chooser.BorderA = a.border;
  chooser.BorderB = b.border;
  chooser.UI_A = a.price;
  chooser.UI_B = b.price;
  // Index 0 is branch A and index 1 is branch B, here and in BoneBnts below. The branch press
  // relies on the same numbering, so the two sides have to be swapped everywhere or nowhere.
  chooser.levels[0] = a.pips;
  chooser.levels[1] = b.pips;
  confirm.BoneBnts = {a.marker, b.marker};
  return tb;
}

void upgradeView(UIUpgradeTower& panel, eng::Transform& root) {
  // Laid out at full size and drawn smaller, beside its slot (the panel
  // moves it there every frame).
  eng::SceneObject& view = node("UpgradeBuild", root, {0, 0}, TowerPanelLayout::kUpgradeViewSize);
  eng::SceneObject& content = node("Content", view.transform(), {0, 0}, {680, 580});
  // The scale sits on this inner node and not on the view, because the opening motion tweens the
  // view's own scale to 1 and would wipe it out. The view itself has the reduced size, 544 by 464,
  // which PlaceUpgradeView uses to keep it inside the canvas.
  content.transform().setLocalScale({TowerPanelLayout::kUpgradeViewScale, TowerPanelLayout::kUpgradeViewScale, 1});
  image("Back", content.transform(), "panel_back", {0, 0}, {680, 580}, true);
  UpgradeBuildGroup& group = view.addComponent<UpgradeBuildGroup>();
  panel.UpgradeBuild = &group;
  // The bottom tower of the stack on the bottom row.
  for (int i = 0; i < TowerPanelLayout::kStackButtons; ++i) {
    // Rows lie at y -182, 0 and 182. A row is 170 high, which leaves 12 between neighbours.
    UIUpgradeTowerButton& tb = stackButton(i, content.transform(), {-80, -182.0f + 182.0f * static_cast<float>(i)});
    tb.upgradeBuildGroup = &group;
    group.TowerButtons.emplace_back(&tb);
  }
  eng::Handle<UIUpgradeTower> p(&panel);
  eng::Image& sell = image("Sell", content.transform(), "panel_sell", {250, -150}, {124, 124});
  button(sell, [p] { if (auto* x = p.get()) x->ClickSell(); }, &panel);
  eng::Text& caption = label("Text", sell.transform(), {0, 82}, {160, 40}, 30, eng::Color::white());
  caption.gameObject().addComponent<LanguageText>().key = "tower_sell";
  // Sets the caption at once, now that the key is known.
  caption.gameObject().getComponent<LanguageText>()->SetTextLanguage();
  panel.SellValue = &priceTag("SellValue", sell.transform(), {0, -88}, {150, 52}, 34);

  eng::Image& soldier = image("ButtonControlSoldier", content.transform(), "panel_soldier", {250, 170}, {116, 116});
  eng::Handle<UpgradeBuildGroup> g(&group);
  button(soldier, [g] { if (auto* x = g.get()) x->OnSelectArmy(); }, &group);
  group.ButtonControlSoldier = &soldier.gameObject();
  // The soldier button starts hidden; the group holds it in ButtonControlSoldier and can show it
  // from there.
  soldier.gameObject().setActive(false);
  // The view stays off until InitUpgrade, and PlaceUpgradeView skips it while it is off.
  view.setActive(false);
}

}  // namespace

UIUpgradeTower& TowerPanelLayout::Build(eng::World&, eng::Transform& canvas) {
  // The panel's own rectangle is the build ring's, centred on the slot.
  eng::SceneObject& root = node("UIUpgradeTower", canvas, {0, 0}, {440, 440});
  // The component comes before the two views because both write their handles into it.
  UIUpgradeTower& panel = root.addComponent<UIUpgradeTower>();
  buildView(panel, root.transform());
  upgradeView(panel, root.transform());
  return panel;
}
