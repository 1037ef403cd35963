/*
 * Builds the loading scene's UI and hands each part to a LoadingManager, which is created first
 * because the later callbacks and fields point at it. The start screen sits on the loader's own
 * canvas, the black overlay and the tips panel on a second one with a higher sorting order. Two
 * small components draw the skeleton figures and replay the tips' towers when the panel is
 * enabled. With read-only preferences, a scene-loaded listener also gives the player one notice.
 */
#include "app/LoadingScene.h"

#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/NotificationManager.h"
#include "menu/PopupSettingsMenu.h"
#include "services/AdManager.h"

namespace app {
namespace {

// Start screen below the popups (its settings popup shows over it); the
// overlay above everything, popups included.
constexpr const char* kProgressNotSavedKey = "progress_not_saved";
// Both orders are offsets from the popups' own, so the layering holds if that value changes: with
// popups at 1000, the start screen would be at 990 and the overlay at 1100.
constexpr int kStartScreenOrder = PopupManager::kSortingOrder - 10;
constexpr int kOverlayOrder = PopupManager::kSortingOrder + 100;
constexpr const char* kTipKeys[] = {"tip_loading_1", "tip_loading_2", "tip_loading_3"};

// Draws the skeleton graphic of its object inside its rectangle.
class SkeletonGraphicView : public eng::Graphic {
 public:
  void draw(eng::UiDrawContext& ctx) override {
    const eng::SkeletonGraphic* g = getComponent<eng::SkeletonGraphic>();
    if (!g || !ctx.renderer) return;
    eng::Rect r = rectTransform().worldRect();
    // UI rectangles count y upwards from the bottom of the screen, SDL downwards from the top, so
    // the top edge is flipped: on a screen 1080 high, y 100 and height 200 give 1080 - 300 = 780.
    SDL_FRect px{r.x, ctx.screenHeight - (r.y + r.height), r.width, r.height};
    g->drawAt(ctx.renderer, px);
  }
};

// Builds the two towers of the tips panel each time the panel shows.
class TowerLoadingPlayer : public eng::Component {
 public:
  void onEnable() override {
    TowerLoading* towers = getComponent<TowerLoading>();
    if (!towers) return;
    towers->RandomTower();
    towers->PlayAnimBuidTowerBot();
    // The delayed call holds a handle instead of the pointer, so it does nothing if the component
    // has been destroyed within the 0.4 s.
    eng::Handle<TowerLoading> h(towers);
    invoke([h] {
      if (TowerLoading* t = h.get()) t->PlayAnimBuidTowerUp();
    }, 0.4f);
  }
};

// Both anchors get the same point, so the object does not stretch with its parent: size is its
// real size and pos its offset from that point. Anchor {1, 1} with {-90, -90} means 90 units in
// from the top right corner.
eng::RectTransform& place(eng::SceneObject& o, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  eng::RectTransform& rt = eng::rectTransformOf(o);
  rt.setAnchors(anchor, anchor);
  rt.setSizeDelta(size);
  rt.setAnchoredPosition(pos);
  return rt;
}

eng::Text& label(eng::Transform& parent, const char* name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 float fontSize, eng::TextAnchor align) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  place(o, anchor, pos, size);
  eng::Text& t = o.addComponent<eng::Text>();
  t.setFontSize(fontSize);
  t.setAlignment(align);
  t.raycastTarget = false;
  return t;
}

eng::SkeletonGraphic& skeleton(eng::Transform& parent, const char* name, const char* data, eng::Vec2 pos,
                               eng::Vec2 size) {
  eng::SceneObject& o = eng::createUiObject(name, &parent);
  place(o, {0.5f, 0.5f}, pos, size);
  eng::SkeletonGraphic& g = o.addComponent<eng::SkeletonGraphic>(data);
  // SkeletonGraphic holds the animation and the view draws it, so both must be on the same object.
  o.addComponent<SkeletonGraphicView>().raycastTarget = false;
  return g;
}

}  // namespace

void buildLoadingScene(eng::World& world) {
  PopupSettingsMenu::Register(world);
  // The ad layer's notices (offline, video not ready) show on the notice popup.
  AdManager::pushNotice = &NotificationManager::PushNotice;

  // ---- the start screen, on the loader's own canvas
  eng::Canvas& startCanvas = eng::createCanvas("LoadingManager", kStartScreenOrder);
  eng::SceneObject& root = startCanvas.gameObject();
  LoadingManager& lm = root.addComponent<LoadingManager>();
  lm.waitingTime = kLoadingWaitingTime;

  eng::SceneObject& start = eng::createUiObject("LoadStart", &root.transform());
  eng::rectTransformOf(start).stretchToParent();
  eng::Image& background = start.addComponent<eng::Image>();
  background.color = eng::Color(0.10f, 0.13f, 0.22f, 1);
  lm.LoadStartObj = start;

  eng::SkeletonGraphic& intro = skeleton(start.transform(), "StarAnim", "start_screen", {0, 90}, {520, 520});
  lm.StarAnim = intro;
  // The start jingle plays with the intro.
  eng::Handle<LoadingManager> lmh(lm);
  // The event reports starts by animation name, and the sound belongs to "in game" alone. The
  // handle covers a loader destroyed before the event fires.
  intro.state().onStart.add([lmh](const eng::AnimationEvent& e) {
    if (e.animation == "in game")
      if (LoadingManager* m = lmh.get()) m->PlaySoundStart();
  }, &lm);

  eng::SceneObject& spinner = eng::createUiObject("ImgLoadStart", &start.transform());
  place(spinner, {0.5f, 0.f}, {0, 160}, {96, 96});
  eng::Image& spinnerImage = spinner.addComponent<eng::Image>();
  spinnerImage.setSprite("icon_settings");
  spinnerImage.preserveAspect = true;
  spinner.setActive(false);
  lm.imgloadStart = spinnerImage;

  // Tapping anywhere on the start screen continues.
  eng::SceneObject& tap = eng::createUiObject("ButtonTapContinute", &start.transform());
  eng::rectTransformOf(tap).stretchToParent();
  eng::Image& tapArea = tap.addComponent<eng::Image>();
  // Invisible, yet the image still gives the button a full-screen area to hit.
  tapArea.color = eng::Color(0, 0, 0, 0);
  eng::Button& tapButton = tap.addComponent<eng::Button>();
  tapButton.onClick.add(&lm, &LoadingManager::TapToContinue);
  // The shared boot steps take this object turning active as the sign that the prompt has come, so
  // it must start hidden.
  tap.setActive(false);
  lm.buttonTapContinute = tapButton;

  eng::SceneObject& prompt = eng::createUiObject("ImgContinute", &tap.transform());
  place(prompt, {0.5f, 0.f}, {0, 160}, {560, 96});
  eng::Image& promptImage = prompt.addComponent<eng::Image>();
  promptImage.setSprite("ui_button_blue");
  promptImage.raycastTarget = false;
  eng::Text& promptText = label(prompt.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {540, 90}, 44,
                                eng::TextAnchor::MiddleCenter);
  promptText.gameObject().addComponent<LanguageText>().key = "tap_to_continue";
  lm.imgContinute = promptImage;

  // Created after the full-screen tap button, so it lies above it and a tap here opens the
  // settings instead of continuing.
  eng::SceneObject& setting = eng::createUiObject("ButtonSetting", &start.transform());
  place(setting, {1, 1}, {-90, -90}, {110, 110});
  setting.addComponent<eng::Image>().setSprite("icon_settings");
  eng::Button& settingButton = setting.addComponent<eng::Button>();
  settingButton.onClick.add(&lm, &LoadingManager::OnClickSetting);
  setting.setActive(false);
  lm.buttonSetting = settingButton;
  // The popup manager is made by a start hook after the first scene has loaded, so it is looked up
  // at the click and not while building.
  lm.showSettingPopup = [] {
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<SettingsMenuStart>();
  };

  lm.verText = label(start.transform(), "VerText", {0, 0}, {250, 50}, {460, 60}, 32, eng::TextAnchor::MiddleLeft);

  // ---- the overlay and the tips, above everything
  eng::Canvas& overlayCanvas = eng::createCanvas("LoadingOverlay", kOverlayOrder);
  eng::SceneObject& loader = eng::createUiObject("LoaderObj", &overlayCanvas.transform());
  eng::rectTransformOf(loader).stretchToParent();
  eng::Image& overlay = loader.addComponent<eng::Image>();
  overlay.color = eng::Color(0, 0, 0, 1);
  loader.setActive(false);
  lm.loaderObj = overlay;

  eng::SceneObject& tips = eng::createUiObject("TipBuildTower", &overlayCanvas.transform());
  eng::rectTransformOf(tips).stretchToParent();
  BuildPoint& buildPoint = tips.addComponent<BuildPoint>();
  int i = 0;
  for (const char* key : kTipKeys) {
    // The lines run downwards, 70 apart: y is 260, 190 and 120 for the three keys. TipTowers keeps
    // the order of kTipKeys.
    eng::Text& tip = label(tips.transform(), key, {0.5f, 0.f}, {0, 260.0f - 70.0f * static_cast<float>(i++)},
                           {1500, 64}, 38, eng::TextAnchor::MiddleCenter);
    tip.gameObject().addComponent<LanguageText>().key = key;
    tip.gameObject().setActive(false);
    buildPoint.TipTowers.push_back(eng::Handle<eng::SceneObject>(tip.gameObject()));
  }
  TowerLoading& towers = tips.addComponent<TowerLoading>();
  towers.towerBot = skeleton(tips.transform(), "TowerBot", "loading_tower_archer", {-120, 120}, {200, 250});
  towers.towerUp = skeleton(tips.transform(), "TowerUp", "loading_tower_mage", {120, 120}, {200, 250});
  towers.SkeletonDataAssets = {"loading_tower_archer", "loading_tower_mage", "loading_tower_cannon"};
  // Goes on after TowerLoading has its two skeletons and the asset list, because enabling this
  // component starts the tower animation.
  tips.addComponent<TowerLoadingPlayer>();
  tips.setActive(false);
  lm.TipBuildTower = tips;
  lm.buildPoint = buildPoint;

  // The save store could be read but not written (a read-only folder, or another
  // copy of the game holding it): the progress is there, but tell the player
  // that nothing from this session will be kept.
  // Shown once the popups are up (the first scene loaded after this one).
  if (world.prefs().readOnly()) {
    auto told = std::make_shared<bool>(false);
    // The flag is shared through a pointer so that copies of the listener see the same value. A
    // load without a popup manager returns before setting it, so the next load tries again; after
    // the notice, later loads do nothing.
    world.scenes().sceneLoaded.add([told](const eng::Scene&, eng::LoadSceneMode) {
      if (*told || !PopupManager::Instance()) return;
      *told = true;
      eng::log::info("Telling the player that progress cannot be saved (\"{}\")", kProgressNotSavedKey);
      NotificationManager::PushNotice(language::LanguageManager::GetText(kProgressNotSavedKey));
    });
  }
}

}  // namespace app
