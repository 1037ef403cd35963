/*
 * Plays frame-by-frame animations read from JSON and reports their progress as events.
 * SkeletonLibrary loads and caches SkeletonData by name, AnimationState runs animations on
 * numbered tracks, SkeletonPlayer joins the two, and the two components advance a player and draw
 * its sprite in the world or in a rectangle. Changing or advancing a track only queues events;
 * update calls the listeners once the tracks have moved. Tracks and queued events point straight
 * into the skeleton's data, so AnimationState must keep that data alive until the events are
 * delivered.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

// ---------------------------------------------------------------- data

const Sprite* SkeletonAnimationData::frameAt(float time, bool looping, SpriteLibrary* lib) const {
  if (frames.empty() || !lib) return nullptr;
  // Cached sprite pointers belong to one state of the library: when its serial differs, the cache
  // is emptied and refilled frame by frame on demand.
  if (from_ != lib->serial()) {
    sprites_.assign(frames.size(), nullptr);
    from_ = lib->serial();
  }
  size_t n = frames.size();
  // The last frame is the answer for a duration of 0. Otherwise 4 frames over 1 s at 0.6 s give
  // index 2; the min below handles a time equal to the duration, which would give index 4.
  size_t i = n - 1;
  if (duration > 0) {
    float t = looping ? std::fmod(std::max(0.0f, time), duration) : std::min(std::max(0.0f, time), duration);
    i = std::min(n - 1, static_cast<size_t>(t / duration * static_cast<float>(n)));
  }
  if (!sprites_[i]) sprites_[i] = &lib->get(frames[i]);
  return sprites_[i];
}

// Does not return null for bad data: without an "animations" object the skeleton is simply empty,
// and bad entries are dropped one at a time. Duration must be read before the events, whose times
// are clamped to it.
std::shared_ptr<const SkeletonData> SkeletonData::fromJson(std::string name, const nlohmann::ordered_json& j) {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(name);
  auto anims = j.is_object() ? j.find("animations") : j.end();
  if (!j.is_object() || anims == j.end() || !anims->is_object()) {
    log::error("Skeleton \"{}\" has no \"animations\" object", data->name_);
    return data;
  }
  for (const auto& [animName, a] : anims->items()) {
    if (!a.is_object()) {
      log::error("Skeleton \"{}\": animation \"{}\" is not an object; skipped", data->name_, animName);
      continue;
    }
    SkeletonAnimationData d;
    d.name = animName;
    // An animation runs for at most an hour; anything longer is a typo.
    constexpr double kMaxDuration = 3600;
    if (auto it = a.find("duration"); it != a.end() && it->is_number() && it->get<double>() >= 0 &&
                                      it->get<double>() <= kMaxDuration)
      d.duration = static_cast<float>(it->get<double>());
    else
      log::error("Skeleton \"{}\": animation \"{}\" has no valid duration (0..{} s); 0 used", data->name_,
                 animName, kMaxDuration);
    if (auto it = a.find("loop"); it != a.end() && it->is_boolean()) d.loop = it->get<bool>();
    if (auto it = a.find("frames"); it != a.end() && it->is_array())
      for (const auto& f : *it)
        if (f.is_string()) d.frames.push_back(f.get<std::string>());
    if (auto it = a.find("events"); it != a.end() && it->is_array())
      for (const auto& e : *it) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
        SkeletonEventData ev;
        ev.name = e["name"].get<std::string>();
        // Clamped as a double: a huge time must not be cast to float first.
        double time = 0;
        if (e.contains("time") && e["time"].is_number()) time = e["time"].get<double>();
        ev.time = static_cast<float>(std::clamp(std::isfinite(time) ? time : 0.0, 0.0, static_cast<double>(d.duration)));
        d.events.push_back(std::move(ev));
      }
    // The advance step queues events in list order, so they must be sorted by time; the stable
    // sort keeps the authored order of equal times.
    std::stable_sort(d.events.begin(), d.events.end(),
                     [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
    data->animations_.push_back(std::move(d));
  }
  return data;
}

// The pointer leads into this skeleton and lives no longer than it. Of two animations with one
// name the first wins.
const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view animation) const {
  for (const auto& a : animations_)
    if (a.name == animation) return &a;
  return nullptr;
}

float SkeletonData::duration(std::string_view animation) const {
  const SkeletonAnimationData* a = findAnimation(animation);
  return a ? a->duration : -1.0f;
}

// A name that failed to load is remembered, so the file is tried and logged once. loaded_ is
// searched first, so data put in by add is still found after such a failure.
std::shared_ptr<const SkeletonData> SkeletonLibrary::get(std::string_view name) {
  for (const auto& d : loaded_)
    if (d->name() == name) return d;
  if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) return nullptr;
  auto json = world().assets().loadJson("skeletons/" + std::string(name));
  if (!json) {
    log::error("Skeleton data \"{}\" could not be loaded", name);
    missing_.emplace_back(name);
    return nullptr;
  }
  auto data = SkeletonData::fromJson(std::string(name), *json);
  loaded_.push_back(data);
  return data;
}

void SkeletonLibrary::add(std::shared_ptr<const SkeletonData> data) {
  if (!data) return;
  std::erase_if(loaded_, [&](const auto& d) { return d->name() == data->name(); });
  loaded_.push_back(std::move(data));
}

// ---------------------------------------------------------------- state

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
  // Tracks are cleared while the old data is still current, since this queues End events that
  // point into it. keepAlive_ then holds it until they are delivered.
  clearTracks();
  if (data_) keepAlive_.push_back(data_);
  data_ = std::move(data);
}

void AnimationState::queue(AnimationEventType type, int track, const SkeletonAnimationData* a,
                           const SkeletonEventData* e) {
  pending_.push_back({type, track, a, e});
}

// Restarts the track from time 0, even with the animation it is already playing. On an unknown
// name the track plays on unchanged, and the error is logged once per name.
bool AnimationState::setAnimation(int track, std::string_view name, bool loop) {
  if (track < 0) return false;
  const SkeletonAnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
  if (!a) {
    if (std::find(refused_.begin(), refused_.end(), name) == refused_.end()) {
      refused_.emplace_back(name);
      log::error("Skeleton \"{}\" has no animation \"{}\"", data_ ? data_->name() : std::string("(none)"), name);
    }
    return false;
  }
  // Resizing can move the entries, so the reference below is taken after it.
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  TrackEntry& t = tracks_[static_cast<size_t>(track)];
  if (t.animation) queue(AnimationEventType::End, track, t.animation);
  t = TrackEntry{a, loop, 0, false, false};
  return true;
}

void AnimationState::clearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  TrackEntry& t = tracks_[static_cast<size_t>(track)];
  if (t.animation) queue(AnimationEventType::End, track, t.animation);
  t = TrackEntry{};
}

void AnimationState::clearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

const TrackEntry* AnimationState::current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  const TrackEntry& t = tracks_[static_cast<size_t>(track)];
  return t.animation ? &t : nullptr;
}

std::string_view AnimationState::currentName(int track) const {
  const TrackEntry* t = current(track);
  return t ? std::string_view(t->animation->name) : std::string_view();
}

int AnimationState::topTrack() const {
  for (size_t i = tracks_.size(); i-- > 0;)
    if (tracks_[i].animation) return static_cast<int>(i);
  return -1;
}

// Moves one track and queues what it passes, with Start ahead of the events. Listeners are not
// called from here, as one that starts an animation on a new track could resize tracks_ and leave
// t dangling.
void AnimationState::advance(int track, TrackEntry& t, float dt) {
  const SkeletonAnimationData* a = t.animation;
  float from = t.time;
  bool first = !t.started;
  if (first) {
    t.started = true;
    queue(AnimationEventType::Start, track, a);
  }
  if (t.completed && !t.loop) return;  // holds its last frame
  float to = from + dt;
  const float d = a->duration;
  // User events whose time lies in (from, to] of the cycle, [0, to] on the first.
  auto events = [&](float lo, float hi, bool includeLo) {
    for (const auto& e : a->events)
      if ((includeLo ? e.time >= lo : e.time > lo) && e.time <= hi) queue(AnimationEventType::Event, track, a, &e);
  };
  if (d <= 0) {
    if (first) events(0, 0, true);
    queue(AnimationEventType::Complete, track, a);
    t.completed = true;
    t.time = to;
    if (t.loop) t.completed = false;  // a zero-length loop completes every update
    return;
  }
  if (!t.loop) {
    events(from, std::min(to, d), first);
    if (to >= d) {
      queue(AnimationEventType::Complete, track, a);
      t.completed = true;
    }
    t.time = std::min(to, d);
    return;
  }
  // Looping: walk whole cycles (bounded: a huge step does not spin).
  float cycleStart = std::floor(from / d) * d;
  // With d = 1, from = 0.9 and dt = 0.3, events in (0.9, 1] are queued, then Complete, then events
  // in [0, 0.2].
  float lo = from - cycleStart;
  float hi = to - cycleStart;
  bool includeLo = first;
  for (int guard = 0; guard < 64; ++guard) {
    if (hi < d) {
      events(lo, hi, includeLo);
      break;
    }
    events(lo, d, includeLo);
    queue(AnimationEventType::Complete, track, a);
    // The next cycle starts at 0 with that bound included, or an event at 0 would fire only in the
    // first cycle.
    lo = 0;
    hi -= d;
    includeLo = true;
  }
  // Time keeps growing over the cycles; frameAt and the next step reduce it by the duration. It
  // takes the whole step even when the walk stopped after 64 cycles.
  t.time = to;
}

void AnimationState::update(float dt) {
  // The negated test also catches NaN. Events queued since the last update still go out with a
  // step of 0.
  if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
  for (size_t i = 0; i < tracks_.size(); ++i)
    if (tracks_[i].animation) advance(static_cast<int>(i), tracks_[i], dt);
  if (pending_.empty()) {
    keepAlive_.clear();
    return;
  }
  // Listeners may set animations (queueing more) or even update again.
  auto keep = data_;
  // The local copies keep old and current data alive while listeners run, even if one of them
  // calls setData.
  auto keepOld = std::move(keepAlive_);
  keepAlive_.clear();
  std::swap(pending_, firing_);
  pending_.clear();
  for (const Pending& p : firing_) {
    AnimationEvent e;
    e.type = p.type;
    e.track = p.track;
    e.animation = p.animation->name;
    if (p.event) {
      e.name = p.event->name;
      e.time = p.event->time;
    }
    switch (p.type) {
      case AnimationEventType::Start: onStart.invoke(e); break;
      case AnimationEventType::Event: onEvent.invoke(e); break;
      case AnimationEventType::Complete: onComplete.invoke(e); break;
      case AnimationEventType::End: onEnd.invoke(e); break;
    }
  }
  firing_.clear();
}

// ---------------------------------------------------------------- player and components

bool SkeletonPlayer::setSkeletonData(std::string_view name) {
  auto data = world().service<SkeletonLibrary>().get(name);
  // A failed load leaves the current skeleton and its tracks as they are.
  if (!data) return false;
  state_.setData(std::move(data));
  return true;
}

void SkeletonPlayer::setSkeletonData(std::shared_ptr<const SkeletonData> data) { state_.setData(std::move(data)); }

float SkeletonPlayer::animationDuration(std::string_view name) const {
  const SkeletonData* d = state_.data();
  return d ? d->duration(name) : -1.0f;
}

// Only the highest track in use is shown; lower tracks still advance and send events but are not
// blended in.
const Sprite* SkeletonPlayer::currentSprite(SpriteLibrary* lib) const {
  int top = state_.topTrack();
  if (top < 0 || !lib) return nullptr;
  const TrackEntry* t = state_.current(top);
  return t->animation->frameAt(t->time, t->loop, lib);
}

void SkeletonAnimation::update() {
  const TimeState& t = eng::time();
  player_.advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void SkeletonAnimation::draw(RenderContext& ctx) {
  if (const Sprite* s = player_.currentSprite(ctx.sprites)) drawSpriteAt(ctx, *s, transform(), color, flipX, false, withMaterial(effect, propertyBlock()));
}

bool SkeletonAnimation::worldBounds(Rect& out) const {
  const Sprite* s = player_.currentSprite(sprites());
  if (!s) return false;
  out = spriteBounds(*s, transform());
  return true;
}

void SkeletonGraphic::update() {
  const TimeState& t = eng::time();
  player_.advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void SkeletonGraphic::drawAt(SDL_Renderer* r, const SDL_FRect& rect) const {
  SpriteLibrary* lib = sprites();
  const Sprite* s = player_.currentSprite(lib);
  if (!s || !r || s->width() <= 0 || s->height() <= 0) return;
  // The smaller ratio fits the sprite without distortion: 100 by 50 in a 200 by 200 rectangle
  // gives k = 2, so 200 by 100, moved down 50 to centre it. The size test above keeps the divisors
  // from being zero.
  float k = std::min(rect.w / static_cast<float>(s->width()), rect.h / static_cast<float>(s->height()));
  float w = static_cast<float>(s->width()) * k, h = static_cast<float>(s->height()) * k;
  SDL_FRect dst{rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
  drawSprite(r, lib, *s, dst, color, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, 0, nullptr, effect);
}

}  // namespace eng
