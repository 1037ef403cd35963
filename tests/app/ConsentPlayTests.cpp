// The ad consent question on a first run, answered through the input layer:
// the dialog comes over the start screen, keeps taps from the screen below,
// saves the answer, hands it to the ad network, and stays away on the next
// boot. Development builds can forget the answer from the F11 panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/Hand.h"
#include "../support/LogCapture.h"
#include "app/GameBoot.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/LanguageManager.h"
#include "foundation/LoadingManager.h"
#include "foundation/PopupManager.h"
#include "services/Consent.h"
#include "services/ads/LocalAdNetwork.h"
#ifdef VARDEL_DEV
#include "menu/widgets/Popups.h"
#endif

namespace fs = std::filesystem;

namespace {

using test_support::Hand;

constexpr double kDt = 0.05;


PopupConsent* dialog() {
  PopupManager* popups = PopupManager::Instance();
  return popups ? dynamic_cast<PopupConsent*>(popups->FindInstance(typeid(PopupConsent))) : nullptr;
}
bool dialogUp() {
  PopupConsent* d = dialog();
  return d && d->gameObject().activeInHierarchy();
}
eng::SceneObject* child(eng::SceneObject& root, const char* path) {
  eng::Transform* t = root.transform().find(path);
  return t ? &t->gameObject() : nullptr;
}

// Draws the frame and saves it; every label of the dialog is on the screen
// and drawn in light ink.
void shot(eng::Renderer& r, eng::World& world, const std::string& name, eng::SceneObject& view) {
  r.setDrawing(true);
  world.step(0.0);
  const fs::path out = fs::temp_directory_path() / "vardel-consent-shots";
  fs::create_directories(out);
  ASSERT_TRUE(r.saveScreenshot(out / (name + ".png")));
  r.setDrawing(false);
  std::vector<eng::Text*> labels;
  view.getComponentsInChildren(labels);
  int checked = 0;
  for (eng::Text* t : labels) {
    if (t->text().empty() || !t->gameObject().activeInHierarchy()) continue;
    const eng::Rect box = t->rectTransform().worldRect();
    EXPECT_GE(box.x, 0) << name << ": \"" << t->text() << "\"";
    EXPECT_LE(box.x + box.width, r.width()) << name << ": \"" << t->text() << "\"";
    int light = 0;
    for (int y = std::max(0, int(box.y)); y < std::min(r.height(), int(box.y + box.height)); ++y)
      for (int x = std::max(0, int(box.x)); x < std::min(r.width(), int(box.x + box.width)); ++x) {
        const eng::Color c = r.readPixel(x, y);
        if (c.r > 0.8f && c.g > 0.75f) ++light;
      }
    EXPECT_GT(light, 15) << name << ": \"" << t->text() << "\" is not drawn";
    ++checked;
  }
  EXPECT_EQ(checked, 4) << name << ": title, message and the two buttons";
}

struct Case {
  bool accept;
  bool touch;
};

class ConsentPlay : public ::testing::TestWithParam<Case> {
 protected:
  ConsentPlay() {
    dir = fs::temp_directory_path() / ("vardel-consent-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~ConsentPlay() override { fs::remove_all(dir); }

  // A world on the test's own store folder, drawn offscreen at the size the
  // hand plays at.
  std::unique_ptr<eng::World> makeWorld(bool touch) {
    eng::WorldConfig config;
    config.dataDir = dir;
    auto world = std::make_unique<eng::World>(config);
    const int w = touch ? 1920 : 1280, h = touch ? 1080 : 720;
    if (!game_boot::drawOffscreen(*world, w, h)) return nullptr;
    world->service<eng::UiSystem>().setScreenSize({float(w), float(h)});
    eng::input().setScreenSize(w, h);
    return world;
  }

  fs::path dir;
};

TEST_P(ConsentPlay, TheFirstRunAsksOverTheStartScreenAndTheNextBootDoesNot) {
  const Case c = GetParam();
  const std::string way = std::string(c.accept ? "accept" : "refuse") + (c.touch ? "_touch_1920" : "_mouse_1280");
  const consent::Answer expected = c.accept ? consent::Answer::Accepted : consent::Answer::Refused;
  testing_support::LogCapture log;
  {
    std::unique_ptr<eng::World> world = makeWorld(c.touch);
    ASSERT_TRUE(world);
    LoadingManager* lm = game_boot::bootToTapPrompt(*world, /*askConsent=*/true);
    ASSERT_TRUE(lm);
    ASSERT_TRUE(game_boot::run(*world, [] { return dialogUp() && !dialog()->IsShowing(); }, 100, kDt))
        << "the consent dialog on the first run";
    ads::LocalAdNetwork* network = ads::LocalAdNetwork::Instance();
    ASSERT_TRUE(network);
    EXPECT_EQ(network->consentAnswer(), consent::Answer::Unknown);
    EXPECT_EQ(consent::Stored(), consent::Answer::Unknown);
    shot(world->service<eng::Renderer>(), *world, "consent_" + way, dialog()->gameObject());
    // The French texts are longer; they fit too.
    language::LanguageManager::language("French");
    world->stepFrames(2);
    shot(world->service<eng::Renderer>(), *world, "consent_French_" + way, dialog()->gameObject());
    language::LanguageManager::language("English");

    // Modal: a tap on the start screen beside the dialog does not go through.
    int continued = 0;
    lm->ActionLoadDone.add([&] { ++continued; });
    Hand hand{*world, c.touch};
    hand.tap(eng::Vec2{40, 40});
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(dialogUp());

    eng::SceneObject* button = child(dialog()->gameObject(), c.accept ? "Panel/ButtonAccept" : "Panel/ButtonRefuse");
    ASSERT_TRUE(button);
    hand.tap(*button);
    EXPECT_EQ(consent::Stored(), expected) << way;
    ASSERT_TRUE(game_boot::run(*world, [] { return !dialogUp(); }, 40, kDt));
    EXPECT_EQ(network->consentAnswer(), expected) << "passed on to the network";

    // The start screen takes its tap again.
    hand.tap(eng::Vec2{40, 40});
    EXPECT_EQ(continued, 1);
    world->prefs().commit();
  }
  {
    // The next boot answers from the store: no dialog at any frame.
    std::unique_ptr<eng::World> world = makeWorld(c.touch);
    ASSERT_TRUE(world);
    EXPECT_EQ(consent::Stored(), expected);
    bool seen = false;
    world->addPhaseHook(eng::Phase::EndOfFrame, [&] { seen = seen || dialogUp(); });
    LoadingManager* lm = game_boot::bootToTapPrompt(*world, /*askConsent=*/true);
    ASSERT_TRUE(lm);
    world->stepFrames(20);
    EXPECT_FALSE(seen);
    ASSERT_TRUE(ads::LocalAdNetwork::Instance());
    EXPECT_EQ(ads::LocalAdNetwork::Instance()->consentAnswer(), expected);

#ifdef VARDEL_DEV
    // The development panel's reset: the question comes again next time.
    Hand hand{*world, c.touch};
    hand.frame([] { eng::input().injectKey(Popups::kKey, true); });
    hand.frame([] { eng::input().injectKey(Popups::kKey, false); });
    ASSERT_TRUE(Popups::Instance());
    eng::SceneObject* reset = child(Popups::Instance()->popupStart->gameObject(), "ResetConsent");
    ASSERT_TRUE(reset);
    ASSERT_TRUE(reset->activeInHierarchy());
    hand.tap(*reset);
    EXPECT_EQ(consent::Stored(), consent::Answer::Unknown);
#endif
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

INSTANTIATE_TEST_SUITE_P(AcceptAndRefuse, ConsentPlay,
                         ::testing::Values(Case{true, false}, Case{false, true}),
                         [](const auto& info) {
                           return std::string(info.param.accept ? "AcceptByMouse" : "RefuseByTouch");
                         });

}  // namespace
