// The menu's widgets drawn offscreen on the menu as the game builds it: the
// hero button's red dot, a tap ring over the map and, in development builds,
// the stage shortcut panel. The pictures stay in the temporary folder
// ("vardel-widgets-shots").
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "foundation/EventDispatcher.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/widgets/Popups.h"
#include "menu/widgets/TapUIEffect.h"

namespace {

namespace fs = std::filesystem;
using WidgetsShotsTest = MenuShellTest;

TEST_F(WidgetsShotsTest, RedDotOnItsButtonsCornerAndATapRingOverTheMenu) {
  const fs::path out = fs::temp_directory_path() / "vardel-widgets-shots";
  fs::create_directories(out);
  freshStore();
  bootMenu({1280, 720}, true);
  TapUIEffect::CreateInstance();
  for (const auto& h : ResourcesData::GetHeroDatabases())
    if (h && h->unlocked()) GameDatas::SetHeroLevel(h->heroID, h->basicLevel() + h->mainSkillLevel() + 2);
  EventDispatcher::PostEvent(EventID::HeroUpgraded);
  run(2);

  eng::Button& hero = menuButton("ButtonHero");
  eng::Transform* dot = hero.transform().find("RedDot");
  ASSERT_NE(dot, nullptr);
  ASSERT_TRUE(dot->gameObject().activeInHierarchy());
  const eng::Rect b = eng::rectTransformOf(hero.gameObject()).worldRect();
  const eng::Rect d = eng::rectTransformOf(dot->gameObject()).worldRect();
  // On the button's top right corner, most of it over the button.
  EXPECT_GT(d.x + d.width / 2, b.x + b.width * 0.75f);
  EXPECT_GT(d.y + d.height / 2, b.y + b.height * 0.75f);
  EXPECT_LE(d.x + d.width, b.x + b.width + d.width * 0.5f);
  EXPECT_LE(d.y + d.height, b.y + b.height + d.height * 0.5f);

  eng::input().injectMouseButton(eng::MouseButton::Left, true, {640, 300});
  world->step();
  eng::input().injectMouseButton(eng::MouseButton::Left, false, {640, 300});
  world->stepFrames(6);  // the ring half grown
  auto& r = world->service<eng::Renderer>();
  ASSERT_TRUE(r.saveScreenshot(out / "menu_red_dot_tap.png"));

#ifdef VARDEL_DEV
  Popups::CreateInstance();
  Popups::Instance()->ShowPopupStart(true);
  world->stepFrames(2);
  ASSERT_TRUE(r.saveScreenshot(out / "popup_start.png"));
#endif
}

}  // namespace
