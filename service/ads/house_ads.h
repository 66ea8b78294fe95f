#pragma once
// Links the house ads into the ad engine and the service core: the house loaders as the clients of
// house units, their layouts (made with the format scenarios when a house network is on), the
// server's domains and picture sizes, the banner band, and the house banner's placement.
namespace Tarn::SDK::Ads {

// Call once after Ads::ConnectSeams() (after Seams::reset() in tests).
void ConnectHouseAds();

}  // namespace Tarn::SDK::Ads
