#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/ads/AdWidgets.h"
#include "services/ads/LocalAdNetwork.h"

namespace ads {

// What the local network shows: a full-screen test ad over everything,
// which keeps every tap from the game beneath, with a countdown before its
// close button works (a ring fills around the seconds where the button will
// be); and a banner strip along the bottom of the screen.
// Lives on the ads object's canvas (drawn over the popups and the loading
// overlay).
class TestAdOverlay : public eng::Component {
 public:
  static constexpr int kSortingOrder = 20000;

  eng::Handle<eng::SceneObject> fullScreen;
  eng::Handle<eng::SceneObject> bannerStrip;
  eng::Handle<eng::Text> titleText;
  eng::Handle<eng::Text> formatText;
  eng::Handle<eng::Text> infoText;
  eng::Handle<eng::Text> countdownText;
  eng::Handle<eng::Button> closeButton;
  eng::Handle<eng::Text> closeText;
  eng::Handle<eng::Text> bannerText;
  // Holds the close button back while the ring fills (game time). The
  // network's own countdown runs on real time and also gates the button; an
  // ad opened while the game is frozen (the talent board) would never see
  // its ring fill, so the ring ends with that countdown at the latest.
  eng::Handle<CircleDelay> closeDelay;

  // Builds the overlay's objects under this component's object (a canvas).
  void Build();
  void Open(AdFormat format, const std::string& unitId, bool personalised, bool closesByItself);
  void SetCountdown(float secondsLeft);
  void Close();
  void ShowBanner(bool shown);
  bool isOpen() const;

 private:
  AdFormat format_ = AdFormat::Interstitial;
  int shownSeconds_ = -1;
  bool closesByItself_ = false;
};

}  // namespace ads
