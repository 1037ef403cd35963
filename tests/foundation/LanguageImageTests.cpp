/*
 * Follows a LanguageImage from its first step through language changes to its destruction,
 * checking which picture index it picks and that it drops its subscription. The world must be
 * stepped before the component reacts.
 */
#include "foundation/LanguageImage.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/LanguageFixture.h"

namespace {
class LanguageImageTest : public LanguageTest {
 protected:
  LanguageImageTest() {
    useTables({{"texts", "KEY\tEnglish\tFrench\tGerman\nhello\tHello\tBonjour\tHallo\n"}});
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
  }
  // Derived members are destroyed before the base fixture, so the components go while the language
  // services are still in place.
  eng::World world;
};
}  // namespace

TEST_F(LanguageImageTest, ShowsThePictureOfTheLanguageOrTheFirstOne) {
  auto data = std::make_shared<ImageLanguageData>();
  data->ImageLanguages = {{"English", "banner_en"}, {"French", "banner_fr"}};
  auto& o = world.createObject("banner");
  auto& image = o.addComponent<eng::Image>();
  auto& li = o.addComponent<LanguageImage>();
  li.langguageImg = &image;
  li.languageData = data;
  world.step();  // starts: subscribes and shows
  EXPECT_EQ(li.GetIndexLanguage(), 0);
  language::LanguageManager::language("French");
  EXPECT_EQ(li.GetIndexLanguage(), 1);
  // German is a known text language but has no picture, so the index falls back to 0.
  language::LanguageManager::language("German");
  EXPECT_EQ(li.GetIndexLanguage(), 0);

  const size_t subscribed = language::LanguageManager::onChangeLanguage().size();
  world.destroy(&o);
  world.step();
  EXPECT_EQ(language::LanguageManager::onChangeLanguage().size(), subscribed - 1);
  // A subscription left behind would call into the destroyed component here.
  language::LanguageManager::language("English");
}

TEST_F(LanguageImageTest, WithoutPicturesItShowsNothingAndFailsNothing) {
  auto& o = world.createObject("banner");
  auto& image = o.addComponent<eng::Image>();
  auto& li = o.addComponent<LanguageImage>();
  li.langguageImg = &image;
  li.languageData = std::make_shared<ImageLanguageData>();
  world.step();
  // The change must also cope with an empty picture list, where index 0 points at nothing.
  language::LanguageManager::language("French");
  EXPECT_EQ(li.GetIndexLanguage(), 0);
}
