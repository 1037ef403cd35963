#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/AudioManager.h"
#include "support/LogCapture.h"
#include "units/UnitFixture.h"
#include "units/sounds/UnitSounds.h"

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

}  // namespace
