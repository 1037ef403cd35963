#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

// A triangle mesh in its object's local space.
struct Mesh {
  std::vector<eng::Vec3> vertices;
  std::vector<eng::Vec2> uv;
  std::vector<eng::Vec3> normals;
  std::vector<int> triangles;  // index triples into vertices

  void Clear();
  // One normal per vertex: the mean of its triangles' face normals.
  void RecalculateNormals();
  // Drops vertices no triangle uses (the indices follow).
  void Optimize();
};

// The mesh its object shows.
class MeshFilter : public eng::Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

// Draws its object's MeshFilter mesh in one colour.
class MeshRenderer : public eng::RendererComponent {
 public:
  eng::Color color = eng::Color::white();
  void draw(eng::RenderContext& ctx) override;

 private:
  std::vector<SDL_Vertex> verts_;
};

// Turns the outline of the object's 2D polygon collider into a mesh of the
// same shape, as an authoring step (bound to an editor action).
class ColliderMeshCreator : public eng::Component {
 public:
  eng::Handle<MeshFilter> meshFilter;
  eng::Handle<MeshRenderer> meshRenderer;
  eng::Handle<eng::PolygonCollider2D> col;
  std::shared_ptr<Mesh> mesh;

  void GenerateMesh();
  // Takes the three components of the own object (null where one is missing).
  void LoadData();
  // Makes the mesh from the collider (texture repeating once per unit) and
  // gives it to the mesh filter. Throws std::logic_error without a collider.
  void CreateMesh();
};
