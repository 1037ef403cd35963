#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace eng {

// The largest image side a sheet or loose sprite may have: what phone GPUs
// take as one texture.
inline constexpr int kMaxImageSide = 8192;

struct ImageSize {
  uint32_t w = 0, h = 0;
};

// The size a PNG file's header declares, or nothing when the bytes are not the
// start of a PNG.
std::optional<ImageSize> pngDeclaredSize(std::span<const unsigned char> head);

// A PNG image, decoded by the PNG decoder alone. The game ships PNG only, so a
// file of any other format (JPEG, BMP, GIF, TGA, ...) is refused unread, and
// a PNG whose declared size is past kMaxImageSide is refused before any pixel
// is decoded (SDL_GetError / IMG_GetError then says why).
SDL_Surface* loadImageBounded(const std::filesystem::path& file);

}  // namespace eng
