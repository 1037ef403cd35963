/*
 * Builds a rating board in code and handles its two buttons. Both ways out pass through Close,
 * which asks the board stack to close it by object name, so the name given in Make has to stay the
 * one the stack knows.
 */
#include "menu/boards/BoardRateStore.h"

#include "data/GameDatas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "menu/Link.h"
#include "menu/boards/BoardShell.h"

namespace pl = popup_layout;

void BoardRateStore::GoToStore() {
  // The store opens too: a button that says "rate on the store" and only
  // closed the board would leave the player nowhere.
  Link::OpenGame();
  Close();
  GameDatas::rateOnStore(true);
}

void BoardRateStore::Close() {
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject().name());
}

BoardRateStore& BoardRateStore::Make(eng::Transform& boards) {
  eng::SceneObject& o = eng::createUiObject(kBoardName, &boards);
  eng::rectTransformOf(o).stretchToParent();
  // Hidden before the rest is built, so the board first appears when something switches it on.
  o.setActive(false);
  // The dim keeps taps from the menu below.
  o.addComponent<eng::Image>().color = pl::kDimColor;
  BoardRateStore& board = o.addComponent<BoardRateStore>();

  constexpr eng::Vec2 size{900, 560};
  eng::SceneObject& panelObj = pl::node(o.transform(), "Panel", {0, 0}, size);
  panelObj.addComponent<eng::Image>().setSprite("popup_panel_settings");
  eng::Transform& panel = panelObj.transform();
  pl::keyLabel(panel, "Title", "rate_store_title", {0, size.y / 2 - 63}, {720, 84}, 50, pl::kTitleColor);
  board_shell::bodyText(panel, "Description", "rate_store_desc", {0, 80}, {820, 150}, 36);
  // Centred on the middle star: the x positions run -220, -110, 0, 110, 220.
  for (int i = 0; i < 5; ++i)
    pl::picture(panel, ("Star" + std::to_string(i + 1)).c_str(), "menu_rate_star_on", {(i - 2) * 110.0f, -70},
                {100, 100});
  board_shell::keyButton(panel, "ButtonStore", "popup_button_green", "rate_store_go", {0, -190}, {560, 96})
      .onClick.add(&board, &BoardRateStore::GoToStore);

  // Centred 24 units in from the panel's top right corner, at (426, 256), so the 110-unit button
  // overhangs both edges.
  eng::SceneObject& closeObj = pl::node(panel, "ButtonClose", {size.x / 2 - 24, size.y / 2 - 24}, {110, 110});
  pl::pictureButton(closeObj, "menu_button_close").onClick.add(&board, &BoardRateStore::Close);
  return board;
}
