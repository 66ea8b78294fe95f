#pragma once
// The desktop plugin's stand-in ads on screen: a banner strip or a full-screen panel, drawn on a camera
// of its own above every other camera, clearly labelled as a test ad. Main thread only.
#include <functional>
#include <string>

#include "platform/core/object.h"

namespace eng {

class TestAdView : public Component {
 public:
  enum class Kind { banner, interstitial, reward };
  struct AdSetup {
    Kind kind = Kind::interstitial;
    std::string network;    // shown on the ad ("_ADMOB")
    int gravity = 1;        // banners: 0 top, 1 bottom, 2-5 the corners' edges
    int bannerHeightPx = 0;
    double closeAfter = 0;  // full-screen ads: close by themselves after this many seconds (0: never)
    double rewardAfter = 3;
  };
  static constexpr int kLayer = 31;
  static constexpr int kCameraDepth = 1000;

  // Builds the view in the current world.
  static TestAdView* show(const AdSetup& setup);
  // Views currently on screen in the current world.
  static int count();

  // A tap on the banner.
  std::function<void()> onClick;
  // The close button (or the automatic close); true when the reward was earned.
  std::function<void(bool earned)> onClose;
  // The view's object is being destroyed (a scene change or the end of the run): holders of a pointer
  // to it must forget it.
  std::function<void()> onGone;

  const AdSetup& setup() const { return setup_; }
  void setGravity(int gravity);
  void setVisible(bool visible);
  // Removes the view without any event.
  void remove();
  // A tap at a screen position (pixels, top left origin): true when it hit the view.
  bool tap(Vec2 screenPx);
  bool earned() const { return setup_.kind == Kind::reward && shownFor_ >= setup_.rewardAfter; }

 protected:
  void update() override;
  void onDestroy() override;

 private:
  void build();
  void layoutBanner();
  void close();
  Vec2 toWorld(Vec2 screenPx) const;

  AdSetup setup_;
  double shownFor_ = 0;
  bool closed_ = false;
  Object* closeButton_ = nullptr;
  Object* countdown_ = nullptr;
  Vec2 halfSize_;  // of the banner strip or the close button, world units
  float bannerY_ = 0;
};

}  // namespace eng
