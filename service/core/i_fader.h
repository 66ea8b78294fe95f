#pragma once
// The service fader as its users see it. A full cycle runs from clear (0 %) through black (50 %) to
// clear again (100 %); each operation is named after the part of the cycle it runs.
#include <functional>

namespace Tarn::SDK::UI {

using OnFader = std::function<void()>;

class IFader {
 public:
  virtual ~IFader() = default;
  virtual void StartingTo50(OnFader _onFader50) = 0;
  virtual void StartingFrom50(OnFader _onFader100) = 0;
  virtual void StartingTo100(OnFader _onFader50, OnFader _onFader100) = 0;
  virtual void BlackToTransparent(OnFader _onFader) = 0;
};

}  // namespace Tarn::SDK::UI
