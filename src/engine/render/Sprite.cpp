/*
 * Loads the sprite sheets named by index.json and serves sprites by name. The constructor fills
 * the maps of sprites and aliases; find() searches them, then tries a loose PNG, and get() falls
 * back to a placeholder. Every image becomes a sheet that pairs a texture with its kept surface,
 * and sprites only point at the texture. From that surface twinTexture() makes recoloured copies
 * on demand. The library has to be destroyed while its SDL renderer still exists.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/ImageLoad.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Together with std::equal_to<>, is_transparent lets the maps be searched with a string_view
// without building a std::string.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// A pivot is a fraction of the sprite's size; one a few sizes outside the
// sprite (a shadow far below its feet) is allowed, nothing further.
constexpr double kMaxPivot = 10.0;

// [x, y] as two finite numbers within +-kMaxPivot, checked as doubles before
// the cast to float.
std::optional<Vec2> readPivot(const nlohmann::json& p) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return std::nullopt;
  const double x = p[0].get<double>(), y = p[1].get<double>();
  auto sane = [](double v) { return std::isfinite(v) && v >= -kMaxPivot && v <= kMaxPivot; };
  if (!sane(x) || !sane(y)) return std::nullopt;
  return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

// Names become paths below the sprite folder. An absolute one would replace the folder when joined
// with `/`, and ".." would climb out of it. Subfolders such as "ui/star" pass; "a..b" is refused
// as well.
bool safeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find("..") != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
  return true;
}

// A texture in the display's texture format (the target's), whatever the
// surface's format: blits between equal formats take SDL's fast paths.
SDL_Texture* textureOf(SDL_Renderer* r, SDL_Surface* s) {
  if (!r || !s) return nullptr;
  if (s->format->format == Display::kTextureFormat) return SDL_CreateTextureFromSurface(r, s);
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, Display::kTextureFormat, 0);
  if (!c) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, c);
  // The texture holds its own copy of the pixels. `s` stays with the caller.
  SDL_FreeSurface(c);
  return t;
}

// Takes `s` over: the result is either `s` itself or a converted copy with `s` freed. After a
// failed conversion it is nullptr and `s` is gone too.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}
}  // namespace

struct SpriteLibrary::Impl {
  std::filesystem::path folder;
  // Sprites sit behind unique_ptr so that the pointers find() hands out stay valid when the map
  // grows.
  NameMap<std::unique_ptr<Sprite>> sprites;
  NameMap<std::string> aliases;
  // Names find() has failed on, so that a sprite missing in every frame does not go to the disk
  // each time.
  std::unordered_set<std::string, StringHash, std::equal_to<>> missing;
  struct Sheet {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;  // kept for the twins
    std::array<SDL_Texture*, kSpriteTwinCount> twins{};
    // Remembers a failure so that the conversion is not tried again at every draw.
    std::array<bool, kSpriteTwinCount> twinFailed{};
  };
  std::vector<Sheet> sheets;
  Sprite placeholder;

  ~Impl() {
    for (Sheet& s : sheets) {
      if (s.texture) SDL_DestroyTexture(s.texture);
      for (SDL_Texture* t : s.twins)
        if (t) SDL_DestroyTexture(t);
      if (s.surface) SDL_FreeSurface(s.surface);
    }
  }
  // Adds a surface as a sheet: texture made, surface kept. Takes ownership.
  SDL_Texture* addSheet(SDL_Renderer* r, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = textureOf(r, surface);
    if (!t) {
      // Without an SDL renderer every sheet fails here, so that case is not logged.
      if (r) log::error("Sprite texture could not be made: {}", SDL_GetError());
      SDL_FreeSurface(surface);
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    sheets.push_back({t, surface, {}, {}});
    return t;
  }
  std::unordered_set<std::string, StringHash, std::equal_to<>> logged;
  // Sprites know their sheet only by its texture. The pointer returned lasts until addSheet()
  // grows the vector.
  Sheet* sheetOf(SDL_Texture* t) {
    for (Sheet& s : sheets)
      if (s.texture == t) return &s;
    return nullptr;
  }
};

namespace {
SDL_Surface* makePlaceholderSurface() {
  const int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < n; ++y) {
    auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < n; ++x) {
      // Squares of 8 pixels: (0, 0) gives 0 and is magenta, (8, 0) gives 1 and is black, (8, 8)
      // gives 2 and is magenta again.
      bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      Uint8* p = row + x * 4;
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return s;
}
}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer)
    : SpriteLibrary(renderer, (World::currentOrNull() ? World::current().assets().root() : Assets::defaultRoot()) /
                                  "sprites") {}

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, std::filesystem::path folder)
    : impl_(std::make_unique<Impl>()), renderer_(renderer) {
  static uint64_t nextSerial = 1;
  // Differs for each library made in this run, even if a later one lands at the same address.
  serial_ = nextSerial++;
  impl_->folder = std::move(folder);
  impl_->placeholder.name = "missing";
  // Made before the index is read, so that get() has something to return after any of the early
  // exits below.
  if (SDL_Texture* t = impl_->addSheet(renderer_, makePlaceholderSurface())) {
    impl_->placeholder.texture = t;
    impl_->placeholder.rect = {0, 0, 32, 32};
    impl_->placeholder.pixelsPerUnit = 64.0f;  // half a unit: easy to spot, never huge
  }

  std::filesystem::path indexPath = impl_->folder / "index.json";
  std::error_code ec;
  if (!std::filesystem::exists(indexPath, ec)) {
    log::warning("No sprite index at \"{}\"", indexPath.string());
    return;
  }
  nlohmann::json index;
  try {
    std::ifstream in(indexPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked on the raw text, before a tree is built from it.
    if (jsonTooDeep(text)) {
      log::error("Sprite index \"{}\" nests deeper than {} levels; not read", indexPath.string(), kMaxJsonDepth);
      return;
    }
    index = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    log::error("Sprite index \"{}\" is malformed: {}", indexPath.string(), e.what());
    return;
  }
  if (!index.is_object()) {
    log::error("Sprite index \"{}\" is not an object", indexPath.string());
    return;
  }
  // A missing key and a value that is not a number both give the default.
  auto num = [](const nlohmann::json& o, const char* k, double d) {
    auto it = o.find(k);
    return it != o.end() && it->is_number() ? it->get<double>() : d;
  };
  if (auto it = index.find("sheets"); it != index.end() && it->is_array()) {
    for (const auto& sheet : *it) {
      if (!sheet.is_object() || !sheet.contains("image") || !sheet["image"].is_string()) {
        log::error("Sprite index \"{}\": a sheet without an image is skipped", indexPath.string());
        continue;
      }
      std::string image = sheet["image"].get<std::string>();
      if (!safeName(image)) {
        log::error("Sprite sheet name \"{}\" is refused", image);
        continue;
      }
      std::filesystem::path file = impl_->folder / image;
      SDL_Surface* surface = toRgba(loadImageBounded(file));
      if (!surface) {
        log::error("Sprite sheet \"{}\" could not be loaded: {}", file.string(), IMG_GetError());
        // Only this sheet is lost. Its sprites are not registered, so find() will look for loose
        // images under their names.
        continue;
      }
      // Read before addSheet() takes the surface over, as it frees it on failure.
      const int sw = surface->w, sh = surface->h;
      SDL_Texture* tex = impl_->addSheet(renderer_, surface);
      if (!tex) continue;
      const double ppuRead = num(sheet, "pixelsPerUnit", 100.0);
      float ppu = 100.0f;
      if (ppuRead > 0 && ppuRead <= 1e6) ppu = static_cast<float>(ppuRead);
      else log::error("Sprite index \"{}\": sheet \"{}\" pixelsPerUnit {} is not 0..1e6; using 100", indexPath.string(), image, ppuRead);
      auto frames = sheet.find("sprites");
      if (frames == sheet.end() || !frames->is_object()) continue;
      for (const auto& [name, f] : frames->items()) {
        if (!f.is_object()) continue;
        // Checked as doubles first: a number past the int range must not be cast.
        const double x = num(f, "x", 0), y = num(f, "y", 0), w = num(f, "w", 0), h = num(f, "h", 0);
        // The sum is taken in doubles and cannot overflow. In a sheet 256 pixels wide, x = 250
        // with w = 10 reaches 260 and is skipped, while w = 6 just fits.
        if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) {
          log::error("Sprite \"{}\" lies outside its sheet \"{}\"; skipped", name, image);
          continue;
        }
        auto s = std::make_unique<Sprite>();
        s->name = name;
        s->texture = tex;
        s->rect = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
        s->pixelsPerUnit = ppu;
        if (auto p = f.find("pivot"); p != f.end()) {
          if (auto pivot = readPivot(*p)) {
            s->pivot = *pivot;
          } else {
            log::error("Sprite index \"{}\": sprite \"{}\" pivot {} is not two numbers within +-{}; using the centre",
                       indexPath.string(), name, p->dump(), kMaxPivot);
          }
        }
        // If two sheets use the same name, the later one wins.
        impl_->sprites[name] = std::move(s);
      }
    }
  }
  // Targets are not checked here; find() simply gets no match from an alias that leads nowhere.
  if (auto it = index.find("aliases"); it != index.end() && it->is_object())
    for (const auto& [name, target] : it->items())
      if (target.is_string()) impl_->aliases[name] = target.get<std::string>();
}

SpriteLibrary::~SpriteLibrary() = default;

// Tries the sprites, then the aliases, then the disk. A sprite therefore wins over an alias of the
// same name, and an alias is followed one step only: its target must be a sprite, not another
// alias.
const Sprite* SpriteLibrary::find(std::string_view name) {
  if (auto it = impl_->sprites.find(name); it != impl_->sprites.end()) return it->second.get();
  if (auto a = impl_->aliases.find(name); a != impl_->aliases.end()) {
    if (auto it = impl_->sprites.find(a->second); it != impl_->sprites.end()) return it->second.get();
  }
  // A name that failed once is not looked for on disk again, even if its file appears later.
  if (impl_->missing.find(name) != impl_->missing.end()) return nullptr;
  // A loose image named after the sprite.
  if (safeName(name)) {
    std::filesystem::path file = impl_->folder / (std::string(name) + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      if (SDL_Surface* surface = toRgba(loadImageBounded(file))) {
        const int w = surface->w, h = surface->h;
        if (SDL_Texture* tex = impl_->addSheet(renderer_, surface)) {
          auto s = std::make_unique<Sprite>();
          s->name = std::string(name);
          s->texture = tex;
          s->rect = {0, 0, w, h};
          // Taken before the move; the Sprite itself stays where it is on the heap.
          const Sprite* out = s.get();
          impl_->sprites[std::string(name)] = std::move(s);
          return out;
        }
      } else {
        log::error("Sprite image \"{}\" could not be loaded: {}", file.string(), IMG_GetError());
      }
    }
  }
  // Also reached when the image exists but cannot be used, so its error is logged once and not at
  // every lookup.
  impl_->missing.insert(std::string(name));
  return nullptr;
}

const Sprite& SpriteLibrary::get(std::string_view name) {
  if (const Sprite* s = find(name)) return *s;
  // find() has just recorded the name as missing; log it once.
  if (impl_->logged.insert(std::string(name)).second) log::error("Sprite \"{}\" not found; drawing a placeholder", name);
  return impl_->placeholder;
}

bool SpriteLibrary::has(std::string_view name) { return find(name) != nullptr; }

const Sprite& SpriteLibrary::placeholder() const { return impl_->placeholder; }

size_t SpriteLibrary::spriteCount() const { return impl_->sprites.size(); }

// Gives the whole sheet, so the caller still has to apply the sprite's rect. The surface stays
// owned by the library.
SDL_Surface* SpriteLibrary::sheetSurface(const Sprite& s) {
  Impl::Sheet* sheet = impl_->sheetOf(s.texture);
  return sheet ? sheet->surface : nullptr;
}

SDL_Texture* SpriteLibrary::greyTexture(const Sprite& s) { return twinTexture(s, SpriteTwin::Grey); }

// A twin covers the whole sheet at the same size, so the sprite's rect fits it unchanged and all
// sprites of the sheet share it. When no twin can be had, the plain texture is returned.
SDL_Texture* SpriteLibrary::twinTexture(const Sprite& s, SpriteTwin kind) {
  const auto k = static_cast<size_t>(kind);
  Impl::Sheet* sheet = impl_->sheetOf(s.texture);
  if (!sheet || !sheet->surface) return s.texture;
  if (sheet->twins[k]) return sheet->twins[k];
  if (sheet->twinFailed[k]) return s.texture;
  // Works on a copy, because the kept surface is the source of the other twins too.
  SDL_Surface* g = SDL_ConvertSurfaceFormat(sheet->surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (g) {
    for (int y = 0; y < g->h; ++y) {
      auto* row = reinterpret_cast<Uint8*>(g->pixels) + y * g->pitch;
      for (int x = 0; x < g->w; ++x) {
        Uint8* p = row + x * 4;
        switch (kind) {
          case SpriteTwin::Grey: {
            // The weights add up to 256, so the shift divides them out: white stays 255, and pure
            // red gives 255 * 77 >> 8 = 76. Alpha is left alone in all three kinds.
            auto l = static_cast<Uint8>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = l;
            break;
          }
          case SpriteTwin::Negative:
            p[0] = static_cast<Uint8>(255 - p[0]);
            p[1] = static_cast<Uint8>(255 - p[1]);
            p[2] = static_cast<Uint8>(255 - p[2]);
            break;
          case SpriteTwin::Silhouette:
            // White takes on exactly the colour the texture is modulated with, while alpha keeps
            // the sprite's shape.
            p[0] = p[1] = p[2] = 255;
            break;
        }
      }
    }
    sheet->twins[k] = textureOf(renderer_, g);
    if (sheet->twins[k]) SDL_SetTextureBlendMode(sheet->twins[k], SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(g);
  }
  // Covers both a failed copy and a failed texture.
  if (!sheet->twins[k]) {
    sheet->twinFailed[k] = true;
    return s.texture;
  }
  return sheet->twins[k];
}

// Copies `surface`, which stays with the caller. On failure the placeholder is returned and the
// name is not registered.
const Sprite& SpriteLibrary::addSprite(std::string name, SDL_Surface* surface, Vec2 pivot, float pixelsPerUnit) {
  SDL_Surface* copy = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_Texture* tex = copy ? impl_->addSheet(renderer_, copy) : nullptr;
  if (!tex) return impl_->placeholder;
  auto s = std::make_unique<Sprite>();
  s->name = name;
  s->texture = tex;
  // `copy` is still alive here: addSheet() succeeded and keeps it with the sheet.
  s->rect = {0, 0, copy->w, copy->h};
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  const Sprite& out = *s;
  impl_->missing.erase(name);
  // Reusing a name destroys its former Sprite, so pointers to that one end here. The former sheet
  // stays until the library goes.
  impl_->sprites[std::move(name)] = std::move(s);
  return out;
}

// nullptr without a current world, without a renderer, or while the renderer has not been opened.
SpriteLibrary* sprites() {
  World* w = World::currentOrNull();
  if (!w) return nullptr;
  Renderer* r = w->findService<Renderer>();
  return r ? r->sprites() : nullptr;
}

}  // namespace eng
