#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace rtest {

// A headless 400x200 target, a camera of size 1 at the origin (100 pixels per
// unit, the view spans x -2..2, y -1..1) and solid 1x1-unit sprites.
class RenderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    r = &world.service<eng::Renderer>();
    ASSERT_TRUE(r->open(world, true, 400, 200));
    r->clearColor = eng::Color::black();
    solid("red", 255, 0, 0);
    solid("green", 0, 255, 0);
    solid("blue", 0, 0, 255);
    auto& camObj = world.createObject("main");
    cam = &camObj.addComponent<eng::Camera>();
    cam->orthographicSize = 1;
    cam->backgroundColor = eng::Color::black();
  }

  // A w x h pixel sprite of one colour (left half `r2,g2,b2` when split).
  void solid(const std::string& name, Uint8 red, Uint8 green, Uint8 blue, int w = 100, int h = 100) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, green, blue, 255));
    r->sprites()->addSprite(name, s);
    SDL_FreeSurface(s);
  }

  eng::SpriteRenderer& sprite(const std::string& name, eng::Vec3 pos, int order = 0, const char* layer = nullptr) {
    auto& o = world.createObject(name);
    o.transform().setPosition(pos);
    auto& sr = o.addComponent<eng::SpriteRenderer>();
    sr.setSprite(name);
    sr.setSortingOrder(order);
    if (layer) sr.setSortingLayerName(layer);
    return sr;
  }

  // The colour at a world point after one frame.
  eng::Color at(eng::Vec2 worldPoint) {
    eng::Vec3 s = cam->worldToScreenPoint(worldPoint);
    return r->readPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static std::string name(eng::Color c) {
    if (c.r > 0.9f && c.g < 0.1f && c.b < 0.1f) return "red";
    if (c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) return "green";
    if (c.b > 0.9f && c.r < 0.1f && c.g < 0.1f) return "blue";
    if (c.r < 0.1f && c.g < 0.1f && c.b < 0.1f) return "black";
    return "other";
  }

  eng::World world;
  eng::Renderer* r = nullptr;
  eng::Camera* cam = nullptr;
};

}  // namespace rtest
