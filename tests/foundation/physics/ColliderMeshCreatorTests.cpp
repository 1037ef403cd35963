/*
 * Checks the mesh that ColliderMeshCreator builds from a polygon collider's outline: its area,
 * winding, UVs, normals and what happens on a rebuild. GenerateMesh is the full path, which also
 * hands the mesh to a MeshFilter if there is one. CreateMesh is called alone to rebuild after the
 * points change. LoadData looks up the neighbouring components and tolerates their absence, while
 * CreateMesh needs the collider.
 */
#include "foundation/physics/ColliderMeshCreator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"

namespace {

// Sums half the cross product of two edges per triangle. The sum is signed: counter-clockwise
// triangles add and clockwise ones subtract, so a flipped triangle lowers the result instead of
// passing unnoticed.
float area(const Mesh& m) {
  float sum = 0;
  // Written as i + 2 < size because size is unsigned, and size - 2 would wrap round on an empty
  // mesh.
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    const auto a = m.vertices[size_t(m.triangles[i])], b = m.vertices[size_t(m.triangles[i + 1])],
               c = m.vertices[size_t(m.triangles[i + 2])];
    sum += ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return sum;
}

TEST(ColliderMeshCreator, ASquareColliderBecomesAMeshWithUvsPerUnit) {
  eng::World world;
  auto& o = world.createObject("ground");
  o.transform().setPosition({10, 5, 0});  // the mesh stays in local space
  o.addComponent<eng::PolygonCollider2D>(std::vector<eng::Vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  auto& filter = o.addComponent<MeshFilter>();
  o.addComponent<MeshRenderer>();
  auto& creator = o.addComponent<ColliderMeshCreator>();
  creator.GenerateMesh();
  ASSERT_TRUE(creator.mesh);
  EXPECT_EQ(filter.mesh, creator.mesh);
  const Mesh& m = *creator.mesh;
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.triangles.size(), 6u);
  EXPECT_FLOAT_EQ(area(m), 4);  // counter-clockwise, covering the square
  // Starts outside the square on both sides, so the first vertex replaces both bounds.
  eng::Vec2 lo{9, 9}, hi{-9, -9};
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    // UVs equal the local x and y, so one texture unit spans one unit of length. Had the object's
    // position leaked in, x would run from 9 to 11 instead of -1 to 1.
    EXPECT_EQ(m.uv[i], m.vertices[i].xy());
    lo = {std::min(lo.x, m.uv[i].x), std::min(lo.y, m.uv[i].y)};
    hi = {std::max(hi.x, m.uv[i].x), std::max(hi.y, m.uv[i].y)};
    EXPECT_NEAR(m.normals[i].z, 1, 1e-5f);
  }
  EXPECT_EQ(lo, (eng::Vec2{-1, -1}));
  EXPECT_EQ(hi, (eng::Vec2{1, 1}));
}

TEST(ColliderMeshCreator, AConcaveOutlineKeepsItsAreaAndARemakeClearsTheOldMesh) {
  eng::World world;
  auto& o = world.createObject("ell");
  auto& col = o.addComponent<eng::PolygonCollider2D>(
      std::vector<eng::Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // clockwise-free L of area 3
  col.setOffset({1, 0});
  auto& creator = o.addComponent<ColliderMeshCreator>();
  creator.GenerateMesh();  // no mesh filter: the mesh is only kept
  // Keeps hold of the first mesh so that it can still be examined after the rebuild.
  auto first = creator.mesh;
  ASSERT_TRUE(first);
  // The outline is a 2 by 2 square without its 1 by 1 corner, so 4 - 1 = 3. Triangles that filled
  // the notch would give more.
  EXPECT_FLOAT_EQ(area(*first), 3);
  EXPECT_EQ(first->vertices[0], (eng::Vec3{1, 0, 0}));  // the collider's offset applies
  col.setPoints({{0, 0}, {1, 0}, {0, 1}});
  creator.CreateMesh();
  EXPECT_TRUE(first->vertices.empty());  // the old mesh was cleared
  EXPECT_EQ(creator.mesh->triangles.size(), 3u);
}

// LoadData leaves both references empty without throwing, and the failure comes when the outline
// is needed.
TEST(ColliderMeshCreator, WithoutAColliderMakingTheMeshFails) {
  eng::World world;
  auto& creator = world.createObject("bare").addComponent<ColliderMeshCreator>();
  creator.LoadData();
  EXPECT_FALSE(creator.col);
  EXPECT_FALSE(creator.meshFilter);
  EXPECT_THROW(creator.CreateMesh(), std::logic_error);
}

}  // namespace
