#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Draw.h"
#include "engine/render/Renderer.h"

namespace eng {

// Stand-in for skeletal animation: a skeleton is a set of named animations,
// each with a duration, a loop hint, timed events and the sprite frames that
// draw it (spread evenly over the duration).
struct SkeletonEventData {
  std::string name;
  float time = 0;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  bool loop = false;  // the authored hint; the caller's loop flag decides
  std::vector<std::string> frames;
  std::vector<SkeletonEventData> events;  // sorted by time

  // The sprite drawn at `time` seconds in (nullptr with no frames or library).
  const Sprite* frameAt(float time, bool looping, SpriteLibrary* lib) const;

 private:
  mutable std::vector<const Sprite*> sprites_;
  mutable uint64_t from_ = 0;  // serial of the library the cache holds
};

class SkeletonData {
 public:
  // From "skeletons/<name>.json"-shaped JSON. Bad entries are logged and
  // skipped; never throws.
  static std::shared_ptr<const SkeletonData> fromJson(std::string name, const nlohmann::ordered_json& j);

  const std::string& name() const { return name_; }
  const SkeletonAnimationData* findAnimation(std::string_view animation) const;
  // Seconds; -1 when there is no such animation.
  float duration(std::string_view animation) const;
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }

 private:
  std::string name_;
  std::vector<SkeletonAnimationData> animations_;
};

// Skeleton data by name from the world's assets ("skeletons/<name>"), loaded
// once. A missing or malformed asset logs once and gives nullptr.
class SkeletonLibrary {
 public:
  std::shared_ptr<const SkeletonData> get(std::string_view name);
  void add(std::shared_ptr<const SkeletonData> data);

 private:
  std::vector<std::shared_ptr<const SkeletonData>> loaded_;
  std::vector<std::string> missing_;
};

enum class AnimationEventType { Start, Event, Complete, End };

struct AnimationEvent {
  AnimationEventType type = AnimationEventType::Start;
  int track = 0;
  std::string_view animation;
  std::string_view name;  // the user event's name (empty for the others)
  float time = 0;         // the user event's time in the animation
};

struct TrackEntry {
  const SkeletonAnimationData* animation = nullptr;
  bool loop = false;
  float time = 0;  // seconds played (keeps growing when looping)
  bool started = false;
  bool completed = false;
};

// Animations playing on numbered tracks. Setting an animation takes effect
// at once (currentName reports it); its events reach the listeners during the
// following updates: Start first, then user events as their times pass,
// Complete at every loop's end (once, for a non-looping one, which then holds
// its last frame), End when it is replaced or cleared.
class AnimationState {
 public:
  void setData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* data() const { return data_.get(); }

  // False (logged once per name) when the data has no such animation; the
  // track is left as it was.
  bool setAnimation(int track, std::string_view name, bool loop);
  void clearTrack(int track);
  void clearTracks();
  const TrackEntry* current(int track) const;
  std::string_view currentName(int track = 0) const;
  // The highest track that plays something, or -1.
  int topTrack() const;

  void update(float dt);

  Event<const AnimationEvent&> onStart, onEvent, onComplete, onEnd;

 private:
  void queue(AnimationEventType type, int track, const SkeletonAnimationData* a, const SkeletonEventData* e = nullptr);
  void advance(int track, TrackEntry& t, float dt);

  struct Pending {
    AnimationEventType type;
    int track;
    const SkeletonAnimationData* animation;
    const SkeletonEventData* event;
  };
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<const SkeletonData>> keepAlive_;  // data that pending events still point into
  std::vector<TrackEntry> tracks_;
  std::vector<Pending> pending_, firing_;
  std::vector<std::string> refused_;
};

// What the world and UI skeleton components share: data, state, time scale,
// the frame to draw.
class SkeletonPlayer {
 public:
  // Swaps the skeleton data; false (data kept) when the name does not load.
  bool setSkeletonData(std::string_view name);
  void setSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return state_.data(); }
  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  bool setAnimation(int track, std::string_view name, bool loop) { return state_.setAnimation(track, name, loop); }
  std::string_view currentAnimation(int track = 0) const { return state_.currentName(track); }
  float animationDuration(std::string_view name) const;
  void advance(float dt) { state_.update(dt * timeScale); }
  const Sprite* currentSprite(SpriteLibrary* lib) const;

  float timeScale = 1.0f;

 private:
  AnimationState state_;
};

// The world's skeleton: plays animations of its skeleton data and draws the
// current frame at its object (`flipX` mirrors it horizontally).
class SkeletonAnimation : public RendererComponent {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::string_view dataName) { player_.setSkeletonData(dataName); }

  bool setSkeletonData(std::string_view name) { return player_.setSkeletonData(name); }
  const SkeletonData* skeletonData() const { return player_.skeletonData(); }
  AnimationState& state() { return player_.state(); }
  bool setAnimation(int track, std::string_view name, bool loop) { return player_.setAnimation(track, name, loop); }
  std::string_view currentAnimation(int track = 0) const { return player_.currentAnimation(track); }
  float animationDuration(std::string_view name) const { return player_.animationDuration(name); }
  float timeScale() const { return player_.timeScale; }
  void setTimeScale(float s) { player_.timeScale = s; }

  bool flipX = false;
  Color color = Color::white();
  SpriteEffect effect;
  bool useUnscaledTime = false;

  void update() override;
  void draw(RenderContext& ctx) override;
  bool worldBounds(Rect& out) const override;

 private:
  SkeletonPlayer player_;
};

// The UI's skeleton: the same player, drawn by the canvas element that shows
// it (drawAt with that element's screen rectangle).
class SkeletonGraphic : public Component {
 public:
  SkeletonGraphic() = default;
  explicit SkeletonGraphic(std::string_view dataName) { player_.setSkeletonData(dataName); }

  bool setSkeletonData(std::string_view name) { return player_.setSkeletonData(name); }
  const SkeletonData* skeletonData() const { return player_.skeletonData(); }
  AnimationState& state() { return player_.state(); }
  bool setAnimation(int track, std::string_view name, bool loop) { return player_.setAnimation(track, name, loop); }
  std::string_view currentAnimation(int track = 0) const { return player_.currentAnimation(track); }
  float animationDuration(std::string_view name) const { return player_.animationDuration(name); }
  float timeScale() const { return player_.timeScale; }
  void setTimeScale(float s) { player_.timeScale = s; }
  const Sprite* currentSprite() const { return player_.currentSprite(sprites()); }

  bool flipX = false;
  Color color = Color::white();
  SpriteEffect effect;
  bool useUnscaledTime = false;

  // Draws the current frame fitted into `rect` (SDL pixels, top-left
  // origin), keeping its aspect, centred.
  void drawAt(SDL_Renderer* r, const SDL_FRect& rect) const;
  void update() override;

 private:
  SkeletonPlayer player_;
};

}  // namespace eng
