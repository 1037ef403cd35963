/*
 * Keeps a Box2D world in step with the scene's colliders and bodies, and answers overlap and cast
 * queries on it. Enabled components register themselves and build Box2D bodies and fixtures, whose
 * user data points back to the collider. A fixed step carries moved transforms into Box2D, steps
 * it, writes awake bodies back, compares trigger overlaps with the last step and then sends the
 * queued events. Queries also carry moved transforms over first, then gather fixtures by bounding
 * box into a shared candidate list and test their exact shapes.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Sort.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Stands in for infinite and larger cast distances, so that the end point and the query box stay
// finite.
constexpr float kMaxCastDistance = 1.0e5f;
constexpr float kTouchSlack = 1.0e-5f;  // rounding room for "touching counts"

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The pointer is the one Sink::add stored in the fixture. The const_cast only serves to reach the
// accessor; the fixture is not changed.
Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The angle is in degrees, as the transform gives it. Box2D works in radians, hence the kDeg2Rad
// wherever a pose is handed over.
struct Pose {
  Vec2 pos;
  float angle = 0;
  Vec2 scale;
};

Pose worldPose(const Transform& t) {
  Vec3 p = t.position();
  Vec3 s = t.lossyScale();
  return {p.xy(), t.eulerAngles().z, {s.x, s.y}};
}

// Pose of `t` in the frame of `frame` (position in the frame's local space,
// angle relative, world scale).
Pose relativePose(const Transform& t, const Transform& frame) {
  // Seen from the body, a child's pose changes only when the child moves against its body (or by
  // rounding), so a pair that travels together need not be rebuilt. The scale stays the world
  // scale because fixture sizes are built from it.
  Vec3 lp = frame.inverseTransformPoint(t.position());
  Vec3 s = t.lossyScale();
  return {lp.xy(), t.eulerAngles().z - frame.eulerAngles().z, {s.x, s.y}};
}

// A cheap fingerprint of a transform's world placement: the images of the
// origin and of the two unit points. Equal fingerprints, nothing moved.
bool keyChanged(const Transform& t, Vec2 (&key)[3], uint32_t& seenVersion) {
  if (t.version() == seenVersion) return false;  // not moved since last seen
  // The call marks the placement as seen, so a second call without a move in between returns
  // false. createInWorld calls it only for that effect.
  seenVersion = t.version();
  Vec2 o = t.position().xy();
  // The origin alone would miss turning and scaling. A quarter turn about the origin leaves `o` in
  // place but takes the image of (1, 0) to (0, 1).
  Vec2 x = t.transformPoint({1, 0, 0}).xy();
  Vec2 y = t.transformPoint({0, 1, 0}).xy();
  if (key[0] == o && key[1] == x && key[2] == y) return false;
  key[0] = o, key[1] = x, key[2] = y;
  return true;
}

bool samePose(const Pose& p, Vec2 pos, float angle, Vec2 scale) {
  return p.pos == pos && p.angle == angle && p.scale == scale;
}

// Gathers the fixtures whose broad-phase box meets the query box and whose collider's layer is in
// the mask. Returning true keeps the query going. A collider made of several fixtures can appear
// several times, so callers that list colliders drop the repeats.
class CandidateQuery final : public b2QueryCallback {
 public:
  CandidateQuery(std::vector<b2Fixture*>& out, LayerMask mask) : out_(out), mask_(mask) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = colliderOf(f);
    if (c && maskHolds(mask_, c->layer())) out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
  LayerMask mask_;
};

// Closest point of the fixture's exact shape (no polygon skin) to `p`, and
// the distance to it; 0 when `p` is inside.
float closestPoint(const b2Fixture* f, Vec2 p, Vec2& closest) {
  const b2Shape* s = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  // With useRadii off, b2Distance would see a circle as its bare centre, so circles are worked out
  // here. Centre (0, 0), radius 1 and p (3, 0) give the closest point (1, 0) and distance 2.
  if (s->GetType() == b2Shape::e_circle) {
    auto* c = static_cast<const b2CircleShape*>(s);
    Vec2 center = fromB2(b2Mul(xf, c->m_p));
    Vec2 d = p - center;
    float len = d.magnitude();
    // Also keeps a zero `len`, with p on the centre, away from the division below.
    if (len <= c->m_radius) {
      closest = p;
      return 0;
    }
    closest = center + d / len * c->m_radius;
    return len - c->m_radius;
  }
  b2Vec2 point = toB2(p);
  b2DistanceInput in;
  in.proxyA.Set(&point, 1, 0);
  in.proxyB.Set(s, 0);
  in.transformA.SetIdentity();
  in.transformB = xf;
  in.useRadii = false;
  b2SimplexCache cache;
  // A count of 0 tells b2Distance that there is no earlier result to start from.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  if (out.distance <= 0) {
    closest = p;
    return 0;
  }
  closest = fromB2(out.pointB);
  return out.distance;
}

// The nearest contact found so far. `t` is a distance along the unit direction and is also the
// limit: a later contact replaces this one only when its t is no greater.
struct Sweep {
  double t = std::numeric_limits<double>::infinity();
  Vec2 point, normal;
};

// First time t in [0, best] at which a circle of radius r moving from o
// along unit d touches the segment a-b from the side of its normal n.
void sweepFace(double ox, double oy, double dx, double dy, Vec2 a, Vec2 b, Vec2 n, double r, Sweep& best) {
  // The speed along the normal; at 0 or above the circle moves along the face or away from it.
  double denom = dx * n.x + dy * n.y;
  if (denom >= 0) return;
  // Solves for the centre being exactly r in front of the face's line. For the face y = 0 with
  // normal (0, 1), a start at (0, 5), direction (0, -1) and r = 1: denom is -1 and t = (1 - 5) /
  // -1 = 4.
  double t = (r - ((ox - a.x) * n.x + (oy - a.y) * n.y)) / denom;
  // A negative t means the circle starts closer to the face's line than r. It does not overlap the
  // shape, so another face or a corner has to decide.
  if (t < 0 || t > best.t) return;
  double cx = ox + dx * t - n.x * r, cy = oy + dy * t - n.y * r;
  double ex = b.x - a.x, ey = b.y - a.y;
  double ee = ex * ex + ey * ey;
  if (ee <= 0) return;
  double s = ((cx - a.x) * ex + (cy - a.y) * ey) / ee;
  // Past either end of the segment the contact belongs to a corner, which sweepPoint handles.
  if (s < 0 || s > 1) return;
  best.t = t;
  best.point = {static_cast<float>(cx), static_cast<float>(cy)};
  best.normal = n;
}

// First time at which the moving centre comes within r of point v.
void sweepPoint(double ox, double oy, double dx, double dy, Vec2 v, double r, Sweep& best, Vec2 contact) {
  // Solves |m + d t| = r for t; d has unit length, so the quadratic's leading factor is 1. Start
  // (-5, 0), direction (1, 0), v at (0, 0) and r = 1 give b = -5, c = 24, disc = 1 and t = 5 - 1 =
  // 4.
  double mx = ox - v.x, my = oy - v.y;
  double b = mx * dx + my * dy;
  double c = mx * mx + my * my - r * r;
  double disc = b * b - c;
  if (disc < 0) return;
  // The smaller root is where the circle first comes within r; the larger is where it leaves
  // again.
  double t = -b - std::sqrt(disc);
  if (t < 0 || t > best.t) return;
  best.t = t;
  best.point = contact;
  Vec2 centre{static_cast<float>(ox + dx * t), static_cast<float>(oy + dy * t)};
  Vec2 n = (centre - v).normalized();
  // With r = 0 the centre lands on v itself and gives no direction, so the normal points back
  // along the cast.
  best.normal = n == Vec2{} ? Vec2{static_cast<float>(-dx), static_cast<float>(-dy)} : n;
}

// A circle cast against one fixture, for a circle that does not start
// overlapping it.
bool sweepFixture(const b2Fixture* f, Vec2 o, Vec2 d, float radius, Sweep& best) {
  const b2Shape* s = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  const double ox = o.x, oy = o.y, dx = d.x, dy = d.y, r = radius;
  // On entry best.t holds the length limit of the cast. The result is true only when a contact was
  // found sooner than that.
  double before = best.t;
  switch (s->GetType()) {
    case b2Shape::e_circle: {
      auto* c = static_cast<const b2CircleShape*>(s);
      Vec2 center = fromB2(b2Mul(xf, c->m_p));
      // Growing the target by the cast radius turns circle against circle into a moving point
      // against one circle. The contact point is passed empty because it follows from the normal,
      // once the hit is known to be nearer.
      Sweep local;
      local.t = best.t;
      sweepPoint(ox, oy, dx, dy, center, r + c->m_radius, local, {});
      if (local.t < best.t) {
        best = local;
        best.point = center + local.normal * c->m_radius;
      }
      break;
    }
    case b2Shape::e_polygon: {
      auto* p = static_cast<const b2PolygonShape*>(s);
      Vec2 v[b2_maxPolygonVertices];
      for (int i = 0; i < p->m_count; ++i) v[i] = fromB2(b2Mul(xf, p->m_vertices[i]));
      // The region a centre cannot enter is the polygon grown by r: its faces pushed outward,
      // joined by arcs around the corners. The first loop tests the faces, the second the arcs,
      // and the smallest t wins.
      for (int i = 0; i < p->m_count; ++i) {
        // A normal is a direction, so it takes the rotation only and not the translation.
        Vec2 n = fromB2(b2Mul(xf.q, p->m_normals[i]));
        sweepFace(ox, oy, dx, dy, v[i], v[(i + 1) % p->m_count], n, r, best);
      }
      for (int i = 0; i < p->m_count; ++i) sweepPoint(ox, oy, dx, dy, v[i], r, best, v[i]);
      break;
    }
    case b2Shape::e_edge: {
      auto* e = static_cast<const b2EdgeShape*>(s);
      Vec2 a = fromB2(b2Mul(xf, e->m_vertex1)), b = fromB2(b2Mul(xf, e->m_vertex2));
      // The normal to the right of a to b: for a (0, 0) and b (2, 0) it is (0, -1). An edge can be
      // hit from both sides, so the second sweepFace call swaps the ends and negates the normal.
      Vec2 n = Vec2{(b - a).y, -(b - a).x}.normalized();
      sweepFace(ox, oy, dx, dy, a, b, n, r, best);
      sweepFace(ox, oy, dx, dy, b, a, -n, r, best);
      sweepPoint(ox, oy, dx, dy, a, r, best, a);
      sweepPoint(ox, oy, dx, dy, b, r, best, b);
      break;
    }
    default:
      break;
  }
  return best.t < before;
}

// The slack absorbs rounding: a centre 1.000005 away from the shape still touches with radius 1.
bool circleTouches(const b2Fixture* f, Vec2 center, float radius, Vec2* closest = nullptr) {
  Vec2 c;
  float d = closestPoint(f, center, c);
  if (closest) *closest = c;
  return d <= radius + kTouchSlack;
}

void pushUnique(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Orders ids by index, then by generation. pairOf uses it to give (a, b) and (b, a) the same key,
// and updateTriggers to sort its pairs.
bool lessPair(const ObjectId& a, const ObjectId& b) {
  return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

// Ear clipping of a simple polygon into triangles (indices into pts).
void triangulate(const std::vector<Vec2>& pts, std::vector<int>& tris) {
  int n = static_cast<int>(pts.size());
  std::vector<int> idx(pts.size());
  // Twice the signed area by the shoelace sum: positive for counter-clockwise points.
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2& a = pts[static_cast<size_t>(i)];
    const Vec2& b = pts[static_cast<size_t>((i + 1) % n)];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  // A clockwise outline is walked backwards, so from here on a positive cross product marks a
  // corner that bulges outward. Four clockwise points give the order 3, 2, 1, 0.
  for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = area >= 0 ? i : n - 1 - i;
  auto cross = [&](int a, int b, int c) {
    const Vec2 &pa = pts[static_cast<size_t>(a)], &pb = pts[static_cast<size_t>(b)], &pc = pts[static_cast<size_t>(c)];
    return static_cast<double>(pb.x - pa.x) * (pc.y - pa.y) - static_cast<double>(pb.y - pa.y) * (pc.x - pa.x);
  };
  int guard = 0;
  while (idx.size() > 3 && guard < n * n) {
    bool clipped = false;
    int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int a = idx[static_cast<size_t>((i + m - 1) % m)], b = idx[static_cast<size_t>(i)],
          c = idx[static_cast<size_t>((i + 1) % m)];
      // An inward or flat corner cannot be an ear.
      if (cross(a, b, c) <= 0) continue;
      bool inside = false;
      for (int j = 0; j < m && !inside; ++j) {
        int p = idx[static_cast<size_t>(j)];
        if (p == a || p == b || p == c) continue;
        // Points on the triangle's border count as inside too, so such a corner is not cut off.
        inside = cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
      }
      if (inside) continue;
      tris.insert(tris.end(), {a, b, c});
      // The erase shifts the indices after i, so the search starts again on the shorter outline.
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    ++guard;
    // Without an ear the next round would find the same outline, so it ends here; the triangles
    // cut so far stay in `tris`.
    if (!clipped) {
      log::warning("PolygonCollider2D: the outline crosses itself; part of it is left out");
      return;
    }
  }
  // Each round cuts one corner, so n points end as n - 2 triangles.
  if (idx.size() == 3) tris.insert(tris.end(), {idx[0], idx[1], idx[2]});
}

// Compares the turning direction at each corner, so either winding will do. Nearly straight
// corners are passed over, and points all on one line leave the sign at 0, which counts as not
// convex.
bool isConvex(const std::vector<Vec2>& pts) {
  int n = static_cast<int>(pts.size());
  int sign = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 a = pts[static_cast<size_t>(i)], b = pts[static_cast<size_t>((i + 1) % n)],
         c = pts[static_cast<size_t>((i + 2) % n)];
    double cr = static_cast<double>(b.x - a.x) * (c.y - b.y) - static_cast<double>(b.y - a.y) * (c.x - b.x);
    int s = cr > 1e-12 ? 1 : (cr < -1e-12 ? -1 : 0);
    if (s == 0) continue;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return sign != 0;
}

}  // namespace

// ------------------------------------------------------------------ listener

class PhysicsWorld::Listener final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld& w) : w_(w) {}
  // Takes the place of Box2D's default filter, so category, mask and group bits play no part, and
  // layers are not looked at either. Only the ignore list keeps two solid colliders apart.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // Triggers are tracked by the physics world itself.
    if (a->IsSensor() || b->IsSensor()) return false;
    Collider2D* ca = colliderOf(a);
    Collider2D* cb = colliderOf(b);
    if (!ca || !cb || ca == cb) return false;
    return !w_.ignored(*ca, *cb);
  }
  void BeginContact(b2Contact* c) override { record(c, true); }
  void EndContact(b2Contact* c) override { record(c, false); }

 private:
  // Box2D calls this in the middle of a step, while its world is locked, and also when a touching
  // fixture is destroyed. So the event is only queued for dispatchContacts, and holds ids rather
  // than pointers because a collider may be gone by then.
  void record(b2Contact* c, bool begin) {
    Collider2D* a = colliderOf(c->GetFixtureA());
    Collider2D* b = colliderOf(c->GetFixtureB());
    if (!a || !b) return;
    ContactEvent e;
    e.begin = begin;
    e.a = a->id();
    e.b = b->id();
    e.velA = fromB2(c->GetFixtureA()->GetBody()->GetLinearVelocity());
    e.velB = fromB2(c->GetFixtureB()->GetBody()->GetLinearVelocity());
    if (begin) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      e.count = std::min(c->GetManifold()->pointCount, 2);
      for (int i = 0; i < e.count; ++i) e.points[i] = fromB2(wm.points[i]);
      // Box2D's normal points from fixture A to fixture B; dispatchContacts turns it round for the
      // second collider.
      e.normal = fromB2(wm.normal);
    }
    w_.pending_.push_back(e);
  }
  PhysicsWorld& w_;
};

// ------------------------------------------------------------------ colliders

Collider2D::~Collider2D() {
  // phys_ stays set after onDisable. In that case both calls find nothing left to take out.
  if (phys_) {
    removeFromWorld();
    phys_->removeCollider(*this);
  }
}

void Collider2D::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  geometryChanged();
}

bool Collider2D::overlapPoint(Vec2 p) const {
  if (!phys_ || fixtures_.empty()) return false;
  // The sync can rebuild this collider and replace fixtures_, so the list is walked only
  // afterwards.
  phys_->syncTransforms();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(toB2(p))) return true;
  return false;
}

void Collider2D::onEnable() {
  // phys_ comes first: findBody and createInWorld both work through it.
  phys_ = &physics();
  phys_->addCollider(*this);
  createInWorld();
}

void Collider2D::onDisable() {
  if (!phys_) return;
  removeFromWorld();
  phys_->removeCollider(*this);
}

void Collider2D::onDestroy() {
  if (!phys_) return;
  removeFromWorld();
  phys_->removeCollider(*this);
  // Ignored pairs outlive onDisable, so a collider switched off and on again keeps them; they go
  // only here.
  phys_->forgetIgnores(*this);
}

void Collider2D::geometryChanged() {
  // While the collider is off, the new shape only waits in its fields; the next onEnable builds
  // from them.
  if (!phys_ || slot_ < 0) return;
  removeFromWorld();
  createInWorld();
}

// Climbs from the collider's own object towards the root and takes the first Rigidbody2D that has
// a Box2D body. One that is switched off has none and is passed over, so a body further up can
// take the collider.
Rigidbody2D* Collider2D::findBody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    std::vector<Rigidbody2D*>& found = phys_->bodiesScratch_;
    found.clear();
    t->gameObject().getComponents<Rigidbody2D>(found);
    for (Rigidbody2D* rb : found)
      if (rb->body_) return rb;
  }
  return nullptr;
}

void Collider2D::createInWorld() {
  // Does nothing for a collider that is already built; to rebuild one, call removeFromWorld first.
  if (!phys_ || !fixtures_.empty() || ownBody_) return;
  Transform& t = transform();
  keyChanged(t, seenKey_, seenVersion_);
  rb_ = findBody();
  b2Body* body = nullptr;
  Pose pose = worldPose(t);
  if (rb_) {
    body = rb_->body_;
    // The seen pose is relative to the body when there is one and a world pose otherwise;
    // syncCollider compares in the same way. On the body's own object only the scale can differ.
    Pose rel = &rb_->transform() == &t ? Pose{{}, 0, pose.scale} : relativePose(t, rb_->transform());
    seenPos_ = rel.pos;
    seenAngle_ = rel.angle;
    seenScale_ = rel.scale;
  } else {
    // Without a rigidbody the collider gets a static body of its own, placed at its transform.
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(pose.pos);
    def.angle = pose.angle * kDeg2Rad;
    ownBody_ = phys_->world_->CreateBody(&def);
    body = ownBody_;
    seenPos_ = pose.pos;
    seenAngle_ = pose.angle;
    seenScale_ = pose.scale;
  }

  // Receives shapes in the collider's local space from emitShapes and turns each usable one into a
  // fixture on `body`.
  struct Sink final : ShapeSink {
    Collider2D& c;
    b2Body* body;
    Transform& t;
    Sink(Collider2D& c_, b2Body* b_, Transform& t_) : c(c_), body(b_), t(t_) {}
    b2Vec2 map(Vec2 p) const {
      // Box2D has no scale, so points go to world space and back into the body's unscaled frame.
      // With the transform at (5, 0), scale 2 and offset (1, 0), the local origin goes to (7, 0)
      // in the world and to (2, 0) on a body at (5, 0).
      Vec3 w = t.transformPoint(Vec3(p.x + c.offset_.x, p.y + c.offset_.y, 0));
      return b2MulT(body->GetTransform(), b2Vec2(w.x, w.y));
    }
    void add(const b2Shape& shape) {
      b2FixtureDef def;
      def.shape = &shape;
      // Equal densities make each shape weigh in by its area; applyMass then scales the total to
      // the mass that was set.
      def.density = 1;
      def.friction = 0.4f;
      def.isSensor = c.isTrigger_;
      def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
      c.fixtures_.push_back(body->CreateFixture(&def));
    }
    void circle(Vec2 center, float radius) override {
      Vec3 s = t.lossyScale();
      // Box2D has no ellipses, so the larger axis counts: radius 0.5 under scale (2, 3) becomes
      // 1.5.
      float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
      if (!std::isfinite(r) || r < 0) return;
      b2CircleShape shape;
      shape.m_p = map(center);
      shape.m_radius = r;
      add(shape);
    }
    void polygon(const Vec2* points, int count) override {
      if (count < 3 || count > b2_maxPolygonVertices) return;
      b2Vec2 v[b2_maxPolygonVertices];
      double area = 0;
      for (int i = 0; i < count; ++i) v[i] = map(points[i]);
      for (int i = 0; i < count; ++i) {
        const b2Vec2& a = v[i];
        const b2Vec2& b = v[(i + 1) % count];
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return;
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        // Two corners within b2_linearSlop drop the polygon, since Box2D merges near vertices and
        // needs at least three distinct ones.
        for (int j = i + 1; j < count; ++j)
          if (b2DistanceSquared(a, v[j]) <= b2_linearSlop * b2_linearSlop) return;
      }
      if (std::fabs(area) * 0.5 <= 1e-6) return;  // too thin for Box2D
      b2PolygonShape shape;
      // Set builds the convex hull itself, so points whose winding was mirrored by a negative
      // scale are fine.
      shape.Set(v, count);
      add(shape);
    }
    void edge(Vec2 a, Vec2 b) override {
      b2Vec2 va = map(a), vb = map(b);
      if (!va.IsValid() || !vb.IsValid() || b2DistanceSquared(va, vb) <= b2_linearSlop * b2_linearSlop) return;
      b2EdgeShape shape;
      // Two-sided, which is also how sweepFixture treats edges.
      shape.SetTwoSided(va, vb);
      add(shape);
    }
  } sink(*this, body, t);
  emitShapes(sink);
  // CreateFixture works the body's mass out again from the densities, so the set mass is put back
  // once all the shapes are in.
  if (rb_) {
    rb_->attached_.push_back(this);
    rb_->applyMass();
  }
}

void Collider2D::removeFromWorld() {
  if (!phys_) return;
  if (ownBody_) {
    // Destroying the body destroys its fixtures with it; on a shared body they have to be taken
    // off one by one.
    phys_->world_->DestroyBody(ownBody_);
    ownBody_ = nullptr;
  } else if (rb_ && rb_->body_) {
    for (b2Fixture* f : fixtures_) rb_->body_->DestroyFixture(f);
    std::erase(rb_->attached_, this);
    // DestroyFixture recomputes the mass from what is left, so the set mass is applied again.
    rb_->applyMass();
  }
  fixtures_.clear();
  rb_ = nullptr;
}

void CircleCollider2D::setRadius(float r) {
  radius_ = r;
  geometryChanged();
}
void CircleCollider2D::emitShapes(ShapeSink& sink) const { sink.circle({0, 0}, radius_); }

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  geometryChanged();
}
void BoxCollider2D::emitShapes(ShapeSink& sink) const {
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(size_.x > 0) || !(size_.y > 0)) return;
  Vec2 h = size_ * 0.5f;
  Vec2 pts[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  sink.polygon(pts, 4);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  geometryChanged();
}
void PolygonCollider2D::triangles(std::vector<int>& out) const {
  out.clear();
  if (points_.size() >= 3) triangulate(points_, out);
}
void PolygonCollider2D::emitShapes(ShapeSink& sink) const {
  if (points_.size() < 3) return;
  // Box2D takes only convex polygons of limited size. Other outlines become one fixture per
  // triangle: an L of 6 points gives 4.
  if (points_.size() <= b2_maxPolygonVertices && isConvex(points_)) {
    sink.polygon(points_.data(), static_cast<int>(points_.size()));
    return;
  }
  std::vector<int> tris;
  triangulate(points_, tris);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vec2 tri[3] = {points_[static_cast<size_t>(tris[i])], points_[static_cast<size_t>(tris[i + 1])],
                   points_[static_cast<size_t>(tris[i + 2])]};
    sink.polygon(tri, 3);
  }
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  geometryChanged();
}
void EdgeCollider2D::emitShapes(ShapeSink& sink) const {
  // n points make n - 1 edges; the last point is not joined to the first.
  for (size_t i = 0; i + 1 < points_.size(); ++i) sink.edge(points_[i], points_[i + 1]);
}

// ------------------------------------------------------------------ bodies

Rigidbody2D::~Rigidbody2D() {
  if (phys_) {
    removeFromWorld();
    phys_->removeBody(*this);
  }
}

static b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(toB2(type));
  // SetType recomputes the mass from the densities, so the set mass must follow it.
  applyMass();
}

// Without a body the stored value answers. removeFromWorld saves the velocity and createInWorld
// hands it back, so it lasts through switching off and on.
Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }
void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(toB2(v));
}
float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}
void Rigidbody2D::setAngularVelocity(float w) {
  angularVelocity_ = w;
  if (body_) body_->SetAngularVelocity(w * kDeg2Rad);
}
void Rigidbody2D::setMass(float mass) {
  if (!(mass > 0) || !std::isfinite(mass)) {
    log::error("Rigidbody2D: mass {} is not a positive number; kept {}", mass, mass_);
    return;
  }
  mass_ = mass;
  applyMass();
}
void Rigidbody2D::setGravityScale(float s) {
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}
Vec2 Rigidbody2D::position() const { return body_ ? fromB2(body_->GetPosition()) : transform().position().xy(); }
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().eulerAngles().z; }

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  // Without a live dynamic body the call is dropped, not kept for later. The `true` below wakes a
  // sleeping body.
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(toB2(force), true);
  else body_->ApplyLinearImpulseToCenter(toB2(force), true);
}
void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::onEnable() {
  phys_ = &physics();
  phys_->addBody(*this);
  createInWorld();
}
void Rigidbody2D::onDisable() {
  if (!phys_) return;
  removeFromWorld();
  phys_->removeBody(*this);
}
void Rigidbody2D::onDestroy() { onDisable(); }

void Rigidbody2D::createInWorld() {
  if (body_) return;
  Pose pose = worldPose(transform());
  b2BodyDef def;
  def.type = toB2(type_);
  def.position = toB2(pose.pos);
  def.angle = pose.angle * kDeg2Rad;
  def.linearVelocity = toB2(velocity_);
  def.angularVelocity = angularVelocity_ * kDeg2Rad;
  def.gravityScale = gravityScale_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = phys_->world_->CreateBody(&def);
  keyChanged(transform(), seenKey_, seenVersion_);
  seenPos_ = pose.pos;
  seenAngle_ = pose.angle;
  applyMass();
  // Colliders already in the world below this object move onto this body.
  std::vector<Collider2D*>& below = phys_->scratch_;
  // scratch_ can be walked while colliders are rebuilt because findBody has a scratch list of its
  // own.
  below.clear();
  gameObject().getComponentsInChildren(below);
  for (Collider2D* c : below) {
    // A collider with a nearer body is rebuilt as well, but findBody gives it that same body
    // again.
    if (c->slot_ < 0 || c->rb_ == this) continue;
    c->removeFromWorld();
    c->createInWorld();
  }
}

void Rigidbody2D::removeFromWorld() {
  if (!body_) return;
  velocity_ = fromB2(body_->GetLinearVelocity());
  angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
  std::vector<Collider2D*> moving;
  // The list is taken away first, because rebuilding the colliders below adds them to the
  // attached_ list of whichever body they find.
  moving.swap(attached_);
  for (Collider2D* c : moving) {
    for (b2Fixture* f : c->fixtures_) body_->DestroyFixture(f);
    c->fixtures_.clear();
    c->rb_ = nullptr;
  }
  phys_->world_->DestroyBody(body_);
  // Must be null before the colliders are rebuilt, or findBody would pick this body again.
  body_ = nullptr;
  // Colliders that stay switched on fall back to bodies of their own.
  for (Collider2D* c : moving)
    if (c->slot_ >= 0 && !c->isDestroying() && c->gameObject().activeInHierarchy()) c->createInWorld();
}

void Rigidbody2D::applyMass() {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // Starts from the masses the densities give, so repeated calls do not scale twice. With a set
  // mass of 3 and shapes weighing 2, s is 1.5; the inertia grows by the same factor and the centre
  // of mass stays.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0) {
    float s = mass_ / md.mass;
    md.mass = mass_;
    md.I *= s;
  } else {
    md.mass = mass_;
    md.center.SetZero();
    // A disc has I = m r^2 / 2, and r = 0.5 gives 0.125 m.
    md.I = 0.125f * mass_;  // a disc of radius 0.5
  }
  body_->SetMassData(&md);
}

// ------------------------------------------------------------------ world

PhysicsWorld& physics() { return World::current().service<PhysicsWorld>(); }

// Gravity is zero until setGravity is called. The constructor also hooks simulate to the fixed
// step of the current engine world.
PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))), listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  World::current().addPhaseHook(Phase::FixedStep, [this] { simulate(World::current().time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
  // Components still holding this world (only possible when objects outlive
  // the engine world) forget it.
  for (Collider2D* c : colliders_) {
    // The Box2D objects go down with world_, so pointers are only cleared. With phys_ null, the
    // components' own teardown returns early.
    c->phys_ = nullptr;
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->rb_ = nullptr;
    c->slot_ = -1;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->phys_ = nullptr;
    rb->body_ = nullptr;
    rb->attached_.clear();
    rb->slot_ = -1;
  }
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

namespace {
// Lists whose members know their own place: constant-time add and
// swap-with-last removal.
template <class T>
void addToSlots(std::vector<T*>& list, T& item, int32_t T::*slot) {
  if (item.*slot >= 0) return;
  item.*slot = static_cast<int32_t>(list.size());
  list.push_back(&item);
}
template <class T>
void removeFromSlots(std::vector<T*>& list, T& item, int32_t T::*slot) {
  if (item.*slot < 0) return;
  // The last item fills the gap: removing A from [A, B, C] leaves [C, B] with C at place 0. The
  // item's own slot is reset at the end because it may itself be the last one. List order is
  // therefore not kept.
  T* last = list.back();
  list[static_cast<size_t>(item.*slot)] = last;
  last->*slot = item.*slot;
  list.pop_back();
  item.*slot = -1;
}
}  // namespace

// listsChanged_ makes the next syncTransforms walk the lists even when no transform has moved.
void PhysicsWorld::addCollider(Collider2D& c) {
  addToSlots(colliders_, c, &Collider2D::slot_);
  listsChanged_ = true;
}
void PhysicsWorld::removeCollider(Collider2D& c) {
  removeFromSlots(colliders_, c, &Collider2D::slot_);
  listsChanged_ = true;
}
void PhysicsWorld::addBody(Rigidbody2D& rb) {
  addToSlots(bodies_, rb, &Rigidbody2D::slot_);
  listsChanged_ = true;
}
void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  removeFromSlots(bodies_, rb, &Rigidbody2D::slot_);
  listsChanged_ = true;
}

PhysicsWorld::PairKey PhysicsWorld::pairOf(const Collider2D& a, const Collider2D& b) {
  return lessPair(a.id(), b.id()) ? PairKey{a.id(), b.id()} : PairKey{b.id(), a.id()};
}

bool PhysicsWorld::ignored(const Collider2D& a, const Collider2D& b) const {
  // Box2D's filter asks this for pairs of fixtures, so the usual case of no ignored pairs leaves
  // at once.
  if (ignores_.empty()) return false;
  PairKey k = pairOf(a, b);
  return std::find(ignores_.begin(), ignores_.end(), k) != ignores_.end();
}

void PhysicsWorld::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  PairKey k = pairOf(a, b);
  auto it = std::find(ignores_.begin(), ignores_.end(), k);
  if (ignore && it == ignores_.end()) ignores_.push_back(k);
  if (!ignore && it != ignores_.end()) ignores_.erase(it);
  // Refilter makes Box2D ask ShouldCollide again for contacts that already exist; without it two
  // touching colliders would go on colliding.
  for (b2Fixture* f : a.fixtures_) f->Refilter();
  for (b2Fixture* f : b.fixtures_) f->Refilter();
}

void PhysicsWorld::forgetIgnores(const Collider2D& c) {
  std::erase_if(ignores_, [&c](const PairKey& k) { return k.a == c.id() || k.b == c.id(); });
}

bool PhysicsWorld::isIgnoringCollision(const Collider2D& a, const Collider2D& b) const { return ignored(a, b); }

void PhysicsWorld::syncCollider(Collider2D& c) {
  if (!c.ownBody_ && !c.rb_) return;
  const Transform& t = c.transform();
  // A child collider of a body is checked against the body every time (the two
  // may move so that one stands still in the world while the other does not).
  bool child = c.rb_ && &c.rb_->transform() != &t;
  // keyChanged stands first so that it runs, and records the placement, for child colliders too.
  if (!keyChanged(t, c.seenKey_, c.seenVersion_) && !child) return;
  if (c.ownBody_) {
    Pose p = worldPose(t);
    if (samePose(p, c.seenPos_, c.seenAngle_, c.seenScale_)) return;
    // Scale is built into the fixtures, so a change of it needs a rebuild; a plain move or turn
    // only shifts the static body.
    if (p.scale != c.seenScale_) {
      c.removeFromWorld();
      c.createInWorld();
      return;
    }
    c.ownBody_->SetTransform(toB2(p.pos), p.angle * kDeg2Rad);
    c.seenPos_ = p.pos;
    c.seenAngle_ = p.angle;
    return;
  }
  const Transform& bt = c.rb_->transform();
  Pose rel;
  if (&bt == &t) {
    Vec3 s = t.lossyScale();
    rel = {{}, 0, {s.x, s.y}};
  } else {
    rel = relativePose(t, bt);
  }
  if (samePose(rel, c.seenPos_, c.seenAngle_, c.seenScale_)) return;
  // A fixture cannot be moved within its body, so any change relative to the body means building
  // it again.
  c.removeFromWorld();
  c.createInWorld();
}

void PhysicsWorld::syncTransforms() {
  // Nothing moved and no collider or body came or went: Box2D is up to date.
  // Queries call this every time, so the common case must not walk the lists.
  const uint64_t changes = Transform::placementChanges();
  if (changes == syncedAt_ && !listsChanged_) return;
  syncedAt_ = changes;
  listsChanged_ = false;
  // Bodies go before colliders: a collider rebuilt in the second loop maps its points into its
  // body's frame, which must be up to date by then. A change of scale alone is left to the
  // colliders.
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_ || !keyChanged(rb->transform(), rb->seenKey_, rb->seenVersion_)) continue;
    Pose p = worldPose(rb->transform());
    if (p.pos == rb->seenPos_ && p.angle == rb->seenAngle_) continue;
    rb->body_->SetTransform(toB2(p.pos), p.angle * kDeg2Rad);
    rb->seenPos_ = p.pos;
    rb->seenAngle_ = p.angle;
  }
  for (size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
}

void PhysicsWorld::simulate(float dt) {
  syncTransforms();
  // With dt at 0 nothing moves, but trigger changes and waiting events are still handled.
  if (dt > 0) {
    world_->Step(dt, 8, 3);
    for (Rigidbody2D* rb : bodies_) {
      // Static and sleeping bodies are skipped, as the step has not moved them.
      if (!rb->body_ || rb->type_ == RigidbodyType2D::Static || !rb->body_->IsAwake()) continue;
      Transform& t = rb->transform();
      Vec2 bp = fromB2(rb->body_->GetPosition());
      float angle = rb->body_->GetAngle() * kRad2Deg;
      Vec3 tp = t.position();
      if (tp.xy() != bp) t.setPosition({bp.x, bp.y, tp.z});
      Vec3 e = t.eulerAngles();
      if (e.z != angle) t.setEulerAngles({e.x, e.y, angle});
      // Read back from the transform, not from Box2D, as a parent can round the values. Along with
      // the keyChanged call, this stops the next sync from taking the step's own movement for an
      // outside one.
      rb->seenPos_ = t.position().xy();
      rb->seenAngle_ = t.eulerAngles().z;
      keyChanged(t, rb->seenKey_, rb->seenVersion_);
    }
  }
  updateTriggers();
  dispatchContacts();
}

// Fills the shared candidates_, which the next call overwrites. The box test is coarse, so callers
// check the exact shape themselves.
void PhysicsWorld::collectCandidates(float minX, float minY, float maxX, float maxY, LayerMask mask) {
  candidates_.clear();
  CandidateQuery q(candidates_, mask);
  b2AABB box;
  box.lowerBound.Set(minX, minY);
  box.upperBound.Set(maxX, maxY);
  world_->QueryAABB(&q, box);
}

void PhysicsWorld::updateTriggers() {
  triggerNow_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger_) continue;
    for (b2Fixture* f : c->fixtures_) {
      const b2AABB& box = f->GetAABB(0);
      collectCandidates(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y, kAllLayers);
      for (b2Fixture* g : candidates_) {
        Collider2D* o = colliderOf(g);
        // Two colliders that both lack a rigidbody give no trigger events.
        if (o == c || (!c->rb_ && !o->rb_) || ignored(*c, *o)) continue;
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                          g->GetBody()->GetTransform()))
          triggerNow_.push_back(pairOf(*c, *o));
      }
    }
  }
  auto less = [](const PairKey& x, const PairKey& y) {
    if (!(x.a == y.a)) return lessPair(x.a, y.a);
    return lessPair(x.b, y.b);
  };
  // Sorting brings repeats together, which arise when both colliders are triggers or have several
  // fixtures, and gives the order the merge below needs.
  std::sort(triggerNow_.begin(), triggerNow_.end(), less);
  triggerNow_.erase(std::unique(triggerNow_.begin(), triggerNow_.end()), triggerNow_.end());
  // Differences with the last step become enter and exit events.
  size_t i = 0, j = 0;
  // Walks both sorted lists side by side. With P and Q last step and Q and R now, P gives an exit,
  // R an enter, and Q, found in both, nothing. A collider switched off meanwhile has no pairs now,
  // so its old ones end as exits.
  while (i < triggerPairs_.size() || j < triggerNow_.size()) {
    ContactEvent e;
    e.count = -1;  // a trigger event
    if (j == triggerNow_.size() || (i < triggerPairs_.size() && less(triggerPairs_[i], triggerNow_[j]))) {
      e.begin = false;
      e.a = triggerPairs_[i].a;
      e.b = triggerPairs_[i].b;
      ++i;
    } else if (i == triggerPairs_.size() || less(triggerNow_[j], triggerPairs_[i])) {
      e.begin = true;
      e.a = triggerNow_[j].a;
      e.b = triggerNow_[j].b;
      ++j;
    } else {
      ++i, ++j;
      continue;
    }
    pending_.push_back(e);
  }
  triggerPairs_.swap(triggerNow_);
}

void PhysicsWorld::dispatchContacts() {
  dispatching_.clear();
  // Handlers may destroy or rebuild colliders, which queues new events. Those land in the emptied
  // pending_ and wait for the next dispatch, while this list stays as it is.
  dispatching_.swap(pending_);
  auto resolve = [](ObjectId id) { return static_cast<Collider2D*>(objectTable().get(id)); };
  for (size_t i = 0; i < dispatching_.size(); ++i) {
    const ContactEvent e = dispatching_[i];
    for (int side = 0; side < 2; ++side) {
      // Looked up afresh for each side, since the first side's handler may have destroyed either
      // collider.
      Collider2D* self = resolve(side == 0 ? e.a : e.b);
      Collider2D* other = resolve(side == 0 ? e.b : e.a);
      if (!self || !other) break;
      if (e.count < 0) {
        (e.begin ? self->onTriggerEnter : self->onTriggerExit).invoke(other);
        continue;
      }
      Collision2D col;
      col.collider = other;
      col.otherCollider = self;
      col.rigidbody = other->attachedRigidbody();
      Vec2 vSelf = side == 0 ? e.velA : e.velB, vOther = side == 0 ? e.velB : e.velA;
      // Uses the velocities recorded with the event: self at (3, 0) and other at (1, 0) give (2,
      // 0), and the other side sees (-2, 0).
      col.relativeVelocity = vSelf - vOther;
      col.contactCount = std::max(e.count, 0);
      // Turned so that each receiver gets a normal pointing from itself to the other collider.
      for (int k = 0; k < col.contactCount; ++k) col.contacts[k] = {e.points[k], side == 0 ? e.normal : -e.normal};
      (e.begin ? self->onCollisionEnter : self->onCollisionExit).invoke(col);
    }
  }
  dispatching_.clear();
}

// ------------------------------------------------------------------ queries

Collider2D* PhysicsWorld::overlapPoint(Vec2 p, LayerMask mask) {
  syncTransforms();
  collectCandidates(p.x, p.y, p.x, p.y, mask);
  // The first match in broad-phase order is returned, with no ranking among overlapping colliders.
  // Box2D's edges contain no points, so an edge collider is not found here.
  for (b2Fixture* f : candidates_)
    if (f->TestPoint(toB2(p))) return colliderOf(f);
  return nullptr;
}

int PhysicsWorld::overlapPointAll(Vec2 p, std::vector<Collider2D*>& out, LayerMask mask) {
  out.clear();
  syncTransforms();
  collectCandidates(p.x, p.y, p.x, p.y, mask);
  for (b2Fixture* f : candidates_)
    if (f->TestPoint(toB2(p))) pushUnique(out, colliderOf(f));
  return static_cast<int>(out.size());
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 c, float r, LayerMask mask) {
  // A negative or NaN radius becomes 0, which makes this a point test that also finds edges.
  if (!(r >= 0)) r = 0;
  syncTransforms();
  collectCandidates(c.x - r, c.y - r, c.x + r, c.y + r, mask);
  for (b2Fixture* f : candidates_)
    if (circleTouches(f, c, r)) return colliderOf(f);
  return nullptr;
}

int PhysicsWorld::overlapCircleAll(Vec2 c, float r, std::vector<Collider2D*>& out, LayerMask mask) {
  out.clear();
  if (!(r >= 0)) r = 0;
  syncTransforms();
  collectCandidates(c.x - r, c.y - r, c.x + r, c.y + r, mask);
  for (b2Fixture* f : candidates_)
    if (circleTouches(f, c, r)) pushUnique(out, colliderOf(f));
  return static_cast<int>(out.size());
}

int PhysicsWorld::circleCastAll(Vec2 o, float r, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                                LayerMask mask) {
  out.clear();
  if (!(r >= 0)) r = 0;
  Vec2 d = direction.normalized();
  // -2 becomes 0, 5 stays 5, and infinity becomes kMaxCastDistance. NaN takes that route too, but
  // is set to 0 below. With length 0 only what the circle touches at the start is found.
  float len = std::isfinite(distance) ? std::clamp(distance, 0.0f, kMaxCastDistance) : kMaxCastDistance;
  if (d == Vec2{}) len = 0;
  if (std::isnan(distance)) len = 0;
  syncTransforms();
  Vec2 e = o + d * len;
  collectCandidates(std::min(o.x, e.x) - r, std::min(o.y, e.y) - r, std::max(o.x, e.x) + r, std::max(o.y, e.y) + r,
                    mask);
  for (b2Fixture* f : candidates_) {
    Collider2D* c = colliderOf(f);
    RaycastHit2D hit;
    hit.collider = c;
    Vec2 closest;
    // sweepFixture expects a circle that starts clear of the shape, so contact at the start is
    // settled here. The normal points from the closest point to the centre, or back along the cast
    // when the centre is inside.
    if (circleTouches(f, o, r, &closest)) {
      hit.point = closest;
      Vec2 n = (o - closest).normalized();
      hit.normal = n == Vec2{} ? -d : n;
      hit.centroid = o;
    } else {
      Sweep s;
      // Limits the sweep to the length of the cast.
      s.t = len;
      if (!sweepFixture(f, o, d, r, s)) continue;
      hit.distance = static_cast<float>(s.t);
      hit.fraction = len > 0 ? hit.distance / len : 0;
      hit.point = s.point;
      hit.normal = s.normal;
      hit.centroid = o + d * hit.distance;
    }
    // One hit per collider: its nearest part.
    auto same = std::find_if(out.begin(), out.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
    if (same == out.end()) out.push_back(hit);
    else if (hit.distance < same->distance) *same = hit;
  }
  // Nearest first: circleCast takes the front entry as its answer.
  stableSortSmall(out.begin(), out.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return static_cast<int>(out.size());
}

RaycastHit2D PhysicsWorld::circleCast(Vec2 o, float r, Vec2 direction, float distance, LayerMask mask) {
  // hits_ is a shared buffer that the next single cast refills, so the hit is returned by value.
  circleCastAll(o, r, direction, distance, hits_, mask);
  return hits_.empty() ? RaycastHit2D{} : hits_.front();
}

int PhysicsWorld::raycastAll(Vec2 o, Vec2 direction, float distance, std::vector<RaycastHit2D>& out, LayerMask mask) {
  out.clear();
  Vec2 d = direction.normalized();
  float len = std::isfinite(distance) ? std::clamp(distance, 0.0f, kMaxCastDistance) : kMaxCastDistance;
  if (d == Vec2{} || std::isnan(distance)) len = 0;
  syncTransforms();
  Vec2 e = o + d * len;
  collectCandidates(std::min(o.x, e.x), std::min(o.y, e.y), std::max(o.x, e.x), std::max(o.y, e.y), mask);
  b2RayCastInput in;
  in.p1 = toB2(o);
  in.p2 = toB2(e);
  in.maxFraction = 1;
  for (b2Fixture* f : candidates_) {
    Collider2D* c = colliderOf(f);
    RaycastHit2D hit;
    hit.collider = c;
    // A start inside a shape counts as a hit at the origin; Box2D's own ray cast does not report
    // one for a ray that begins inside a polygon.
    if (f->TestPoint(in.p1)) {
      hit.point = o;
      hit.normal = -d;
      hit.centroid = o;
    } else {
      if (len <= 0) continue;
      b2RayCastOutput ro;
      if (!f->RayCast(&ro, in, 0)) continue;
      hit.fraction = ro.fraction;
      // Box2D reports a fraction of the segment: 0.25 of a ray of length 10 is a distance of 2.5.
      hit.distance = ro.fraction * len;
      hit.point = o + d * hit.distance;
      hit.centroid = hit.point;
      hit.normal = fromB2(ro.normal);
    }
    auto same = std::find_if(out.begin(), out.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
    if (same == out.end()) out.push_back(hit);
    else if (hit.distance < same->distance) *same = hit;
  }
  stableSortSmall(out.begin(), out.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return static_cast<int>(out.size());
}

RaycastHit2D PhysicsWorld::raycast(Vec2 o, Vec2 direction, float distance, LayerMask mask) {
  raycastAll(o, direction, distance, hits_, mask);
  return hits_.empty() ? RaycastHit2D{} : hits_.front();
}

}  // namespace eng
