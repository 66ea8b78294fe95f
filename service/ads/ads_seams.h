#pragma once
// Links the ad engine into the service core: fills the entries of Seams::scenario() (scenario engine,
// format scenarios, session-timer banner countdown, unit-id data and the facade's format operations).
namespace Tarn::SDK::Ads {

// Call once before TarnCenter::Create (after Seams::reset() in tests).
void ConnectSeams();
// Ends the format scenarios and the scenario engine; runs when the service object goes.
void Shutdown();

}  // namespace Tarn::SDK::Ads
