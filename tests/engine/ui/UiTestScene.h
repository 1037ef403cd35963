#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// A world whose UI lays out for a given screen size (no drawing), with
// helpers to build boxes and to press pointers.
class UiScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = &world.service<eng::UiSystem>();
    ui->setScreenSize({1920, 1080});
  }

  eng::Canvas& canvas(int order = 0) { return eng::createCanvas("Canvas" + std::to_string(order), order); }

  // An image box under `parent`, anchored at `anchor` (both anchors), pivot
  // centred, at `pos` from the anchor, `size` in reference units.
  eng::Image& box(eng::Transform& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                  eng::Vec2 anchor = {0.5f, 0.5f}) {
    auto& o = eng::createUiObject(name, &parent);
    auto& rt = eng::rectTransformOf(o);
    rt.setAnchors(anchor, anchor);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return o.addComponent<eng::Image>();
  }

  // A press and release at one point (pointer 0, a finger).
  void tap(eng::Vec2 p, int pointer = 0) {
    ui->submitPointer(pointer, p, true);
    ui->submitPointer(pointer, p, false);
  }

  eng::World world;
  eng::UiSystem* ui = nullptr;
};

}  // namespace uitest
