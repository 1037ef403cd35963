// The sprite index, read by a library over a small real sheet.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/Sprite.h"

namespace {
std::filesystem::path folder;
SDL_Surface* target = nullptr;
SDL_Renderer* renderer = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The process id in the name keeps fuzzers that run side by side out of each other's folder.
  folder = std::filesystem::temp_directory_path() / ("vardel-fuzz-sprites-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, (folder / "sheet.png").string().c_str());
  SDL_FreeSurface(s);
  target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  renderer = SDL_CreateSoftwareRenderer(target);
  // Runs at normal exit: the renderer goes before the surface it draws on, and the error_code
  // overload keeps a failed delete from throwing.
  std::atexit([] {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzzText(data, size);
  {
    // The inner scope closes and flushes the stream before the library is built on the folder;
    // trunc drops what a longer earlier input left.
    std::ofstream out(folder / "index.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  eng::SpriteLibrary lib(renderer, folder);
  (void)lib.find("a");
  (void)lib.get("sheet");
  return 0;
}
