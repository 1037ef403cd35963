#pragma once
// The stage shortcut panel of development builds: stage 1, 2 or 3 (or the
// stage last chosen) started straight away, through the scene loader like
// every other battle start, so that the battle hears that its scene is
// ready. The panel lives for the whole run and comes up with its key.
// Release builds hold none of it.
#ifdef VARDEL_DEV
#include <SDL2/SDL.h>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class PopupStart : public eng::Component {
 public:
  void Map1() { Play(1); }
  void Map2() { Play(2); }
  void Map3() { Play(3); }
  // The battle again, with the stage already chosen.
  void ResetMap();

 private:
  void Play(int stage);
};

class Popups : public eng::Component {
 public:
  static constexpr const char* kObjectName = "Popups-System";
  static constexpr SDL_Keycode kKey = SDLK_F11;
  static constexpr int kSortingOrder = 30000;

  static Popups* Instance() { return instance_.get(); }
  // Makes the persistent panel unless one exists.
  static void CreateInstance();

  eng::Handle<PopupStart> popupStart;

  void ShowPopupStart(bool show);

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  static inline eng::Handle<Popups> instance_;
};
#endif
