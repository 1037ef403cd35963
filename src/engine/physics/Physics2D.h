#pragma once
// 2D physics on Box2D: colliders and rigid bodies as components, queries
// against layer masks, and contact callbacks on the fixed step.
//
// Colliders follow their transforms: before every query and every step the
// physics world compares each collider's transform with what it last saw and
// moves (or, after a scale change, rebuilds) its Box2D body. A collider
// without a Rigidbody2D on its object or an ancestor owns a static body of
// its own. Colliders and bodies exist in Box2D only while their component is
// enabled on an active object.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;
struct b2Vec2;

namespace eng {

class Collider2D;
class Rigidbody2D;
class PhysicsWorld;

// A set of layers 0..31: bit L holds layer L.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << (layer & 31); }
constexpr bool maskHolds(LayerMask mask, int layer) { return (mask >> (layer & 31)) & 1u; }

enum class ForceMode2D { Force, Impulse };
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A hit of a cast or a ray. `point` lies on the collider's surface; for a
// circle cast `centroid` is the circle's centre at the moment of contact.
// A cast that starts overlapping a collider hits it at distance 0.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  Vec2 centroid;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // from the receiving collider toward the other one
};

// What a collider hears when it starts or stops touching another one.
// Pointers are valid for the duration of the callback.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the receiving collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
  Vec2 relativeVelocity;                // receiver's velocity minus the other's
  ContactPoint2D contacts[2];
  int contactCount = 0;
};

// Base of the colliders. Geometry is given in the object's local space and
// follows its position, rotation and scale.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  int layer() const { return gameObject().layer(); }
  // The body this collider is attached to, when it has one.
  Rigidbody2D* attachedRigidbody() const { return rb_; }
  // Whether the collider is in the physics world right now.
  bool isInWorld() const { return !fixtures_.empty(); }
  // Whether the world point lies inside (or on the border of) this collider.
  bool overlapPoint(Vec2 p) const;

  Event<const Collision2D&> onCollisionEnter;
  Event<const Collision2D&> onCollisionExit;
  Event<Collider2D*> onTriggerEnter;  // the other collider
  Event<Collider2D*> onTriggerExit;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // Receives the collider's shapes in local space (before the offset).
  class ShapeSink {
   public:
    virtual ~ShapeSink() = default;
    virtual void circle(Vec2 center, float radius) = 0;
    virtual void polygon(const Vec2* points, int count) = 0;  // convex, 3..8 points
    virtual void edge(Vec2 a, Vec2 b) = 0;
  };
  virtual void emitShapes(ShapeSink& sink) const = 0;
  // Subclasses call this after changing their geometry.
  void geometryChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  void createInWorld();
  void removeFromWorld();
  Rigidbody2D* findBody() const;

  bool isTrigger_ = false;
  Vec2 offset_;
  PhysicsWorld* phys_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  Rigidbody2D* rb_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  int32_t slot_ = -1;  // index in the physics world's list
  // What the collider's transform looked like when last synchronised: in
  // world space for its own body, relative to the body's object otherwise.
  Vec2 seenPos_;
  float seenAngle_ = 0;
  Vec2 seenScale_;
  Vec2 seenKey_[3];  // where the transform put its origin and unit axes
  uint32_t seenVersion_ = UINT32_MAX;  // the transform version seenKey_ was taken at
};

class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
  float radius() const { return radius_; }
  void setRadius(float r);

 protected:
  void emitShapes(ShapeSink& sink) const override;

 private:
  float radius_;
};

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}) : size_(size) {}
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 protected:
  void emitShapes(ShapeSink& sink) const override;

 private:
  Vec2 size_;
};

// A simple polygon (convex or not, either winding). A concave outline is cut
// into triangles.
class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  // The outline cut into triangles: index triples into points(), counter-clockwise.
  void triangles(std::vector<int>& out) const;

 protected:
  void emitShapes(ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_;
};

// An open chain of segments; it has no inside, so point overlaps never hit it.
class EdgeCollider2D final : public Collider2D {
 public:
  EdgeCollider2D() = default;
  explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

 protected:
  void emitShapes(ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_;
};

// A body the simulation moves (dynamic), the transform moves (kinematic) or
// nothing moves (static). Colliders on its object and below it attach to it.
// Angles are degrees, angular velocity degrees per second.
class Rigidbody2D final : public Component {
 public:
  explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic) : type_(type) {}
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // Mass in kilograms, 1 by default, whatever the colliders' areas.
  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  Vec2 position() const;
  float rotation() const;

  // Force: applied over the next fixed step. Impulse: an immediate change of
  // momentum. Ignored while the body is not in the world or not dynamic.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool isInWorld() const { return body_ != nullptr; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;
  void createInWorld();
  void removeFromWorld();
  void applyMass();

  RigidbodyType2D type_;
  Vec2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  float mass_ = 1;
  float gravityScale_ = 1;
  PhysicsWorld* phys_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> attached_;
  int32_t slot_ = -1;
  Vec2 seenPos_;
  float seenAngle_ = 0;
  Vec2 seenKey_[3];
  uint32_t seenVersion_ = UINT32_MAX;
};

// The physics world of an engine world (a world-owned service; see physics()).
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- queries. Triggers count. Results are valid until the next physics
  // call; the "All" forms clear `out` and return its new size.
  Collider2D* overlapPoint(Vec2 p, LayerMask mask = kAllLayers);
  int overlapPointAll(Vec2 p, std::vector<Collider2D*>& out, LayerMask mask = kAllLayers);
  // Colliders whose shape comes within `radius` of `center` (touching counts).
  Collider2D* overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
  int overlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, LayerMask mask = kAllLayers);
  // A circle swept from `origin` along `direction` for `distance` (0: no
  // movement). The nearest hit, or all hits nearest first.
  RaycastHit2D circleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask = kAllLayers);
  int circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                    LayerMask mask = kAllLayers);
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);
  int raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                 LayerMask mask = kAllLayers);

  // ---- simulation
  void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool isIgnoringCollision(const Collider2D& a, const Collider2D& b) const;
  Vec2 gravity() const;
  void setGravity(Vec2 g);  // (0, 0) by default: the map is seen from above
  // Brings Box2D up to date with every changed transform (queries and steps
  // do this themselves; when no transform has moved since, it costs one
  // compare).
  void syncTransforms();
  // One simulation step of `dt` seconds followed by the contact callbacks
  // (the fixed-step hook calls it with the fixed delta).
  void simulate(float dt);

  size_t colliderCount() const { return colliders_.size(); }
  size_t bodyCount() const;
  b2World& box2d() { return *world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class Listener;
  struct PairKey {
    ObjectId a, b;
    bool operator==(const PairKey&) const = default;
  };
  struct ContactEvent {
    bool begin = true;
    ObjectId a, b;
    Vec2 points[2];
    int count = 0;
    Vec2 normal;  // from a to b
    Vec2 velA, velB;
  };

  static PairKey pairOf(const Collider2D& a, const Collider2D& b);
  bool ignored(const Collider2D& a, const Collider2D& b) const;
  void forgetIgnores(const Collider2D& c);
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void syncCollider(Collider2D& c);
  void collectCandidates(float minX, float minY, float maxX, float maxY, LayerMask mask);
  void updateTriggers();
  void dispatchContacts();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<b2Fixture*> candidates_;
  std::vector<PairKey> ignores_;
  std::vector<PairKey> triggerPairs_, triggerNow_;
  std::vector<ContactEvent> pending_, dispatching_;
  std::vector<RaycastHit2D> hits_;
  std::vector<Collider2D*> scratch_;
  std::vector<Rigidbody2D*> bodiesScratch_;
  uint64_t syncedAt_ = UINT64_MAX;  // Transform::placementChanges() at the last full sync
  bool listsChanged_ = true;
};

// The current world's physics.
PhysicsWorld& physics();

}  // namespace eng
