// A hostile sprite index or sheet: sizes past what a texture can be are refused
// before anything is decoded or cast.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/ImageLoad.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"

namespace {

// Each test gets an empty directory holding one valid 64x32 sheet.png, and a software renderer
// that draws into an 8x8 surface, so a SpriteLibrary can be built without a window. Tests write
// their index.json before they construct the library over that directory.
class SpriteLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process share the path, so leftovers are removed before the directory is made
    // again.
    dir = std::filesystem::temp_directory_path() / ("vardel-sprite-limits-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (dir / "sheet.png").string().c_str());
    SDL_FreeSurface(s);
    // SDL picks its video driver when the subsystem starts, so the hint has to come first. The
    // dummy driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(target);
  }
  void TearDown() override {
    // The renderer draws into target but does not own it, so it is destroyed first and the surface
    // is freed separately.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::filesystem::remove_all(dir);
  }
  void write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when
    // write() returns. Binary mode and the string's own length keep NUL bytes and line ends as
    // given.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::filesystem::path dir;
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
};

// A PNG header declaring the given size, followed by nothing usable.
std::string pngHeader(uint32_t w, uint32_t h) {
  std::string b = "\x89PNG\r\n\x1a\n";
  // The explicit length is needed because a plain literal would stop at its first NUL. 0x0d is the
  // 13 bytes of IHDR data: 4 for the width, 4 for the height and the 5 appended below.
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  // PNG stores numbers with the high byte first, so 300 (0x12c) becomes 00 00 01 2c.
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  b += std::string("\x08\x06\0\0\0", 5);
  b += std::string(1024, '\0');
  return b;
}

TEST_F(SpriteLimits, RectanglesPastTheIntRangeAreSkippedNotCast) {
  // 4294967296 is 2^32, which cut to 32 bits would turn into 0. In "nearlyWraps" each field fits
  // an int, but x + w is 2147483649 and does not, so the sum has to be checked too.
  write("index.json", R"({"sheets": [{"image": "sheet.png", "pixelsPerUnit": 1e300, "sprites": {
      "huge": {"x": 4294967296, "y": 0, "w": 4, "h": 4},
      "wraps": {"x": 0, "y": 0, "w": 1e20, "h": -1e20},
      "nearlyWraps": {"x": 2147483647, "y": 0, "w": 2, "h": 2},
      "fine": {"x": 0, "y": 0, "w": 64, "h": 32}}}]})");
  // Stands before the library so that errors logged during construction are captured as well.
  testing_support::LogCapture log;
  eng::SpriteLibrary lib(sdl, dir);
  EXPECT_EQ(lib.find("huge"), nullptr);
  EXPECT_EQ(lib.find("wraps"), nullptr);
  EXPECT_EQ(lib.find("nearlyWraps"), nullptr);
  const eng::Sprite* fine = lib.find("fine");
  ASSERT_NE(fine, nullptr);
  EXPECT_FLOAT_EQ(fine->pixelsPerUnit, 100);  // the absurd scale falls back
}

TEST_F(SpriteLimits, AnImageDeclaringAHugeSizeIsRefusedBeforeDecoding) {
  // At 4 bytes a pixel, 20000 x 20000 would take 1.6 GB once decoded.
  write("giant.png", pngHeader(20000, 20000));
  write("index.json", R"({"sheets": [{"image": "giant.png", "sprites": {"g": {"x": 0, "y": 0, "w": 4, "h": 4}}}]})");
  testing_support::LogCapture log;
  eng::SpriteLibrary lib(sdl, dir);
  EXPECT_EQ(lib.find("g"), nullptr);
  EXPECT_EQ(lib.find("giant"), nullptr);  // the loose image path too
  bool named = false;
  // The log has to name the declared size, which shows that the header was read.
  for (const std::string& e : log.errors) named |= e.find("20000x20000") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST(PngHeader, DeclaredSizeOrNothing) {
  // 70000 needs more than 16 bits, so a reader that used only the low two bytes would fail here.
  std::string h = pngHeader(300, 70000);
  auto size = eng::pngDeclaredSize({reinterpret_cast<const unsigned char*>(h.data()), h.size()});
  ASSERT_TRUE(size);
  EXPECT_EQ(size->w, 300u);
  EXPECT_EQ(size->h, 70000u);
  // At 36 bytes this is long enough to hold a size, so the refusal comes from the wrong signature
  // and not from the length.
  std::string notPng = "GIF89a" + std::string(30, '\0');
  EXPECT_FALSE(eng::pngDeclaredSize({reinterpret_cast<const unsigned char*>(notPng.data()), notPng.size()}));
  // Twenty bytes end right after the width (8 signature, 4 length, 4 type, 4 width), so the height
  // is cut off.
  EXPECT_FALSE(eng::pngDeclaredSize({reinterpret_cast<const unsigned char*>(h.data()), 20}));
}

TEST_F(SpriteLimits, ADeeplyNestedIndexIsRefused) {
  // A parser that recurses once per bracket without a limit could run out of stack on 200000
  // levels. The index has to end in a logged error instead.
  write("index.json", std::string(200000, '[') + std::string(200000, ']'));
  testing_support::LogCapture log;
  eng::SpriteLibrary lib(sdl, dir);
  EXPECT_EQ(lib.find("a"), nullptr);
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(SpriteLimits, PivotsMustBeTwoFiniteNumbersNearTheSprite) {
  // 1e300 past the float range was cast as it stood; the others were taken
  // silently or dropped without a word.
  write("index.json", R"({"sheets": [{"image": "sheet.png", "sprites": {
      "far": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": [1e300, 0]},
      "below": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0.5, -20]},
      "text": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": ["a", 0]},
      "one": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0.5]},
      "feet": {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0.3, -1.5]}}}]})");
  testing_support::LogCapture log;
  eng::SpriteLibrary lib(sdl, dir);
  for (const char* name : {"far", "below", "text", "one"}) {
    const eng::Sprite* s = lib.find(name);
    ASSERT_NE(s, nullptr) << name;  // the sprite stays, centred
    EXPECT_EQ(s->pivot, (eng::Vec2{0.5f, 0.5f})) << name;
  }
  EXPECT_EQ(lib.find("feet")->pivot, (eng::Vec2{0.3f, -1.5f}));
  // One error for each bad pivot and none for "feet": -1.5 lies outside the sprite yet is
  // accepted, while -20 is finite but too far away.
  EXPECT_EQ(log.errors.size(), 4u);
  bool named = false;
  for (const std::string& e : log.errors) named |= e.find("\"far\" pivot") != std::string::npos;
  EXPECT_TRUE(named);
}

// A BMP header declaring a huge image (SDL's BMP reader would allocate it).
std::string bmpHeader(int32_t w, int32_t h) {
  // The 54 bytes are a 14-byte file header and a 40-byte info header; just 16 bytes of pixels
  // follow, whatever size is declared.
  std::string b = "BM";
  // BMP stores the low byte first, the reverse of pngHeader(): 30000 (0x7530) becomes 30 75 00 00.
  auto le32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  le32(54 + 16);
  le32(0);
  le32(54);
  le32(40);
  le32(static_cast<uint32_t>(w));
  le32(static_cast<uint32_t>(h));
  b += std::string("\x01\0\x20\0", 4);  // one plane, 32 bits
  for (int i = 0; i < 6; ++i) le32(0);
  b += std::string(16, '\0');
  return b;
}

TEST_F(SpriteLimits, ImagesOtherThanPngAreRefusedUndecoded) {
  // A tiny, valid BMP shows that the format alone is refused, whatever the size.
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_SaveBMP(small, (dir / "small.bmp").string().c_str());
  SDL_FreeSurface(small);
  write("huge.bmp", bmpHeader(30000, 30000));
  write("photo.jpg", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + std::string(64, '\0'));
  // A loose sprite is looked up as "<name>.png", but the decoder went by the
  // bytes: BMP bytes under a PNG name were decoded as BMP.
  std::filesystem::copy_file(dir / "huge.bmp", dir / "disguised.png");
  write("index.json", R"({"sheets": [{"image": "small.bmp", "sprites": {"s": {"x": 0, "y": 0, "w": 4, "h": 4}}},
      {"image": "huge.bmp", "sprites": {"h": {"x": 0, "y": 0, "w": 4, "h": 4}}},
      {"image": "photo.jpg", "sprites": {"j": {"x": 0, "y": 0, "w": 4, "h": 4}}}]})");
  testing_support::LogCapture log;
  eng::SpriteLibrary lib(sdl, dir);
  for (const char* name : {"s", "h", "j", "disguised"}) EXPECT_EQ(lib.find(name), nullptr) << name;
  // One error per name. The assertion also keeps the loop below from passing on an empty list.
  ASSERT_EQ(log.errors.size(), 4u);
  for (const std::string& e : log.errors) EXPECT_NE(e.find("not a PNG"), std::string::npos) << e;
  // Comes after the errors are counted, so anything logged for the missing file cannot disturb the
  // count.
  EXPECT_EQ(eng::loadImageBounded(dir / "missing.png"), nullptr);
  // The PNG sheet beside them still loads.
  SDL_Surface* png = eng::loadImageBounded(dir / "sheet.png");
  ASSERT_NE(png, nullptr) << SDL_GetError();
  EXPECT_EQ(png->w, 64);
  SDL_FreeSurface(png);
}

}  // namespace
