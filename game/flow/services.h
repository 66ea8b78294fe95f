#pragma once
// How the game reaches the service layer: the static entry points, resolved through one table so that
// tests can put a double in their place.
#include <functional>

#include "service/core/i_fader.h"
#include "service/core/i_tarn_ads.h"
#include "service/core/i_tarn_center.h"

namespace salon {

struct GameServices {
  std::function<void(Tarn::SDK::DL_OnTarnResult)> create;  // TarnCenter.Create
  std::function<Tarn::SDK::ITarnCenter*()> center;         // TarnCenter.this (null before Create)
  std::function<Tarn::SDK::Ads::ITarnAds*()> ads;          // TarnAds.this
  std::function<Tarn::SDK::UI::IFader*()> fader;           // Fader.this
};

// Filled by the scene wiring with the real service layer; empty members act as an absent service.
GameServices& services();

inline Tarn::SDK::ITarnCenter* tarnCenter() { return services().center ? services().center() : nullptr; }
inline Tarn::SDK::Ads::ITarnAds* tarnAds() { return services().ads ? services().ads() : nullptr; }
inline Tarn::SDK::UI::IFader* tarnFader() { return services().fader ? services().fader() : nullptr; }

}  // namespace salon
