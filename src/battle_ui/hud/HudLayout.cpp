/*
 * Builds the battle HUD in code and hands its pieces to GamePlay_UIControll. Build registers the
 * templates, lays the nodes out under one full-screen root and stores each piece the controller
 * needs in its fields. Siblings draw in the order they are made, so the order of the blocks is
 * also the order of the layers. BuildPickups comes after Build: it takes the finished HUD and
 * finds the icons that pickups fly to by their node names. Small helpers at the top make the
 * nodes, images, labels and buttons.
 */
#include "battle_ui/hud/HudLayout.h"

#include <string>

#include "battle/BattleScene.h"
#include "battle/GameMotionItem.h"
#include "battle/ItemGameMove.h"
#include "battle_ui/GamePlay_UIControll.h"
#include "battle_ui/hud/EnemyInfor.h"
#include "battle_ui/hud/HudWidgets.h"
#include "battle_ui/hud/SpawnNoti.h"
#include "battle_ui/hud/TailentLoad.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"

namespace {

constexpr int kPickupOrder = 30000;  // over every unit of the map
const eng::Color kTextLight{1, 0.97f, 0.88f, 1};

// Pins a node to a single point of its parent: both anchors are the same, so `size` is the node's
// real size and `pos` the way from the anchor to the pivot. Anchor and pivot {0, 1} with position
// {24, -20} put the top left corner 24 right of and 20 below the parent's own.
eng::RectTransform& place(eng::SceneObject& o, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                          eng::Vec2 pivot = {0.5f, 0.5f}) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors(anchor, anchor);
  rt.setPivot(pivot);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return rt;
}

eng::SceneObject& node(const char* name, eng::Transform& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                       eng::Vec2 pivot = {0.5f, 0.5f}) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  place(o, anchor, pos, size, pivot);
  return o;
}

// Pictures ignore presses unless `hits` is set, so that decoration never takes a press meant for
// what lies under it.
eng::Image& image(const char* name, eng::Transform& parent, const char* sprite, eng::Vec2 anchor, eng::Vec2 pos,
                  eng::Vec2 size, bool hits = false) {
  eng::SceneObject& o = node(name, parent, anchor, pos, size);
  eng::Image& img = o.addComponent<eng::Image>();
  img.setSprite(sprite);
  img.raycastTarget = hits;
  return img;
}

eng::Text& label(const char* name, eng::Transform& parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 float fontSize, eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
  eng::SceneObject& o = node(name, parent, anchor, pos, size);
  eng::Text& t = o.addComponent<eng::Text>();
  t.setFontSize(fontSize);
  t.setAlignment(align);
  t.color = kTextLight;
  // A label usually lies on a button or plate; taking presses itself, it would keep them from the
  // button below.
  t.raycastTarget = false;
  return t;
}

template <class Fn>
eng::Button& button(eng::Image& look, Fn onClick, eng::Object* owner) {
  // image() turns presses off by default, so they are turned on again here; otherwise the button
  // would never be hit.
  look.raycastTarget = true;
  eng::Button& b = look.gameObject().addComponent<eng::Button>();
  b.targetGraphic = &look;
  b.onClick.add(onClick, owner);
  return b;
}

// A counter: a plate with its icon at the left and its number.
eng::Text& counter(const char* name, eng::Transform& parent, const char* icon, eng::Vec2 pos,
                   eng::Transform** iconOut = nullptr) {
  eng::SceneObject& plate = node(name, parent, {0, 1}, pos, {220, 72}, {0, 1});
  plate.addComponent<eng::Image>().setSprite("hud_plate");
  eng::Image& ic = image("Icon", plate.transform(), icon, {0, 0.5f}, {36, 0}, {64, 64});
  // Lets the caller hang something on the icon, as Build does with the coin's gain flash.
  if (iconOut) *iconOut = &ic.transform();
  // The label is a direct child of the plate and a sibling of "Icon". BuildPickups counts on this
  // when it goes from the number to its icon.
  return label("Value", plate.transform(), {0, 0.5f}, {130, 0}, {140, 60}, 40, eng::TextAnchor::MiddleLeft);
}

void buildPreviewRow(eng::SceneObject& o) {
  // A template builder gets a plain object, so the rectangle is added here, before the children
  // are anchored to it; node() gets its rectangle from createUiObject instead.
  eng::RectTransform& rt = o.addComponent<eng::RectTransform>();
  rt.setSizeDelta({200, 56});
  o.addComponent<eng::Image>().setSprite("hud_row");
  auto& row = o.addComponent<EnemyPreviewElement>();
  row.icon = &image("Icon", o.transform(), "hud_enemy", {0, 0.5f}, {28, 0}, {48, 48});
  row.countText = &label("Count", o.transform(), {0, 0.5f}, {120, 0}, {120, 48}, 32, eng::TextAnchor::MiddleLeft);
}

void buildNotice(eng::SceneObject& o) {
  eng::RectTransform& rt = o.addComponent<eng::RectTransform>();
  // The root has no size of its own: the 460 by 72 plate is centred on the very point where the
  // notice is placed.
  rt.setSizeDelta({0, 0});
  auto& noti = o.addComponent<Noti_CantBuy>();
  eng::SceneObject& icon = node("Icon", o.transform(), {0.5f, 0.5f}, {0, 0}, {460, 72});
  eng::Image& back = icon.addComponent<eng::Image>();
  back.setSprite("hud_plate");
  back.raycastTarget = false;
  noti.Icon = &eng::rectTransformOf(icon);
  // The component reaches the plate, the coin and the text only through these lists, so a new part
  // of the notice has to be entered here as well.
  noti.images.emplace_back(&back);
  noti.images.emplace_back(&image("Coin", icon.transform(), "hud_coin", {0, 0.5f}, {40, 0}, {52, 52}));
  eng::Text& t = label("Text", icon.transform(), {0.5f, 0.5f}, {30, 0}, {360, 60}, 34);
  t.setText(language::LanguageManager::GetText("hud_not_enough_gold"));
  noti.texts.emplace_back(&t);
}

void buildPickup(eng::SceneObject& o, const char* sprite) {
  // Pickups are sprites in the world, not UI nodes, which is why they need a sorting order and why
  // their goals are world objects that follow the HUD.
  auto& r = o.addComponent<eng::SpriteRenderer>();
  r.setSprite(sprite);
  r.setSortingOrder(kPickupOrder);
  o.addComponent<ItemGameMove>();
}

}  // namespace

void HudLayout::RegisterTemplates(eng::Templates& templates) {
  auto add = [&](const char* name, std::function<void(eng::SceneObject&)> build) {
    // A name already taken is left alone, so Build and BuildPickups can both register and the
    // first template under a name stays.
    if (!templates.find(name)) templates.add(eng::Template(name, std::move(build)));
  };
  add(kPreviewRow, &buildPreviewRow);
  add(kNotice, &buildNotice);
  add(kPickupCoin, [](eng::SceneObject& o) { buildPickup(o, "hud_pickup_coin"); });
  add(kPickupKey, [](eng::SceneObject& o) { buildPickup(o, "hud_pickup_key"); });
  add(kPickupSoul, [](eng::SceneObject& o) { buildPickup(o, "hud_pickup_soul"); });
}

GamePlay_UIControll& HudLayout::Build(eng::World& world, eng::Transform& canvas) {
  // Has to run before the notice spawner is built below, which looks its template up by name.
  RegisterTemplates(world.templates());
  using language::LanguageManager;
  // The whole HUD under one full-screen node, so the end layer and the boards
  // can sit over it.
  eng::SceneObject& root = eng::createUiObject("GamePlay_UIControll", &canvas);
  eng::rectTransformOf(root).stretchToParent();
  eng::Transform& r = root.transform();
  // The end-of-path warning first, so everything else draws over the glow.
  eng::SceneObject& warning = node("FX_Warning", r, {0.5f, 0.5f}, {0, 0}, {0, 0});
  eng::rectTransformOf(warning).stretchToParent();
  {
    eng::Image& edge = image("EdgeLeft", warning.transform(), "hud_warning_edge", {0, 0.5f}, {80, 0}, {160, 1080});
    // Replaces the point anchor with the whole left side of the parent. The height is then
    // measured against the parent's, so the next line sets it to 0 and the glow spans a screen of
    // any height; only the width of 160 stays fixed.
    eng::rectTransformOf(edge.gameObject()).setAnchors({0, 0}, {0, 1});
    eng::rectTransformOf(edge.gameObject()).setSizeDelta({160, 0});
    eng::Image& right = image("EdgeRight", warning.transform(), "hud_warning_edge", {1, 0.5f}, {-80, 0}, {160, 1080});
    eng::rectTransformOf(right.gameObject()).setAnchors({1, 0}, {1, 1});
    eng::rectTransformOf(right.gameObject()).setSizeDelta({160, 0});
    // Mirrors the same picture for the right side. The pivot is in the middle, so the flip leaves
    // the edge where it is.
    right.transform().setLocalScale({-1, 1, 1});
    image("Sign", warning.transform(), "hud_warning_sign", {0.5f, 0}, {0, 170}, {110, 110});
  }
  warning.setActive(false);

  GamePlay_UIControll& hud = root.addComponent<GamePlay_UIControll>();
  hud.MainUICanvas = &canvas;
  hud.FX_Warning = &warning;

  // Counters, top left.
  eng::Transform* coinIcon = nullptr;
  // The plates are 220 wide and start 232 apart, at 24, 256 and 488, which leaves a gap of 12
  // between them. Another counter in the row would start at 720.
  hud.Heath = &counter("Heath", r, "hud_heart", {24, -20});
  hud.Coin = &counter("Coin", r, "hud_coin", {256, -20}, &coinIcon);
  hud.Wave = &counter("Wave", r, "hud_wave", {488, -20});
  hud.Wave->setText("0/0");
  {
    eng::Image& gain = image("CoinGain", coinIcon->gameObject().transform(), "hud_coin_gain", {0.5f, 0.5f}, {0, 0},
                             {128, 128});
    // Behind the coin: first among its siblings is drawn first.
    gain.gameObject().addComponent<HudFlash>().lifeSeconds = 0.5f;
    gain.gameObject().setActive(false);
    hud.efx = &gain.gameObject();
  }

  // Speed and pause, top right; the call-wave button under them.
  {
    eng::SceneObject& speed = node("Speed", r, {1, 1}, {-190, -64}, {104, 104});
    // Added directly and not through image(), which would switch presses off; this picture is the
    // toggle's target.
    eng::Image& slow = speed.addComponent<eng::Image>();
    slow.setSprite("hud_speed_1x");
    // The same size and place as the 1x picture, and made after it, so it covers that picture
    // whenever it is drawn.
    eng::Image& fast = image("Fast", speed.transform(), "hud_speed_2x", {0.5f, 0.5f}, {0, 0}, {104, 104});
    eng::Toggle& toggle = speed.addComponent<eng::Toggle>();
    toggle.targetGraphic = &slow;
    toggle.graphic = &fast;
    // What the switch reads, on a plate of its own so it reads over any map.
    eng::Image& tag = image("Tag", speed.transform(), "hud_plate", {0.5f, 0}, {0, -18}, {110, 44});
    eng::Text& mark = label("Label", tag.transform(), {0.5f, 0.5f}, {0, 0}, {100, 40}, 30);
    mark.setText("1x");
    hud.Speed = &speed;
    hud.SpeedToggle = &toggle;
    hud.SpeedLabel = &mark;
  }
  {
    eng::Image& pause = image("Settings", r, "hud_pause", {1, 1}, {-64, -64}, {104, 104});
    // The callback holds a handle and tests it at the press, so it does nothing once the HUD is
    // gone. The other buttons here do the same.
    eng::Handle<GamePlay_UIControll> h(&hud);
    button(pause, [h] { if (auto* x = h.get()) x->OpenSetting(); }, &hud);
    hud.Settings = &pause.gameObject();
  }
  // This button is looked up, not made. On a canvas without it ForceSpawnWave stays unset and the
  // rest of the HUD is built as usual.
  if (eng::Transform* call = canvas.find("BntCallEnemy")) {
    // The wave loop's own button object: shown while waves are left.
    place(call->gameObject(), {1, 1}, {-80, -220}, {136, 136});
    // Keeps an image the object already has and adds one only when there is none, so the button
    // ends up with a single picture.
    eng::Image& look = call->gameObject().getComponent<eng::Image>() ? *call->gameObject().getComponent<eng::Image>()
                                                                     : call->gameObject().addComponent<eng::Image>();
    look.setSprite("hud_call_wave");
    eng::Handle<GamePlay_UIControll> h(&hud);
    button(look, [h] { if (auto* x = h.get()) x->CallAllWave(); }, &hud);
    hud.ForceSpawnWave = &call->gameObject();
  }

  // Next-wave banner, top centre: shows for a moment at every call.
  {
    eng::Image& banner = image("NotiGotoWave", r, "hud_banner_wave", {0.5f, 1}, {0, -150}, {560, 120});
    hud.WaveText = &label("Text", banner.transform(), {0.5f, 0.5f}, {0, 8}, {460, 70}, 52);
    banner.gameObject().addComponent<HudFlash>().lifeSeconds = 2.5f;
    banner.gameObject().setActive(false);
    // The controller gets the banner's object to switch it on and WaveText to fill it; it is built
    // hidden.
    hud.NotiGotoWave = &banner.gameObject();
  }

  // New-enemy banner, left side under the counters; a press opens the pause
  // board on that enemy.
  {
    // The holder stays active and only its "Graphic" child is switched on and off.
    // EnemyInfor::Show returns at once when its own object is inactive, so hiding the holder
    // instead would keep the banner from ever showing.
    eng::SceneObject& holder = node("EnemyInfor", r, {0, 1}, {24, -130}, {500, 170}, {0, 1});
    EnemyInfor& infor = holder.addComponent<EnemyInfor>();
    eng::SceneObject& g = node("Graphic", holder.transform(), {0.5f, 0.5f}, {0, 0}, {500, 170});
    eng::SkeletonGraphic& skeleton = g.addComponent<eng::SkeletonGraphic>("hud_enemy_banner");
    SkeletonGraphicImage& view = g.addComponent<SkeletonGraphicImage>();
    eng::Handle<GamePlay_UIControll> h(&hud);
    // Wired by hand because button() takes an Image, while the surface to press here is the
    // graphic that draws the skeleton.
    g.addComponent<eng::Button>().onClick.add([h] { if (auto* x = h.get()) x->OpenEnemyInforSetting(); }, &hud);
    g.getComponent<eng::Button>()->targetGraphic = &view;
    infor.graphic = &skeleton;
    eng::Text& title = label("Title", g.transform(), {0.5f, 0.5f}, {50, 22}, {300, 50}, 36);
    title.setText(LanguageManager::GetText("hud_new_enemy"));
    // Starts with the general enemy picture; Show puts the real one in before the banner is seen.
    infor.Avatar = &image("Avatar", g.transform(), "hud_enemy", {0, 0.5f}, {90, 10}, {96, 96});
    g.setActive(false);
    hud.EnemyInfor = &infor;
  }

  // Talent meters, bottom left: the key meter until three keys are held,
  // then the soul meter.
  {
    eng::SceneObject& meters = node("TailentLoad", r, {0, 0}, {24, 24}, {480, 150}, {0, 0});
    TailentLoad& t = meters.addComponent<TailentLoad>();
    // The soul meter sits at the bottom and the key meter 76 higher: 64 for the row and a gap of
    // 12. Together they reach 140 of the holder's 150.
    eng::SceneObject& soul = node("Soul", meters.transform(), {0, 0}, {0, 0}, {480, 64}, {0, 0});
    image("Icon", soul.transform(), "hud_soul", {0, 0.5f}, {32, 0}, {64, 64});
    image("Back", soul.transform(), "hud_meter_back", {0, 0.5f}, {216, 0}, {300, 44});
    // Back and fill share the centre 216. The back runs from 66 to 366 and the fill from 72 to
    // 360, so a rim of 6 shows at either end, and the heights 44 and 32 leave the same 6 above and
    // below.
    eng::Image& soulFill = image("Fill", soul.transform(), "hud_meter_soul", {0, 0.5f}, {216, 0}, {288, 32});
    soulFill.type = eng::ImageType::Filled;
    soulFill.fillMethod = eng::FillMethod::Horizontal;
    t.fillSoul = &soulFill;
    // Centred on the icon and larger, 110 against 64, so the glow stands out 23 on every side.
    eng::Image& full = image("SoulFull", soul.transform(), "hud_coin_gain", {0, 0.5f}, {32, 0}, {110, 110});
    full.gameObject().setActive(false);
    t.soulLoadedObj = &full.gameObject();

    eng::SceneObject& key = node("Key", meters.transform(), {0, 0}, {0, 76}, {480, 64}, {0, 0});
    image("Icon", key.transform(), "hud_key", {0, 0.5f}, {32, 0}, {64, 64});
    image("Back", key.transform(), "hud_meter_back", {0, 0.5f}, {216, 0}, {300, 44});
    eng::Image& keyFill = image("Fill", key.transform(), "hud_meter_key", {0, 0.5f}, {216, 0}, {288, 32});
    keyFill.type = eng::ImageType::Filled;
    keyFill.fillMethod = eng::FillMethod::Horizontal;
    t.fillTailent = &keyFill;
    // The count beside the bar, where it reads on the dark plate.
    eng::Image& countPlate = image("CountPlate", key.transform(), "hud_plate", {0, 0.5f}, {424, 0}, {100, 48});
    t.fillText = &label("Count", countPlate.transform(), {0.5f, 0.5f}, {0, 0}, {90, 44}, 30);
    eng::Image& arrived = image("KeyLoaded", key.transform(), "hud_coin_gain", {0, 0.5f}, {32, 0}, {110, 110});
    arrived.gameObject().setActive(false);
    t.KeyLoaded = &arrived.gameObject();
    t.tailentLoadObj = &key;
    hud.TailentLoad = &t;
    hud.UIGameobjs.emplace_back(&meters);
  }

  // The hero buttons' places (move orders, skills), bottom centre.
  hud.ParentHeroMove = &node("ParentHeroMove", r, {0.5f, 0}, {-200, 90}, {360, 140}).transform();
  // Mirrors the move row about the screen's middle: the rows cover -380 to -20 and 20 to 380,
  // which leaves 40 free between them.
  hud.ParentHeroSkill = &node("ParentHeroSkill", r, {0.5f, 0}, {200, 90}, {360, 140}).transform();

  // Coin-short notices rise from the middle of the screen.
  {
    eng::SceneObject& spawner = node("SpawnNoti", r, {0.5f, 0.5f}, {0, 0}, {0, 0});
    SpawnNoti& s = spawner.addComponent<SpawnNoti>();
    s.rate = 1.0f;
    // The spawner keeps what find() returns, so kNotice must already be registered at this point.
    s.notiObj = world.templates().find(kNotice);
  }

  // The early-call warning: it freezes the battle while it shows.
  {
    eng::SceneObject& popup = node("PopupWarringAllWave", r, {0.5f, 0.5f}, {0, 0}, {0, 0});
    eng::rectTransformOf(popup).stretchToParent();
    eng::Image& shade = popup.addComponent<eng::Image>();
    shade.color = {0, 0, 0, 0.55f};  // blocks presses on the map behind it
    // The panel takes presses itself, so one beside the buttons ends on the panel.
    eng::Image& panel = image("Panel", popup.transform(), "hud_popup_panel", {0.5f, 0.5f}, {0, 0}, {900, 520}, true);
    label("Title", panel.transform(), {0.5f, 1}, {0, -60}, {800, 70}, 48)
        .setText(LanguageManager::GetText("hud_call_wave_title"));
    label("Text", panel.transform(), {0.5f, 0.5f}, {0, 30}, {780, 200}, 38)
        .setText(LanguageManager::GetText("hud_call_wave_warning"));
    eng::Handle<GamePlay_UIControll> h(&hud);
    eng::Image& accept = image("Accept", panel.transform(), "hud_button_green", {0.5f, 0}, {200, 100}, {360, 100});
    label("Text", accept.transform(), {0.5f, 0.5f}, {0, 4}, {330, 80}, 38)
        .setText(LanguageManager::GetText("hud_call_wave_accept"));
    button(accept, [h] { if (auto* x = h.get()) x->AcceptAllWave(); }, &hud);
    eng::Image& close = image("Close", panel.transform(), "hud_button_grey", {0.5f, 0}, {-200, 100}, {360, 100});
    label("Text", close.transform(), {0.5f, 0.5f}, {0, 4}, {330, 80}, 38)
        .setText(LanguageManager::GetText("hud_call_wave_close"));
    button(close, [h] { if (auto* x = h.get()) x->ClosePopupWaringAllWave(); }, &hud);
    // Hidden only after its children are in place; the controller shows it through the handle
    // stored next.
    popup.setActive(false);
    hud.PopupWarringAllWave = &popup;
  }

  // The end-of-battle layer, shown when the battle ends.
  eng::SceneObject& end = node("UIEnd", r, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Made last under the root, so when it is switched on it covers every other part of the HUD, the
  // warning popup included.
  eng::rectTransformOf(end).stretchToParent();
  end.setActive(false);
  hud.UIEnd = &end;
  return hud;
}

void HudLayout::BuildPickups(eng::World& world, GamePlay_UIControll& hud) {
  // Repeated here so the lookups below find their templates even if Build has not registered them
  // in this world.
  RegisterTemplates(world.templates());
  eng::SceneObject& o = world.createObject("GameMotionItem");
  GameMotionItem& pickups = o.addComponent<GameMotionItem>();
  pickups.itemCoin = world.templates().find(kPickupCoin);
  pickups.itemKey = world.templates().find(kPickupKey);
  pickups.itemSoul = world.templates().find(kPickupSoul);
  // These are the sprite names the pickup templates are built with; change a name in both places,
  // or the two will show different pictures.
  pickups.IconCoin = "hud_pickup_coin";
  pickups.IconKey = "hud_pickup_key";
  pickups.IconSoul = "hud_pickup_soul";
  pickups.range = 0.6f;
  // Makes a world object that stands where a HUD element is seen, because pickups move in world
  // space. It is a child of the pickup object and takes a list, so one target can serve several
  // elements.
  auto target = [&](const char* name, std::initializer_list<eng::Transform*> elements) {
    eng::SceneObject& t = world.createObject(name, &o.transform());
    HudWorldTarget& follow = t.addComponent<HudWorldTarget>();
    // An icon that was not found arrives as null and is left out; the target itself is made all
    // the same, so the pickup fields are always set.
    for (eng::Transform* e : elements)
      if (e) follow.hudElements.emplace_back(e);
    // Places the target right away, so that it doesn't wait at its creation point for a first
    // update.
    follow.Follow();
    return &t.transform();
  };
  // hud.Coin is the number, not the plate, so the way to the icon goes up to the plate and down
  // again by name.
  eng::Transform* coin = hud.Coin ? hud.Coin->transform().parent() : nullptr;
  if (coin) coin = coin->find("Icon");
  eng::Transform* key = nullptr;
  eng::Transform* soul = nullptr;
  if (TailentLoad* t = hud.TailentLoad.get()) {
    // The paths repeat the node names given in Build. Renaming "Key", "Soul" or "Icon" there makes
    // the search fail without an error and leaves the target with nothing to follow.
    key = t->transform().find("Key/Icon");
    soul = t->transform().find("Soul/Icon");
  }
  pickups.coinRecTrans = target("CoinTarget", {coin});
  // Keys land on the key meter; once it is full and hidden, souls on theirs.
  pickups.keyRecTrans = target("KeyTarget", {key, soul});
}
