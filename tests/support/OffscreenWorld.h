// A fresh world that draws offscreen at a screen size, as the game does:
// pictures come from the game's sprite sheets, frames are drawn only where a
// test asks (the last one kept for reading), UI and input know the size, and
// the popup manager with the foundation's popups is ready.
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "foundation/PopupManager.h"
#include "foundation/popups/FoundationPopups.h"

namespace test_support {

// Null when no offscreen target of that size can be opened.
inline std::unique_ptr<eng::World> OffscreenWorld(eng::Vec2 size) {
  auto world = std::make_unique<eng::World>();
  eng::Renderer& renderer = world->service<eng::Renderer>();
  if (!renderer.open(*world, true, static_cast<int>(size.x), static_cast<int>(size.y))) return nullptr;
  renderer.setKeepLastFrame(true);
  renderer.setDrawing(false);
  world->service<eng::UiSystem>().setScreenSize(size);
  eng::input().setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
  PopupManager::CreateInstance();
  RegisterFoundationPopups(*world);
  return world;
}

}  // namespace test_support
