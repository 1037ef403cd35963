/*
 * Loads PNG images while keeping oversized ones away from the decoder. loadImageBounded reads the
 * first 24 bytes, has pngDeclaredSize take the size from them, and hands the file to SDL_image
 * once that size is within kMaxImageSide. Failures come back as nullptr with the reason in SDL's
 * error; a returned surface belongs to the caller.
 */
#include "engine/render/ImageLoad.h"

#include <SDL2/SDL_image.h>

#include <array>
#include <fstream>

namespace eng {

std::optional<ImageSize> pngDeclaredSize(std::span<const unsigned char> head) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The signature takes 8 bytes, the chunk length 4, the IHDR tag 4, and width and height 4 each:
  // 24 in all.
  if (head.size() < 24) return std::nullopt;
  for (size_t i = 0; i < 8; ++i)
    if (head[i] != kSignature[i]) return std::nullopt;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  // PNG stores numbers with the high byte first: 00 00 02 80 is 640.
  auto be32 = [&](size_t at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
           uint32_t{head[at + 3]};
  };
  return ImageSize{be32(16), be32(20)};
}

SDL_Surface* loadImageBounded(const std::filesystem::path& file) {
  std::array<unsigned char, 24> head{};
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      SDL_SetError("the file cannot be opened");
      return nullptr;
    }
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // gcount tells how much was really read, so a file shorter than the header is refused instead
    // of parsed from the zero fill.
    auto size = pngDeclaredSize(std::span<const unsigned char>(head.data(), static_cast<size_t>(in.gcount())));
    if (!size) {
      // Other decoders would learn the size only by decoding, and nothing the
      // game ships needs them.
      SDL_SetError("the file is not a PNG image (the game's images are PNG)");
      return nullptr;
    }
    // Compared unsigned, because a declared side of 2^31 or more would turn negative as an int and
    // pass.
    if (size->w > static_cast<uint32_t>(kMaxImageSide) || size->h > static_cast<uint32_t>(kMaxImageSide)) {
      SDL_SetError("the image declares %ux%u pixels, more than %d on a side", size->w, size->h, kMaxImageSide);
      return nullptr;
    }
  }
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadPNG_RW(rw);
  // IMG_LoadPNG_RW leaves the stream open, whether or not it succeeds.
  SDL_RWclose(rw);
  if (surface && (surface->w > kMaxImageSide || surface->h > kMaxImageSide)) {
    // The size is copied out first, as the message needs it after the surface is freed.
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    SDL_SetError("the image has %dx%d pixels, more than %d on a side", w, h, kMaxImageSide);
    return nullptr;
  }
  return surface;
}

}  // namespace eng
