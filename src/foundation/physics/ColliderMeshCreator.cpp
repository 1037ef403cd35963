/*
 * Builds a flat mesh from a polygon collider's outline and draws such meshes in a single colour.
 * CreateMesh fills a new Mesh, which the creator and the MeshFilter then share; MeshRenderer reads
 * it from the filter at each draw. LoadData has to run before CreateMesh, as GenerateMesh does,
 * because it finds the collider.
 */
#include "foundation/physics/ColliderMeshCreator.h"

#include <stdexcept>

#include "engine/render/Draw.h"

namespace {
eng::Vec3 cross(eng::Vec3 a, eng::Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
}  // namespace

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  normals.clear();
  triangles.clear();
}

// Sums the unnormalised cross products, whose length is twice the triangle's area, so larger
// triangles weigh more. The corners (0,0), (1,0), (0,1) in that order give +z.
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), eng::Vec3{});
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
               c = static_cast<size_t>(triangles[i + 2]);
    const eng::Vec3 n = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = n.normalized();
}

// Renumbers vertices in order of first use, with -1 in remap marking one not yet copied. With four
// vertices, the triangle {2, 0, 3} becomes {0, 1, 2} and vertex 1 is dropped.
void Mesh::Optimize() {
  std::vector<int> remap(vertices.size(), -1);
  std::vector<eng::Vec3> v, nrm;
  std::vector<eng::Vec2> t;
  for (int& index : triangles) {
    const auto i = static_cast<size_t>(index);
    if (remap[i] < 0) {
      remap[i] = static_cast<int>(v.size());
      v.push_back(vertices[i]);
      // uv and normals may be empty, in which case they stay empty.
      if (i < uv.size()) t.push_back(uv[i]);
      if (i < normals.size()) nrm.push_back(normals[i]);
    }
    index = remap[i];
  }
  vertices = std::move(v);
  uv = std::move(t);
  normals = std::move(nrm);
}

void MeshRenderer::draw(eng::RenderContext& ctx) {
  const MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh || filter->mesh->triangles.empty() || !ctx.sdl) return;
  const Mesh& m = *filter->mesh;
  // The buffer is a member, so its memory is reused from one draw to the next.
  verts_.resize(m.vertices.size());
  const SDL_Color c{eng::toByte(color.r), eng::toByte(color.g), eng::toByte(color.b), eng::toByte(color.a)};
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    verts_[i].position = ctx.toPixels(transform().transformPoint(m.vertices[i]));
    verts_[i].color = c;
    verts_[i].tex_coord = {0, 0};
  }
  SDL_RenderGeometry(ctx.sdl, nullptr, verts_.data(), static_cast<int>(verts_.size()), m.triangles.data(),
                     static_cast<int>(m.triangles.size()));
  ++ctx.drawn;
}

void ColliderMeshCreator::GenerateMesh() {
  LoadData();
  CreateMesh();
}

void ColliderMeshCreator::LoadData() {
  meshFilter = getComponent<MeshFilter>();
  meshRenderer = getComponent<MeshRenderer>();
  col = getComponent<eng::PolygonCollider2D>();
}

void ColliderMeshCreator::CreateMesh() {
  if (mesh) mesh->Clear();
  if (!col) throw std::logic_error("ColliderMeshCreator: no PolygonCollider2D on " + gameObject().name());
  auto made = std::make_shared<Mesh>();
  const eng::Vec2 offset = col->offset();
  // The vertices keep the order of the collider's points, which the triangle indices refer to.
  for (eng::Vec2 p : col->points()) made->vertices.push_back({p.x + offset.x, p.y + offset.y, 0});
  col->triangles(made->triangles);
  for (const eng::Vec3& v : made->vertices) made->uv.push_back({v.x, v.y});
  // Must precede Optimize, which moves the normals along with their vertices.
  made->RecalculateNormals();
  made->Optimize();
  mesh = made;
  if (MeshFilter* f = meshFilter.get()) f->mesh = mesh;
}
