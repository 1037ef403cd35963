/*
 * Fills the introduction board from a hero's record and leads on to the hero board. Setup stores
 * the hero's id, and ViewHero later hands that id to the hero board's inventory, so Setup must
 * come first or HeroID::none is passed on.
 */
#include "menu/heroes/BoardIntroduceHero.h"

#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "foundation/ExtensionMethods.h"
#include "menu/boards/PopupHeroSetup.h"
#include "menu/heroes/HeroInventory.h"

void HeroSkillDescribe::Setup(const std::string& iconSprite, const std::string& title, const std::string& describe) {
  if (eng::Image* i = icon.get()) i->setSprite(iconSprite);
  if (eng::Text* t = titleText.get()) t->setText(title);
  if (eng::Text* t = describeText.get()) t->setText(describe);
}

void BoardIntroduceHero::Setup(HeroID id) {
  // Stored before the lookup, so the id changes even when no record is found and the old texts
  // stay.
  heroID = id;
  const std::shared_ptr<HeroCloudData> hero = ResourcesData::GetHeroDatabase(id);
  if (!hero) {
    eng::log::error("BoardIntroduceHero: no hero record for {}", ExtensionMethods::ToStringCached(id));
    return;
  }
  if (eng::Text* t = titleText.get()) t->setText(hero->Name);
  if (HeroSkillDescribe* main = mainSkill.get())
    main->Setup(hero->IconSkill, hero->mainSkillName(), hero->mainSkillDescribe());
  for (size_t i = 0; i < intrinsicSkills.size(); ++i) {
    // Intrinsic 0 is passed over: cell 0 shows intrinsic 1, cell 1 shows intrinsic 2.
    const int index = static_cast<int>(i) + 1;
    if (HeroSkillDescribe* cell = intrinsicSkills[i].get())
      cell->Setup(hero->GetIconIntrinsic(index), hero->GetIntrinsicName(index), hero->GetIntrinsicDescribe(index));
  }
}

void BoardIntroduceHero::ViewHero() {
  Board_UIs* boards = Board_UIs::Instance();
  if (!boards) {
    eng::log::error("BoardIntroduceHero: no board stack to open the hero board on");
    return;
  }
  boards->CloseBoard(gameObject().name());
  eng::SceneObject* board = boards->OpenAndReturnBoard(kHeroBoard);
  PopupHeroSetup* popup = nullptr;
  // The popup sits either on the board itself or behind a PopupLinkBoard. If neither gives one,
  // the board stays open without a hero being selected.
  if (board) {
    popup = board->getComponent<PopupHeroSetup>();
    if (!popup)
      if (auto* link = board->getComponent<PopupLinkBoard>()) popup = dynamic_cast<PopupHeroSetup*>(link->popup());
  }
  if (HeroInventory* panel = popup ? popup->heroInventory.get() : nullptr) panel->SelectHero(heroID);
}
