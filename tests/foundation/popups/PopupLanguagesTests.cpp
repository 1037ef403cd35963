/*
 * Checks the language picker: its buttons, the selection mark, the switch of live texts and the
 * saved choice. A tap on a button changes the language in LanguageManager, and the texts on screen
 * follow from there, including ones outside the picker. The tests read the result after the tap's
 * own frames, with no reopening in between.
 */
#include "foundation/popups/PopupLanguages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "foundation/SavePrefs.h"
#include "foundation/popups/PopupFixture.h"

namespace {

class LanguagesTest : public PopupScene {
 protected:
  PopupLanguages& open() {
    PopupLanguages* p = manager().ShowImmediately<PopupLanguages>();
    EXPECT_NE(p, nullptr);
    run(0.3);
    return *p;
  }
  static std::vector<ButtonLanguage*> buttons(PopupLanguages& p) {
    std::vector<ButtonLanguage*> all;
    p.gameObject().getComponentsInChildren(all, true);
    return all;
  }
  // Returns a list rather than one name, so that no mark at all or two marks at once both fail the
  // comparison.
  static std::vector<std::string> selected(PopupLanguages& p) {
    std::vector<std::string> out;
    for (ButtonLanguage* b : buttons(p))
      if (b->image->Index() == ButtonLanguage::kSelected) out.push_back(b->language);
    return out;
  }
};

TEST_F(LanguagesTest, EachLanguageNamesItselfAndTheCurrentOneIsSelected) {
  PopupLanguages& p = open();
  std::vector<std::string> names;
  for (ButtonLanguage* b : buttons(p)) names.push_back(b->language + "=" + b->title->text());
  // The titles come from the languageName row, each taken from its own column and not from the
  // current language, so French reads Français while English is active.
  EXPECT_EQ(names, (std::vector<std::string>{"English=English", "French=Français"}));
  EXPECT_EQ(selected(p), std::vector<std::string>{"English"});
}

TEST_F(LanguagesTest, PickingALanguageSwitchesEveryVisibleTextAtOnceAndIsSaved) {
  // A label of the screen below, live while the picker is open.
  auto& below = world.createObject("Below");
  // Kept inactive while it is put together, so that LanguageText already has its key when it first
  // becomes live.
  below.setActive(false);
  eng::Text& belowText = below.addComponent<eng::Text>();
  below.addComponent<LanguageText>().key = "notice";
  below.setActive(true);
  ASSERT_EQ(belowText.text(), "Notice");

  PopupLanguages& p = open();
  // This label belongs to the picker itself, so the test covers a text inside the popup as well as
  // one below it.
  eng::Text& back = *buttonNamed(p.gameObject(), "ButtonBack").gameObject().getComponentInChildren<eng::Text>();
  EXPECT_EQ(back.text(), "Back");
  tap(buttonNamed(p.gameObject(), "ButtonFrench"));

  EXPECT_EQ(language::LanguageManager::language(), "French");
  // Saved by the tap itself, before the picker is closed.
  EXPECT_EQ(SavePrefs::GetString("Language", ""), "French");
  EXPECT_EQ(selected(p), std::vector<std::string>{"French"});
  EXPECT_EQ(belowText.text(), "Information");
  EXPECT_EQ(back.text(), "Retour");
  // The buttons keep naming their own languages.
  for (ButtonLanguage* b : buttons(p))
    EXPECT_EQ(b->title->text(), b->language == "French" ? "Français" : "English");

  tap(buttonNamed(p.gameObject(), "ButtonBack"));
  run(0.3);
  EXPECT_FALSE(p.gameObject().activeSelf());

  // The choice outlives the run: a fresh start reads it back.
  language::LanguageManager::Reload();
  EXPECT_EQ(language::LanguageManager::language(), "French");
}

TEST_F(LanguagesTest, ADestroyedPickerIsRemadeWithTheLanguageOfTheMoment) {
  PopupLanguages& p = open();
  // The picker is destroyed here, not just hidden, and the step lets the destruction complete. The
  // language change then happens with no picker alive, so the remade one must read the current
  // language as it is built.
  manager().InvokeCloseAndDestroyPopup<PopupLanguages>(&p);
  world.step();
  language::LanguageManager::language("French");  // reaches no dead button
  PopupLanguages& again = open();
  EXPECT_EQ(selected(again), std::vector<std::string>{"French"});
}

}  // namespace
