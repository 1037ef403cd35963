/*
 * Tests the spatial helpers of ExtensionMethods and ExtensionSpace: sprite order, angles, ranges,
 * searches up and down the transform tree, and lookups that need a navigation mesh or a camera.
 * SpaceTest gives a test its own world and a record of log messages, since several helpers report
 * bad input by logging and returning a default. AncestorTest adds a fixed chain of four objects
 * with chosen tags and layers. Helpers that are pure arithmetic are tested without a fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ExtensionSpace.h"

namespace {

// Comparing squares avoids a root: 1e-8 squared units means closer than 1e-4 units.
bool near(eng::Vec2 a, eng::Vec2 b) { return (a - b).sqrMagnitude() < 1e-8f; }
bool near(eng::Vec3 a, eng::Vec3 b) { return (a - b).sqrMagnitude() < 1e-8f; }

class SpaceTest : public ::testing::Test {
 protected:
  SpaceTest() {
    token = eng::log::subscribe([this](eng::LogLevel, const std::string& m) { logged.push_back(m); });
    // A setting shared by the whole process, so the destructor has to turn it on again.
    eng::log::setConsoleEnabled(false);
  }
  ~SpaceTest() override {
    eng::log::setConsoleEnabled(true);
    eng::log::unsubscribe(token);
    // A lookup set by a test may refer to that test's locals and must not survive into the next
    // one.
    ExtensionSpace::SetCameraLookup({});
  }
  eng::Transform& make(const char* name, eng::Transform* parent = nullptr) {
    return world.createObject(name, parent).transform();
  }
  bool wasLogged(const std::string& text) const {
    for (const auto& m : logged)
      if (m == text) return true;
    return false;
  }
  // Members are destroyed in reverse order, so the world outlives logged. By then the destructor
  // body has unsubscribed, and a message logged while the world goes down cannot reach the dead
  // list.
  eng::World world;
  std::vector<std::string> logged;
  int token = 0;
};

TEST_F(SpaceTest, OrderInSpriteIsMinusThousandTimesHeightTruncated) {
  struct Case {
    float y, bonus;
    int32_t order;
  };
  // The product is cut toward zero, not rounded: -1234.5 becomes -1234 and 1.9 becomes 1. The
  // bonus is added to the height before scaling, (2 + 0.5) * -1000 = -2500. A height of 3e7 would
  // need -3e10, so the result stops at the limits of int32_t.
  for (Case c : {Case{1.2345f, 0, -1234}, Case{-0.5f, 0, 500}, Case{0, 0, 0}, Case{2.0f, 0.5f, -2500},
                 Case{-0.0019f, 0, 1}, Case{3e7f, 0, INT32_MIN}, Case{-3e7f, 0, INT32_MAX}}) {
    eng::Transform& t = make("sprite");
    t.setPosition({4, c.y, 0});
    EXPECT_EQ(ExtensionMethods::OrderInSprite(t, c.bonus), c.order) << "y " << c.y << " bonus " << c.bonus;
  }
}

TEST_F(SpaceTest, OrderInSpriteReadsTheWorldHeight) {
  eng::Transform& parent = make("slot");
  parent.setPosition({0, 2, 0});
  eng::Transform& tower = make("tower", &parent);
  tower.setLocalPosition({0, 0.5f, 0});
  // World height is 2 + 0.5; the local height alone would give -500.
  EXPECT_EQ(ExtensionMethods::OrderInSprite(tower, 0), -2500);
}

TEST_F(SpaceTest, ChangeMaterialOnlyReplacesTheRenderersOverridesAndShows) {
  auto& r = world.service<eng::Renderer>();
  ASSERT_TRUE(r.open(world, true, 100, 100));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  // Solid blue, so a red flash shows up in both channels that are read back below.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
  r.sprites()->addSprite("unit", surface);
  SDL_FreeSurface(surface);
  world.createObject("main").addComponent<eng::Camera>().orthographicSize = 0.5f;
  auto& skin = world.createObject("skin").addComponent<eng::SpriteRenderer>();
  skin.setSprite("unit");

  // A freeze tint first, then a hit flash: the flash's block replaces it.
  ExtensionMethods::ChangeMaterialOnly(&skin, [](eng::MaterialPropertyBlock& b) {
    b.setFloat("_OverlayGlow", 4.5f);
    b.setFloat("_OverlayBlend", 0.9f);
  });
  ExtensionMethods::ChangeMaterialOnly(&skin, [](eng::MaterialPropertyBlock& b) {
    b.setColor("_HitEffectColor", {1, 0, 0, 1});
    b.setFloat("_HitEffectBlend", 1);
  });
  eng::MaterialPropertyBlock set;
  skin.getPropertyBlock(set);
  // Each call hands its callback an empty block, so an effect has to set all the properties it
  // needs; nothing carries over from the one before.
  EXPECT_FALSE(set.has("_OverlayGlow"));
  EXPECT_FLOAT_EQ(set.getFloat("_HitEffectBlend"), 1);
  world.step();
  // Reads the centre of the 100 by 100 target. This shows that the overrides reach the drawn image
  // and not just the getter.
  eng::Color c = r.readPixel(50, 50);
  EXPECT_GT(c.r, 0.95f);
  EXPECT_LT(c.b, 0.05f);

  bool called = false;
  ExtensionMethods::ChangeMaterialOnly(static_cast<eng::SpriteRenderer*>(nullptr),
                                       [&](eng::MaterialPropertyBlock&) { called = true; });
  // With a null renderer the callback is skipped entirely, so its side effects do not happen
  // either.
  EXPECT_FALSE(called);
}

TEST(ExtensionMethodsLevels, UpLevelStepsTierThenTheBranchTaken) {
  struct Case {
    LevelTuple in, out;
  };
  // The first number climbs to 4, and after that the branch that is not zero steps. In {5, 2, 7}
  // the first number is brought back to 4 and only the middle one steps, as it is considered
  // first. {4, 0, 0} has no branch chosen and stays.
  for (Case c : {Case{{1, 0, 0}, {2, 0, 0}}, Case{{2, 0, 0}, {3, 0, 0}}, Case{{3, 0, 0}, {4, 0, 0}},
                 Case{{4, 2, 0}, {4, 3, 0}}, Case{{4, 0, 1}, {4, 0, 2}}, Case{{4, 0, 3}, {4, 0, 4}},
                 Case{{5, 2, 7}, {4, 3, 7}}, Case{{4, 0, 0}, {4, 0, 0}}}) {
    EXPECT_EQ(ExtensionMethods::UpLevel(c.in), c.out);
  }
}

TEST(ExtensionMethodsGeometry, FromToRotationIsTheSignedAngleAboutZ) {
  EXPECT_NEAR(ExtensionMethods::FromToRotation({1, 0}, {0, 1}).z, 90.0f, 1e-3f);
  EXPECT_NEAR(ExtensionMethods::FromToRotation({1, 0}, {0, -1}).z, -90.0f, 1e-3f);
  // Exactly opposite directions give +180, not -180.
  EXPECT_NEAR(ExtensionMethods::FromToRotation({1, 0}, {-1, 0}).z, 180.0f, 1e-3f);
  EXPECT_NEAR(ExtensionMethods::FromToRotation({2, 0}, {3, 3}).z, 45.0f, 1e-3f);
  // A zero vector has no direction, so the result is no rotation instead of an undefined angle.
  EXPECT_EQ(ExtensionMethods::FromToRotation({0, 0}, {0, 1}), eng::Vec3(0, 0, 0));
}

TEST(ExtensionMethodsGeometry, EllipseRangeHoldsItsRimAndNothingWithAZeroRadius) {
  eng::Vec2 pivot{10, -3};
  EXPECT_TRUE(ExtensionMethods::IsTargetInRangeElipse(pivot, pivot + eng::Vec2{2, 0}, 2, 1));
  EXPECT_TRUE(ExtensionMethods::IsTargetInRangeElipse(pivot, pivot + eng::Vec2{0, 1}, 2, 1));
  // Inside the bounding box but outside the ellipse: (1.5 / 2)^2 + (0.8 / 1)^2 = 0.5625 + 0.64,
  // which is more than 1.
  EXPECT_FALSE(ExtensionMethods::IsTargetInRangeElipse(pivot, pivot + eng::Vec2{1.5f, 0.8f}, 2, 1));
  // A zero radius rejects even the pivot, where the ratio would be 0 / 0.
  EXPECT_FALSE(ExtensionMethods::IsTargetInRangeElipse(pivot, pivot, 0, 1));
  EXPECT_FALSE(ExtensionMethods::IsTargetInRangeElipse(pivot, pivot + eng::Vec2{0, 0.5f}, 0, 1));
}

TEST(ExtensionMethodsLayers, MasksAndMovingTypes) {
  enum class Moving : int32_t { Walk = 0, UnderGround = 1, Fly = 2 };
  // Behaves as a bit test that asks whether all bits of the second argument are set: 1 lacks bit
  // 2, 3 has it, and an argument of 0 asks for nothing and so holds.
  EXPECT_FALSE(ExtensionMethods::MovingTypeContains(Moving::UnderGround, 2));
  EXPECT_TRUE(ExtensionMethods::MovingTypeContains(Moving::UnderGround, 0));
  EXPECT_TRUE(ExtensionMethods::MovingTypeContains(static_cast<Moving>(3), 2));
  EXPECT_TRUE(ExtensionMethods::Contains(1u << 5, 5));
  EXPECT_TRUE(ExtensionMethods::Contains(1u << 5, 37));  // layer modulo 32
  EXPECT_FALSE(ExtensionMethods::Contains(1u << 5, 4));
  EXPECT_EQ(ExtensionMethods::SetA({0.1f, 0.2f, 0.3f, 1}, 0.5f), eng::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

// root(tag "Map") > slot > tower > part
class AncestorTest : public SpaceTest {
 protected:
  AncestorTest()
      : root(make("root")), slot(make("slot", &root)), tower(make("tower", &slot)), part(make("part", &tower)) {
    root.gameObject().setTag("Map");
    // The only object moved off layer 0; the mask 1u << 0 below matches the others.
    slot.gameObject().setLayer(8);
    tower.gameObject().setTag("Map");  // never tested as the start's own tag
  }
  // References are bound in the order declared here. A parent must stay ahead of its child,
  // because the constructor passes each one on to the next make().
  eng::Transform &root, &slot, &tower, &part;
};

TEST_F(AncestorTest, FindParentTagStopsBelowTheTaggedAncestor) {
  EXPECT_EQ(ExtensionMethods::FindParentTag(&part, "Map"), &part);  // its parent carries the tag
  // The last argument alone decides the result here: true gives null, false gives the object where
  // the walk stopped.
  EXPECT_EQ(ExtensionMethods::HighParentTag(&part, "Map", true), nullptr);
  EXPECT_EQ(ExtensionMethods::HighParentTag(&part, "Map", false), &part);
  // The tower's own tag is ignored. Its parent slot has no tag but slot's parent does, so the walk
  // ends at slot.
  EXPECT_EQ(ExtensionMethods::FindParentTag(&tower, "Map"), &slot);
  // Without a match the walk runs to the top, so a root in return does not prove that the tag was
  // found.
  EXPECT_EQ(ExtensionMethods::FindParentTag(&part, "Nothing"), &root);
  EXPECT_EQ(ExtensionMethods::FindParentTag(&root, "Map"), &root);
  EXPECT_EQ(ExtensionMethods::FindParentTag(nullptr, "Map"), nullptr);
}

TEST_F(AncestorTest, LayerSearches) {
  EXPECT_EQ(ExtensionMethods::FindParentLayer(&part, 8), &slot);
  EXPECT_EQ(ExtensionMethods::FindParentLayer(&part, 9), &root);  // the root's layer is not tested
  // Takes a bit mask, where FindParentLayer takes the plain layer number: 1u << 8 here, 8 there.
  EXPECT_EQ(ExtensionMethods::HighParentLayer(&part, 1u << 8, true), &slot);
  EXPECT_EQ(ExtensionMethods::HighParentLayer(&part, 1u << 0, true), &part);  // the start itself matches
  EXPECT_EQ(ExtensionMethods::HighParentLayer(&part, 1u << 9, false), &root);
  // When no layer matches, true gives null, while false gives the topmost object.
  EXPECT_EQ(ExtensionMethods::HighParentLayer(&root, 1u << 9, true), nullptr);
  EXPECT_EQ(ExtensionMethods::HighParent(&part), &root);
  EXPECT_EQ(ExtensionMethods::HighParent(&root), &root);
  EXPECT_EQ(ExtensionMethods::HighParent(nullptr), nullptr);
}

TEST_F(AncestorTest, ChildrenByOrderAndName) {
  eng::Transform& second = make("tower", &slot);
  EXPECT_EQ(ExtensionMethods::GetChilden(slot), (std::vector<eng::Transform*>{&tower, &second}));
  // Two children share the name; the first in sibling order wins.
  EXPECT_EQ(ExtensionMethods::GetChild(slot, "tower"), &tower);
  EXPECT_EQ(ExtensionMethods::GetChild(slot, "Tower"), nullptr);
  EXPECT_EQ(ExtensionMethods::GetChild(root, "part"), nullptr);  // direct children only
  EXPECT_EQ(ExtensionMethods::MainID(slot.gameObject()), std::to_string(slot.gameObject().instanceId()));
}

TEST_F(AncestorTest, DestroyAllChildWithPoolDetachesEveryChild) {
  make("second", &slot);
  // A handle can still be asked about the object after its destruction, which a reference could
  // not.
  eng::Handle<eng::SceneObject> first(&tower.gameObject());
  ExtensionMethods::DestroyAllChildWithPool(slot);
  // The children are off the parent at once, before the world steps, so new ones can be attached
  // without mixing with the old.
  EXPECT_EQ(slot.childCount(), 0);
  world.step();
  EXPECT_FALSE(first);  // no pool knows it: destroyed
}

TEST_F(SpaceTest, AnglesAndRotations) {
  // The angle of the first point as seen from the second, counter-clockwise from the x axis. Depth
  // is ignored, and coinciding points give 0.
  EXPECT_NEAR(ExtensionSpace::Angle2D({0, 1, 0}, {0, 0, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(ExtensionSpace::Angle2D({-1, 0, 5}, {0, 0, 0}), 180.0f, 1e-4f);
  EXPECT_EQ(ExtensionSpace::Angle2D({3, 3, 0}, {3, 3, 9}), 0.0f);

  eng::Transform& a = make("a");
  eng::Transform& b = make("b");
  eng::Transform& arrow = make("arrow");
  a.setPosition({0, 5, 0});
  ExtensionSpace::RotateTowards(arrow, a, b, false);
  EXPECT_NEAR(arrow.eulerAngles().z, 90.0f, 1e-3f);
  ExtensionSpace::RotateTowards(arrow, a, b, true);
  // Folds -90 and 270 into one value, since either may come back for the same rotation.
  EXPECT_NEAR(std::fmod(arrow.eulerAngles().z + 360.0f, 360.0f), 270.0f, 1e-3f);
  ExtensionSpace::RotateDirection2D(arrow, {-1, -1});
  EXPECT_NEAR(std::fmod(arrow.eulerAngles().z + 360.0f, 360.0f), 225.0f, 1e-3f);
}

TEST_F(SpaceTest, RescaleGivesTheWorldScaleAndLeavesARootAlone) {
  eng::Transform& parent = make("parent");
  parent.setLocalScale({2, 2, 1});
  // Siblings on both sides give the child index 1, which would change if rescaling detached it and
  // put it back at the end.
  make("first", &parent);
  eng::Transform& child = make("child", &parent);
  make("last", &parent);
  ExtensionSpace::Rescale(child, {1, 1, 1});
  // Under a parent scaled by 2 this takes a local scale of 0.5.
  EXPECT_TRUE(near(child.lossyScale(), {1, 1, 1}));
  EXPECT_EQ(child.parent(), &parent);
  EXPECT_EQ(child.siblingIndex(), 1);

  eng::Transform& root = make("root");
  root.setLocalScale({3, 3, 3});
  ExtensionSpace::Rescale(root, {1, 1, 1});
  EXPECT_EQ(root.localScale(), eng::Vec3(3, 3, 3));
}

TEST_F(SpaceTest, RandomDirectionDrawsMinusOneOrZero) {
  bool sawMinus = false, sawZero = false;
  for (int i = 0; i < 200; ++i) {
    // The pivot's values would show up in the result if they were added to the direction, and the
    // check below would fail.
    eng::Vec3 d = ExtensionSpace::RandomDirectionInPivot({0.25f, -4, 8});
    for (float v : {d.x, d.y, d.z}) {
      ASSERT_TRUE(v == -1.0f || v == 0.0f) << v;
      (v < 0 ? sawMinus : sawZero) = true;
    }
  }
  EXPECT_TRUE(sawMinus && sawZero);
}

TEST_F(SpaceTest, PivotDirectionIsClampedBetweenTheTwoPoints) {
  // The distance is measured from the first point and held between 0 and the gap of 10: 3 stays 3,
  // 30 becomes 10 and -1 becomes 0.
  EXPECT_TRUE(near(ExtensionSpace::GetPivotDirectionIfMaxRange({0, 0}, {10, 0}, 3), {3, 0, 0}));
  EXPECT_TRUE(near(ExtensionSpace::GetPivotDirectionIfMaxRange({0, 0}, {10, 0}, 30), {10, 0, 0}));
  EXPECT_TRUE(near(ExtensionSpace::GetPivotDirectionIfMaxRange({0, 0}, {10, 0}, -1), {0, 0, 0}));
  EXPECT_TRUE(near(ExtensionSpace::GetPivotDirectionIfMaxRange({2, 2}, {2, 2}, 5), {2, 2, 0}));
  EXPECT_TRUE(wasLogged("A and B are the same point. Returning A as C."));
}

TEST_F(SpaceTest, EllipsePointOnTheRimOrInside) {
  // A target beyond the rim is pulled back along the line to the centre, from 4 to the radius 2;
  // one inside is returned unchanged.
  EXPECT_TRUE(near(ExtensionSpace::FindEllipsePoint({0, 0}, {4, 0}, 2, 1), {2, 0}));
  EXPECT_TRUE(near(ExtensionSpace::FindEllipsePoint({0, 0}, {1, 0}, 2, 1), {1, 0}));
  EXPECT_TRUE(near(ExtensionSpace::FindEllipsePoint({1, 1}, {1, 5}, 2, 1), {1, 2}));
  // A target on the centre gives no line to follow and is returned as it is.
  EXPECT_TRUE(near(ExtensionSpace::FindEllipsePoint({1, 1}, {1, 1}, 2, 1), {1, 1}));
}

TEST_F(SpaceTest, ClosestVectorPrefersTheEarliestAndRefusesAnEmptyList) {
  // The distances are 3, 2 and 2; the tie goes to the earlier entry.
  EXPECT_TRUE(near(ExtensionSpace::FindClosestVector({0, 0}, {{3, 0}, {0, -2}, {2, 0}}), {0, -2}));
  EXPECT_TRUE(near(ExtensionSpace::FindClosestVector({0, 0}, {{1, 0}, {-1, 0}}), {1, 0}));
  try {
    ExtensionSpace::FindClosestVector({0, 0}, {});
    FAIL() << "an empty list must raise";
  } catch (const std::invalid_argument& e) {
    // Compared byte for byte, so this literal must keep the same text encoding as the message that
    // is thrown.
    EXPECT_STREQ(e.what(), "Danh sách vector không được rỗng.");
  }
}

TEST_F(SpaceTest, PointInNavFindsTheNearestWalkablePointOrKeepsThePivot) {
  eng::Vec3 far{50, 50, 7};
  // Has to come before bake(): it expects the point back because there is no mesh to search.
  EXPECT_EQ(ExtensionSpace::PointInNav(far, eng::kAllAreas), far);  // no mesh yet
  eng::WalkableArea area;
  area.outer.push_back({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  ASSERT_TRUE(eng::navigation().bake(area));
  eng::Vec3 p = ExtensionSpace::PointInNav({15, 5, 7}, eng::kAllAreas);
  // The nearest point of the 10 by 10 square is on its right edge. The tolerance allows for a
  // baked edge that is not exactly at 10, while z is carried over from the pivot.
  EXPECT_NEAR(p.x, 10.0f, 0.2f);
  EXPECT_NEAR(p.y, 5.0f, 0.2f);
  EXPECT_EQ(p.z, 7.0f);
  EXPECT_EQ(ExtensionSpace::PointInNav({500, 5, 0}, eng::kAllAreas), eng::Vec3(500, 5, 0));  // beyond 100 units
}

TEST_F(SpaceTest, WorldToRectPointUsesTheMainCameraOfTheRegistry) {
  eng::Transform& canvas = make("canvas");
  EXPECT_EQ(ExtensionSpace::WorldToRectPoint2D({1, 1, 0}, &canvas), eng::Vec2(0, 0));
  EXPECT_TRUE(wasLogged("MainCamera or CanvasRect is null."));

  auto& camera = world.createObject("cam").addComponent<eng::Camera>();
  // Answers to "main" alone, so a request under another id would get null and fail the checks
  // below.
  ExtensionSpace::SetCameraLookup([&](std::string_view id) { return id == "main" ? &camera : nullptr; });
  // Without this the message from the first call would satisfy the next check.
  logged.clear();
  EXPECT_EQ(ExtensionSpace::WorldToRectPoint2D({1, 1, 0}, nullptr), eng::Vec2(0, 0));
  EXPECT_TRUE(wasLogged("MainCamera or CanvasRect is null."));

  eng::Vec3 screen = camera.worldToScreenPoint({1, 1, 0});
  // The canvas is still at the origin, so the result equals the screen point; once it moves, its
  // position is subtracted.
  EXPECT_TRUE(near(ExtensionSpace::WorldToRectPoint2D({1, 1, 0}, &canvas), {screen.x, screen.y}));
  canvas.setPosition({100, 50, 0});
  EXPECT_TRUE(near(ExtensionSpace::WorldToRectPoint2D({1, 1, 0}, &canvas), {screen.x - 100, screen.y - 50}));
}

}  // namespace
