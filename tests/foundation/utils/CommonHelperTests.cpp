/*
 * Checks a factory that makes objects from a registered name and a list of arguments. The types of
 * the arguments, in order, choose among the constructors registered under that name.
 */
#include "foundation/utils/CommonHelper.h"

#include <gtest/gtest.h>

namespace {

struct Scout {
  Scout() = default;
  Scout(std::string n, int l) : name(std::move(n)), level(l) {}
  std::string name = "none";
  int level = 0;
};

TEST(CommonHelper, MakesRegisteredClassesByFullName) {
  EXPECT_EQ(CommonHelper::GetFullNameBattleClass("Enemy"), "Battle.Enemy");
  CommonHelper::Register<Scout>("Tests.Scout");
  // The second registration adds to the first under the same name and does not replace it: the
  // empty call and the two-argument call both work below.
  CommonHelper::Register<Scout, std::string, int>("Tests.Scout");
  auto plain = CommonHelper::GetInstanceOf<Scout>("Tests.Scout");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->name, "none");
  auto named = CommonHelper::GetInstanceOf<Scout>("Tests.Scout", {std::string("Ann"), 3});
  ASSERT_TRUE(named);
  EXPECT_EQ(named->name, "Ann");
  EXPECT_EQ(named->level, 3);
  // No constructor takes these arguments; an unknown name gives nothing.
  EXPECT_THROW(CommonHelper::GetInstance("Tests.Scout", {3, std::string("Ann")}), std::invalid_argument);
  EXPECT_THROW(CommonHelper::GetInstance("Tests.Scout", {1.5}), std::invalid_argument);
  EXPECT_EQ(CommonHelper::GetInstance("Battle.Enemy"), nullptr);
  // The name is known, but the object is no int, so the typed call gives null and does not throw.
  EXPECT_EQ(CommonHelper::GetInstanceOf<int>("Tests.Scout"), nullptr);  // not that type
}

}  // namespace
