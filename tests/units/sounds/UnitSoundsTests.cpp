#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/VardelCloudSetting.h"
#include "foundation/AudioManager.h"
#include "support/LogCapture.h"
#include "units/EnemyTemplates.h"
#include "units/UnitFixture.h"
#include "units/heroes/HeroTemplates.h"
#include "units/sounds/UnitSounds.h"
#include "units/special/EnemyAbilities.h"
#include "units/towers/TowerTemplates.h"

namespace {

const char* kJson = R"({"animations": {"idle": {"duration": 1}, "run": {"duration": 1}, "attack": {"duration": 0.5},
  "attack_skill": {"duration": 0.5}, "die": {"duration": 0.5}}})";

// Voices heard through the sound manager: a key just played is held back
// from repeating for a moment, which tells what was played.
class UnitSoundsTest : public unit_test::UnitWorld {
 protected:
  UnitSoundsTest() { AudioManager::CreateInstance(); }

  template <class Voice>
  Voice& voiced(AnimatorForSkeleton*& anim) {
    auto& o = world.createObject("Voiced");
    auto& skeleton = o.addComponent<eng::SkeletonAnimation>();
    skeleton.state().setData(eng::SkeletonData::fromJson("voiced", nlohmann::ordered_json::parse(kJson)));
    anim = &o.addComponent<AnimatorForSkeleton>();
    anim->Skeleton = &skeleton;
    for (const char* a : {"idle", "run"}) anim->KeyAnims.set(a, true);
    for (const char* a : {"attack", "attack_skill", "die"}) anim->KeyAnims.set(a, false);
    auto& voice = o.addComponent<Voice>();
    voice.attackSounds = {"unit_swing"};
    voice.dieSounds = {"unit_die"};
    world.step(0.02f);
    return voice;
  }

  std::vector<std::string> heard() {
    std::vector<std::string> out;
    for (const char* key : {"unit_swing", "unit_die", "hero_skill"})
      if (AudioManager::Instance()->IsSoundBlocked(key)) out.emplace_back(key);
    return out;
  }
  void quiet() { run(0.3f); }
};

using Heard = std::vector<std::string>;

// Each animation start cues its own list; a hero also voices its skill
// cast, a soldier does not; other animations are silent.
TEST_F(UnitSoundsTest, AnimationStartsCueTheirSounds) {
  struct Case {
    const char* anim;
    Heard hero;
    Heard soldier;
  };
  const std::vector<Case> cases{{"attack", {"unit_swing"}, {"unit_swing"}},
                                {"die", {"unit_die"}, {"unit_die"}},
                                {"attack_skill", {"hero_skill"}, {}},
                                {"run", {}, {}}};
  AnimatorForSkeleton* heroAnim = nullptr;
  AnimatorForSkeleton* soldierAnim = nullptr;
  voiced<HeroSoundController>(heroAnim).attackSkillSounds = {"hero_skill"};
  voiced<ArmySoundController>(soldierAnim);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anim);
    quiet();
    heroAnim->CallAnime("idle");
    quiet();
    ASSERT_TRUE(heroAnim->CallAnime(c.anim));
    EXPECT_EQ(heard(), c.hero) << "hero";
    quiet();
    soldierAnim->CallAnime("idle");
    quiet();
    ASSERT_TRUE(soldierAnim->CallAnime(c.anim));
    EXPECT_EQ(heard(), c.soldier) << "soldier";
  }
}

// Switched off, a voice stops listening; switched on again, it listens once.
TEST_F(UnitSoundsTest, ASwitchedOffVoiceIsSilent) {
  AnimatorForSkeleton* anim = nullptr;
  auto& voice = voiced<ArmySoundController>(anim);
  voice.setEnabled(false);
  ASSERT_TRUE(anim->CallAnime("attack"));
  EXPECT_TRUE(heard().empty());
  voice.setEnabled(true);
  voice.setEnabled(false);
  voice.setEnabled(true);
  anim->CallAnime("idle");
  quiet();
  ASSERT_TRUE(anim->CallAnime("attack"));
  EXPECT_EQ(heard(), Heard{"unit_swing"});
  EXPECT_EQ(anim->OnPlayAnim.size(), 1u);
}

// An empty list plays nothing and says nothing; an unset entry is logged
// each time it is drawn.
TEST_F(UnitSoundsTest, EmptyListsAreQuietAndUnsetEntriesAreLogged) {
  testing_support::LogCapture log;
  BaseSoundObject::PlaySound({});
  EXPECT_TRUE(log.errors.empty());
  for (int i = 0; i < 3; ++i) BaseSoundObject::PlaySound({""});
  EXPECT_EQ(log.errors, (std::vector<std::string>(3, "Sound is not assigned.")));
  // Every entry of a list is drawn in time.
  Heard all;
  for (int i = 0; i < 40 && all.size() < 2; ++i) {
    quiet();
    BaseSoundObject::PlaySound({"unit_swing", "unit_die"});
    for (const std::string& k : heard())
      if (std::find(all.begin(), all.end(), k) == all.end()) all.push_back(k);
  }
  EXPECT_EQ(all.size(), 2u);
}

// The voices of the shipped units: every enemy, the barracks soldier, Arden's
// escort and every hero.
class ShippedVoicesTest : public UnitSoundsTest {
 protected:
  ShippedVoicesTest() {
    RegisterEnemyTemplates(world.templates());
    RegisterTowerTemplates(world.templates());
    RegisterHeroTemplates(world.templates());
  }
  eng::SceneObject* make(const std::string& name, eng::Vec3 at = {}) {
    const eng::Template* t = world.templates().find(name);
    EXPECT_TRUE(t) << name;
    eng::SceneObject* o = t ? SceneObjectExtension::Spawn(t, at) : nullptr;
    world.step(0.02f);
    return o;
  }
  // Steps up to `seconds`; whether `key` was played meanwhile.
  bool hears(const std::string& key, float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) {
      if (AudioManager::Instance()->IsSoundBlocked(key)) return true;
      world.step(0.02f);
    }
    return AudioManager::Instance()->IsSoundBlocked(key);
  }
};

// Every unit speaks, and every name it speaks is a sound of the packs; no
// key is in two packs (the second would be refused).
TEST_F(ShippedVoicesTest, EveryUnitHasAVoiceAndEveryNameIsASoundOfOnePack) {
  std::map<std::string, int> packsOf;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VARDEL_ASSET_DIR) / "AudioPacks")) {
    std::ifstream in(entry.path());
    const Json pack = Json::parse(in);
    for (const auto& [key, clip] : pack.items()) ++packsOf[key];
  }
  for (const auto& [key, count] : packsOf) EXPECT_EQ(count, 1) << key;

  std::vector<std::string> units{"Soldier_trooper", hero_templates::kArdenEscort};
  for (const auto& record : VardelCloudSetting::Instance().EnemiesCloud) units.push_back(record->Source);
  for (const auto& record : VardelCloudSetting::Instance().HeroesCloud) units.push_back(record->Source);
  std::set<std::string> names;
  for (const std::string& unit : units) {
    SCOPED_TRACE(unit);
    eng::SceneObject* o = make(unit);
    ASSERT_TRUE(o);
    const bool enemy = o->getComponent<BaseObject>()->IsEnemy;
    if (enemy) {
      auto* voice = o->getComponent<EnemySound>();
      ASSERT_TRUE(voice);
      EXPECT_FALSE(voice->dieSounds.empty());
      EXPECT_FALSE(voice->attackSounds.empty());
      for (const auto* list : {&voice->dieSounds, &voice->attackSounds, &voice->AwakeSounds, &voice->skillSounds})
        names.insert(list->begin(), list->end());
      if (auto* rush = o->getComponent<AwakeAndMoving>()) names.insert(rush->SoundSkill);
    } else {
      auto* voice = o->getComponentInChildren<ArmySoundController>(true);
      ASSERT_TRUE(voice);
      EXPECT_FALSE(voice->attackSounds.empty());
      EXPECT_FALSE(voice->dieSounds.empty());
      names.insert(voice->attackSounds.begin(), voice->attackSounds.end());
      names.insert(voice->dieSounds.begin(), voice->dieSounds.end());
      if (auto* hero = dynamic_cast<HeroSoundController*>(voice)) {
        EXPECT_FALSE(hero->attackSkillSounds.empty());
        names.insert(hero->attackSkillSounds.begin(), hero->attackSkillSounds.end());
      }
    }
    world.destroy(o);
    world.step(0.02f);
  }
  for (const std::string& name : names) {
    EXPECT_TRUE(AudioManager::Instance()->FindPack(name)) << name;
    EXPECT_EQ(packsOf[name], 1) << name;
  }
}

// An enemy's fall and blows are heard as they happen, and a boss roars as it
// arrives.
TEST_F(ShippedVoicesTest, EnemiesVoiceTheirFallTheirBlowsAndABossItsArrival) {
  std::shared_ptr<EnemyCloudData> boss;
  for (const auto& record : VardelCloudSetting::Instance().EnemiesCloud)
    if (record->Boss && !boss) boss = record;
  ASSERT_TRUE(boss);
  quiet();
  eng::SceneObject* big = make(boss->Source, {20, 0, 0});
  ASSERT_TRUE(big);
  EXPECT_TRUE(hears("boss_roar", 0.1f)) << "on its arrival";

  // A plain enemy held by a soldier that fights it strikes back, then falls.
  eng::SceneObject* o = make("Enemy_enemy0");
  ASSERT_TRUE(o);
  auto* unit = o->getComponent<BaseObject>();
  auto* voice = o->getComponent<EnemySound>();
  ASSERT_TRUE(unit && voice && voice->attackSounds.size() == 1 && voice->dieSounds.size() == 1);
  unit_test::UnitSpec soldier;
  soldier.hp = 100000;
  soldier.range = 1;
  soldier.damage = 1;
  spawn(soldier, {0.4f, 0, 0});
  EXPECT_TRUE(hears(voice->attackSounds[0], 6)) << "its blow";
  quiet();
  unit->Heath->KillUnit();
  EXPECT_TRUE(hears(voice->dieSounds[0], 0.1f)) << "its fall";
}

}  // namespace
