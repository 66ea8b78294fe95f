#pragma once
namespace eng {
class World;
}

namespace scenes {

// Registers the house-ad layout templates under "Tarn/UI/Layouts/": "LayoutBanner",
// "LayoutInterstitial", "LayoutReward" and the banner band "LayoutBannerFon".
void registerHouseAdLayouts(eng::World& world);

}  // namespace scenes
