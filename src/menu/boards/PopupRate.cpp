/*
 * Builds the rating board in code and answers its taps. build() lays out the star buttons and OK
 * and hands their objects to the popup. A tap reaches SetStar() through the button's own
 * component, and Rate() later branches on the count stored there. LoadData() goes through
 * SetStar() too, so a newly loaded board has no star lit and OK hidden.
 */
#include "menu/boards/PopupRate.h"

#include <string>

#include "data/GameDatas.h"
#include "engine/ui/Graphic.h"
#include "menu/Link.h"
#include "menu/boards/BoardShell.h"
#include "menu/boards/PopupFeedback.h"

namespace {

constexpr int kStars = 5;

// A star button keeps the number of stars it gives.
class RateStarButton : public eng::Component {
 public:
  eng::Handle<PopupRate> popup;
  int value = 0;
  void Click() {
    if (PopupRate* p = popup.get()) p->SetStar(value);
  }
};

void build(eng::SceneObject& o) {
  PopupRate& popup = board_shell::frame<PopupRate>(o, {"menu_rate", "rate", menu_colors::rate}, {1000, 600});
  eng::Transform& panel = popup_layout::panelOf(o);
  board_shell::bodyText(panel, "Description", "menu_rate_desc", {0, 130}, {860, 110}, 40);
  for (int i = 0; i < kStars; ++i) {
    // Centres the row on the third star: i = 0 gives x = -300, i = 2 gives 0 and i = 4 gives 300.
    const eng::Vec2 pos{(i - 2) * 150.0f, -10};
    eng::SceneObject& b = eng::createUiObject(("Star" + std::to_string(i + 1)).c_str(), &panel);
    eng::RectTransform& rt = eng::rectTransformOf(b);
    rt.setSizeDelta({130, 130});
    rt.setAnchoredPosition(pos);
    eng::Image& off = b.addComponent<eng::Image>();
    off.setSprite("menu_rate_star_off");
    eng::Button& button = b.addComponent<eng::Button>();
    button.targetGraphic = off;
    RateStarButton& star = b.addComponent<RateStarButton>();
    star.popup = popup;
    star.value = i + 1;
    button.onClick.add(&star, &RateStarButton::Click);
    // The lit picture covers the whole button, so it takes no raycasts; otherwise it could catch
    // the taps meant for the button below it.
    eng::SceneObject& lit = eng::createUiObject("Lit", &b.transform());
    eng::rectTransformOf(lit).stretchToParent();
    eng::Image& litImage = lit.addComponent<eng::Image>();
    litImage.setSprite("menu_rate_star_on");
    litImage.raycastTarget = false;
    // The push order matters, as SetStar() compares the index with the count.
    popup.starObjs.push_back(lit);
  }
  eng::Button& ok = board_shell::keyButton(panel, "ButtonOk", "popup_button_green", "menu_ok", {0, -200}, {260, 88});
  ok.onClick.add(&popup, &PopupRate::Rate);
  popup.buttonOK = ok.gameObject();
}

}  // namespace

void PopupRate::LoadData() { SetStar(0); }

// A value of 3 lights indexes 0, 1 and 2. OK shows only above zero, which keeps Rate() from being
// tapped without a choice.
void PopupRate::SetStar(int value) {
  star = value;
  for (size_t i = 0; i < starObjs.size(); ++i)
    if (eng::SceneObject* o = starObjs[i].get()) o->setActive(static_cast<int>(i) < star);
  if (eng::SceneObject* o = buttonOK.get()) o->setActive(star > 0);
}

void PopupRate::Rate() {
  // This path returns before the game is marked as rated and before HidePopup().
  if (star < 4) {
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowImmediately<PopupFeedback>();
    return;
  }
  GameDatas::rateOnStore(true);
  Link::OpenGame();
  HidePopup();
}

void PopupRate::Register(eng::World& world) { board_shell::registerBoard<PopupRate>(world, kTemplateName, &build); }
