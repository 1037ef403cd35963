/*
 * Checks that a component keeps the eng::Text on its own object in step with a key and the current
 * language. The fixture supplies a small English and French table and an empty scene. The tests
 * refresh the label directly or by changing the language, and also follow the component's
 * subscription when it is switched off, destroyed or left without a label.
 */
#include "foundation/LanguageText.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageFixture.h"

namespace {
class LanguageTextTest : public LanguageTest {
 protected:
  LanguageTextTest() {
    // The mark [*] in a value comes out as a line break: "{0} gems[*]{1}" with the single argument
    // 5 reads "5 gems", a new line, then "{1}".
    useTables({{"texts", "KEY\tEnglish\tFrench\nhello\tHello\tBonjour\ngems\t{0} gems[*]{1}\t{0} gemmes\n"}});
    world.scenes().registerScene(1, "Menu", [](eng::World&, const eng::Scene&) {});
    world.scenes().loadScene(1);
  }
  eng::World world;
};
}  // namespace

TEST_F(LanguageTextTest, ShowsTheKeysTextAndFollowsTheLanguage) {
  auto& o = world.createObject("label");
  auto& label = o.addComponent<eng::Text>();
  auto& text = o.addComponent<LanguageText>();
  EXPECT_EQ(label.text(), "");  // no key yet: nothing written
  text.key = "hello";
  text.SetTextLanguage();
  EXPECT_EQ(label.text(), "Hello");
  language::LanguageManager::language("French");
  EXPECT_EQ(label.text(), "Bonjour");
  text.key = "gems";
  text.formats = {"5"};
  text.SetTextLanguage();
  EXPECT_EQ(label.text(), "5 gemmes");
  language::LanguageManager::language("English");
  EXPECT_EQ(label.text(), "5 gems\n{1}");  // a missing argument stays as written
}

TEST_F(LanguageTextTest, SubscribesOnceAndADestroyedOneHearsNothing) {
  auto& o = world.createObject("label");
  o.addComponent<eng::Text>();
  auto& text = o.addComponent<LanguageText>();
  text.key = "hello";
  auto& event = language::LanguageManager::onChangeLanguage();
  // Counted after the component was added, so its own subscription is included; that is why
  // destroying it must leave one fewer.
  const size_t before = event.size();
  for (int i = 0; i < 3; ++i) {
    text.setEnabled(false);
    text.setEnabled(true);
  }
  EXPECT_EQ(event.size(), before);
  world.destroy(&o);
  world.step();
  EXPECT_EQ(event.size(), before - 1);
  language::LanguageManager::language("French");  // reaches nothing, fails nothing
}

TEST_F(LanguageTextTest, WithoutALabelItWaitsAndFindsOneAddedLater) {
  auto& o = world.createObject("bare");
  auto& text = o.addComponent<LanguageText>();
  text.key = "hello";
  text.SetTextLanguage();
  language::LanguageManager::language("French");  // no label yet: nothing to write, nothing fails
  auto& label = o.addComponent<eng::Text>();
  EXPECT_EQ(label.text(), "");
  language::LanguageManager::language("English");
  EXPECT_EQ(label.text(), "Hello");  // looked for again at the next refresh
}
