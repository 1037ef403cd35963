/*
 * Builds the lobby scene in code: a camera, a canvas under it with the whole screen, and an
 * OnlineManager beside them. Build makes the manager before the buttons, because each button is
 * bound to one of its methods and each object it later shows or hides is stored in its handles.
 * After that the manager runs the lobby, and apart from the spinner nothing here acts again.
 */
#include "menu/lobby/LobbyScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "foundation/popups/PopupLayout.h"
#include "menu/PointerAnimation.h"
#include "menu/lobby/OnlineManager.h"

namespace {

namespace pl = popup_layout;

const eng::Color kPlate{0.05f, 0.06f, 0.11f, 0.78f};
const eng::Color kGreyed{0.55f, 0.55f, 0.6f, 1};

// Turns its object round and round while it is shown: the matching spinner.
class LobbySpinner : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 240;
  void update() override {
    eng::Vec3 e = transform().localEulerAngles();
    // Scaled by the frame time, so the speed does not depend on the frame rate: a full turn takes
    // 1.5 seconds, which is 4 degrees a frame at 60 frames a second.
    e.z -= kDegreesPerSecond * eng::world().time().deltaTime;
    // Keeps the angle from growing without end. From -358 a step of 4 gives -362, which becomes
    // -2, the same direction, so no jump is seen.
    if (e.z < -360) e.z += 360;
    transform().setLocalEulerAngles(e);
  }
};

eng::Button& lobbyButton(eng::Transform& parent, const char* name, const char* sprite, const char* key,
                         eng::Vec2 pos, eng::Vec2 size, float fontSize) {
  // Filled in by pl::button through the pointer passed to it; the label is needed here to attach
  // the language key to it.
  eng::Text* text = nullptr;
  eng::Button& b = pl::button(parent, name, sprite, pos, size, &text, fontSize);
  text->gameObject().addComponent<LanguageText>().key = key;
  b.gameObject().addComponent<PointerAnimation>();
  return b;
}

void buildMatchingPanel(OnlineManager& lobby, eng::Transform& screen) {
  eng::SceneObject& panel = pl::node(screen, "StopMatching", {0, -130}, {760, 400});
  eng::Image& back = panel.addComponent<eng::Image>();
  back.setSprite("lobby_panel");
  back.raycastTarget = true;  // the buttons under it are hidden anyway
  pl::keyLabel(panel.transform(), "Matching", "pvp_matching", {0, 140}, {700, 70}, 50, pl::kTitleColor);
  eng::Image& spinner = pl::picture(panel.transform(), "Spinner", "lobby_spinner", {0, 20}, {150, 150});
  spinner.gameObject().addComponent<LobbySpinner>();
  // Has the same position as the spinner, so the seconds stand in the middle of the turning
  // picture. OnlineManager rewrites this text while the wait runs.
  lobby.MatchingCountdown = pl::label(panel.transform(), "Countdown", {0, 20}, {120, 90}, 60);
  eng::Button& stop = lobbyButton(panel.transform(), "ButtonStop", "popup_button_red", "pvp_stop", {0, -130},
                                  {320, 100}, 40);
  stop.onClick.add(&lobby, &OnlineManager::ClickStopMatching);
  lobby.StopMatching = panel;
  // The panel starts hidden; OnlineManager::ShowButtons switches it on for the wait and off again
  // when the wait is stopped. Its handle is stored above, as the manager reaches the panel through
  // that alone.
  panel.setActive(false);
}

void buildRecordToggle(OnlineManager& lobby, eng::Transform& screen) {
  eng::SceneObject& row = pl::node(screen, "Record", {0, -440}, {560, 80});
  // The whole row takes the tap: a see-through plate under box and words.
  eng::Image& plate = row.addComponent<eng::Image>();
  plate.color = kPlate;
  eng::Image& box = pl::picture(row.transform(), "Box", "lobby_toggle_box", {-230, 0}, {64, 64});
  // Same place and size as the box, so the mark lies right over it. The two stay separate pictures
  // because the toggle uses them differently, the box as its target and the check as the graphic
  // of its state.
  eng::Image& check = pl::picture(row.transform(), "Check", "lobby_toggle_check", {-230, 0}, {64, 64});
  pl::keyLabel(row.transform(), "Label", "pvp_record", {40, 0}, {460, 70}, 34);
  // The toggle sits on the row itself, next to the plate that receives the tap, and not on the
  // small box.
  eng::Toggle& toggle = row.addComponent<eng::Toggle>();
  toggle.targetGraphic = &box;
  toggle.graphic = &check;
  lobby.Record = toggle;
}

}  // namespace

namespace LobbyScene {

void Build(eng::World& world) {
  eng::SceneObject& cam = world.createObject(kCameraName);
  cam.addComponent<eng::Camera>();

  eng::Canvas& canvas = eng::createCanvas(kCanvasName);
  // The canvas hangs under the camera so that switching off the camera object takes the whole
  // screen with it. OnlineManager relies on this when the battle loads on top.
  canvas.transform().setParent(&cam.transform(), false);
  eng::SceneObject& screen = eng::createUiObject("LobbyScreen", &canvas.transform());
  eng::rectTransformOf(screen).stretchToParent();
  eng::Image& background = screen.addComponent<eng::Image>();
  background.setSprite("lobby_background");
  eng::Transform& s = screen.transform();

  // The lobby runs beside the screen, not under the camera: its space-key
  // check keeps running once the camera is off under the battle.
  OnlineManager& lobby = world.createObject("OnlineManager").addComponent<OnlineManager>();
  // Both the hiding of the lobby for the battle and its return after a failed load go through this
  // handle.
  lobby.Cam = cam;

  pl::picture(s, "Ribbon", "menu_board_ribbon", {0, 420}, {760, 140});
  pl::keyLabel(s, "Title", "pvp_title", {0, 428}, {560, 90}, 58, eng::Color{0.2f, 0.12f, 0.05f, 1});

  pl::flat(s, "ModePlate", {0, 225}, {1240, 190}, kPlate);
  eng::Text& mode = pl::keyLabel(s, "Mode", "pvp_mode_line", {0, 225}, {1180, 170}, 38);
  mode.setWrap(true);

  eng::Button& match = lobbyButton(s, "ButtonMatch", "popup_button_green", "pvp_match", {0, -20}, {460, 140}, 58);
  match.onClick.add(&lobby, &OnlineManager::ClickMatch);
  // The manager keeps the button's object, not the button, since it hides the whole thing while
  // matching.
  lobby.MatchBnt = match.gameObject();

  // The rewards are not built yet: the button is there, greyed, and does nothing.
  eng::Button& reward =
      lobbyButton(s, "ButtonReward", "popup_button_blue", "pvp_reward", {-300, -220}, {340, 110}, 40);
  reward.onClick.add(&lobby, &OnlineManager::ClickReward);
  reward.interactable = false;
  if (eng::Image* img = reward.gameObject().getComponent<eng::Image>()) img->color = kGreyed;
  lobby.RewardBnt = reward.gameObject();

  eng::Button& exit = lobbyButton(s, "ButtonExit", "popup_button_red", "pvp_exit", {300, -220}, {340, 110}, 40);
  exit.onClick.add(&lobby, &OnlineManager::ClickExit);
  lobby.ExitBnt = exit.gameObject();

  buildMatchingPanel(lobby, s);
  // The toggle's row is not among the objects ShowButtons switches, so it stays on screen and can
  // still be changed during the wait.
  buildRecordToggle(lobby, s);
}

}  // namespace LobbyScene
