/*
 * Checks that the skins listed in the hero tables become templates that spawn the right hero with
 * a skeleton of their own, and that a skin is refused with an error when its hero's template is
 * absent. The first test walks the tables against the world's registry, the second uses an empty
 * registry.
 */
#include "units/heroes/HeroSkinTemplates.h"

#include <string>

#include "data/ResourcesData.h"
#include "engine/anim/Skeleton.h"
#include "foundation/ExtensionMethods.h"
#include "support/LogCapture.h"
#include "units/Setup_Data.h"
#include "units/UnitFixture.h"
#include "units/heroes/HeroTemplates.h"

namespace {

class HeroSkinTemplatesTest : public unit_test::UnitWorld {
 protected:
  HeroSkinTemplatesTest() {
    // Heroes go first: a skin whose hero has no template yet is left out.
    RegisterHeroTemplates(world.templates());
    RegisterHeroSkinTemplates(world.templates());
  }
};

// Every skin a hero record lists spawns as that hero, in the skin's own body
// look, which plays every animation a hero uses.
TEST_F(HeroSkinTemplatesTest, EverySkinOfTheTablesSpawnsAsItsHeroInItsOwnLook) {
  testing_support::LogCapture log;
  int skins = 0;
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    // Entry 0 is passed over as it is no skin; the index i then doubles as the number at the end
    // of the skeleton's name.
    for (size_t i = 1; i < hero->sources.size(); ++i) {
      SCOPED_TRACE(hero->sources[i]);
      ++skins;
      const eng::Template* t = world.templates().find(hero->sources[i]);
      ASSERT_TRUE(t);
      eng::SceneObject* o = SceneObjectExtension::Spawn(t, {});
      ASSERT_TRUE(o);
      world.step(0.02f);
      auto* unit = o->getComponent<BaseObject>();
      ASSERT_TRUE(unit && unit->SetupData);
      EXPECT_EQ(dynamic_cast<Setup_Hero&>(*unit->SetupData).heroID, hero->heroID);
      auto* body = o->transform().find("Visual")->gameObject().getComponent<eng::SkeletonAnimation>();
      ASSERT_TRUE(body && body->skeletonData());
      EXPECT_EQ(body->skeletonData()->name(), "skin_" + ExtensionMethods::ToStringCached(hero->heroID) + "_" +
                                                std::to_string(i));
      for (const char* anim : {"idle", "run", "attack", "die", "build", "attack_skill"})
        EXPECT_GT(unit->Animator->GetAnimationDuration(anim), 0) << anim;
      world.destroy(o);
    }
  }
  // Guards against empty tables, with which the loops would check nothing and still pass.
  EXPECT_GE(skins, 4);
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(HeroSkinTemplatesTest, ASkinWhoseHeroHasNoTemplateIsLeftOutWithAnError) {
  eng::Templates empty;
  testing_support::LogCapture log;
  // The world's own registry was filled by the constructor, so a separate one is needed to have no
  // heroes in it.
  RegisterHeroSkinTemplates(empty);
  EXPECT_EQ(empty.find("Hero_Arden_Skin1"), nullptr);
  EXPECT_FALSE(log.errors.empty());
}

}  // namespace
