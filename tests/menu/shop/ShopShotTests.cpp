// The shop drawn offscreen at the game's two screen sizes and in both
// languages, on the gem, crystal and item tabs, with the gem video claimable
// and then counting down: every label shown lies on the board, the gem
// video's texts have ink on them. The pictures stay in the temporary folder
// ("vardel-shop-shots").
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameDatas.h"
#include "engine/render/Renderer.h"
#include "menu/boards/PopupShop.h"
#include "menu/shell/MenuShellFixture.h"
#include "menu/shop/GemShopItem.h"
#include "support/Readability.h"

namespace {

namespace fs = std::filesystem;
using test_support::inside;

using ShopShotTest = MenuShellTest;

TEST_F(ShopShotTest, TheShopReadsAtBothSizesInBothLanguages) {
  const fs::path out = fs::temp_directory_path() / "vardel-shop-shots";
  fs::create_directories(out);
  forEachLook([&](eng::Vec2 size, const char* lang) {
    language::LanguageManager::language(lang);
    PopupShop& shop = *manager().ShowImmediately<PopupShop>(std::any(1));
    run(0.6);
    auto& r = world->service<eng::Renderer>();
    const std::string where = std::string(lang) + "_" + std::to_string(int(size.x));
    GemShopItemVideo& video = *shop.gameObject().getComponentInChildren<GemShopItemVideo>(true);
    const eng::Rect boardRect = shop._popupPanel->worldRect();
    auto checkTexts = [&](const std::string& tab) {
      std::vector<eng::Text*> texts;
      shop.gameObject().getComponentsInChildren(texts);
      int checked = 0;
      for (eng::Text* t : texts) {
        if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
        if (t->transform().parent()->gameObject().name() == "Ribbon") continue;  // the frame's title stands above
        const eng::Rect box = eng::rectTransformOf(t->gameObject()).worldRect();
        EXPECT_TRUE(inside(box, boardRect)) << where << " " << tab << " " << t->gameObject().name();
        EXPECT_EQ(t->text().find("Have no key"), std::string::npos) << where << " " << t->gameObject().name();
        ++checked;
      }
      EXPECT_GT(checked, 4) << where << " " << tab;
    };
    for (eng::Text* t : {video.titleText.get(), video.gemText.get(), video.watchVideoText.get()}) {
      const test_support::Ink ink = test_support::inkIn(r, eng::rectTransformOf(t->gameObject()).worldRect(), 0.5f);
      EXPECT_GT(ink.inked, 0) << where << ": " << t->text();
    }
    checkTexts("gems");
    ASSERT_TRUE(r.saveScreenshot(out / ("gems_" + where + ".png")));

    // Both claims of the cycle taken: the countdown.
    video.Claim();
    video.Claim();
    run(0.2);
    const test_support::Ink ink =
        test_support::inkIn(r, eng::rectTransformOf(video.titleText->gameObject()).worldRect(), 0.5f);
    EXPECT_GT(ink.inked, 0) << where << ": " << video.titleText->text();
    ASSERT_TRUE(r.saveScreenshot(out / ("gems_wait_" + where + ".png")));

    shop.SelectTab(2);
    run(0.2);
    checkTexts("crystals");
    ASSERT_TRUE(r.saveScreenshot(out / ("crystals_" + where + ".png")));
    shop.SelectTab(4);
    run(0.2);
    ASSERT_TRUE(r.saveScreenshot(out / ("items_" + where + ".png")));
  });
}

}  // namespace
