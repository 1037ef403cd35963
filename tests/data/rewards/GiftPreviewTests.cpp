/*
 * Checks that a gift preview shows the gift's picture and count. The fixture builds a small world
 * with the pool manager and one registered template, and wires the preview's picture and text by
 * hand. Each test then calls Setup with a gem gift and reads those two components.
 */
#include "data/rewards/GiftPreview.h"

#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "foundation/PoolManager.h"

namespace {

class GiftPreviewTest : public DataTest {
 protected:
  // PoolManager is created by a start hook, so the hook is added before the scene is loaded and
  // the world stepped, and the preview is built after that.
  GiftPreviewTest() {
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.addStartHook(&PoolManager::CreateInstance);
    world.scenes().loadScene(1);
    world.step();
    gem = world.templates().add(eng::Template("GiftGem", [](eng::SceneObject&) {}));
    auto& cell = world.createObject("Cell");
    preview = &cell.addComponent<GiftPreview>();
    preview->objectRenderer = &world.createObject("Picture").addComponent<SceneObjectRenderer>();
    preview->countText = &world.createObject("Count").addComponent<eng::Text>();
  }
  std::shared_ptr<Gift> gemGift(int count) {
    auto g = Gift::Read(Json::parse(R"({"kind": "GemGift", "name": "Gem", "templates": "GiftGem"})"), "test");
    g->count = count;
    return g;
  }
  eng::World world;
  const eng::Template* gem = nullptr;
  GiftPreview* preview = nullptr;
};

TEST_F(GiftPreviewTest, ShowsThePictureAndTheCountWithOrWithoutTheExtension) {
  preview->Setup(gemGift(5));
  EXPECT_EQ(preview->objectRenderer->templates(), gem);
  EXPECT_EQ(preview->countText->text(), "x5");
  preview->showExtension = false;
  // Setup runs again on the same preview, so each call must replace the earlier text. A count of 0
  // clears it.
  preview->Setup(gemGift(12));
  EXPECT_EQ(preview->countText->text(), "12");
  preview->Setup(gemGift(0));
  EXPECT_EQ(preview->countText->text(), "");
}

}  // namespace
