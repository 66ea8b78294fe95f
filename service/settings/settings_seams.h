#pragma once
// Links the dialogs, the settings screen and the localisation into the service core: fills the
// entries of Seams::dialogs() and Seams::locales().
namespace Tarn::SDK::UI {

// Call once before TarnCenter::Create (after Seams::reset() in tests).
void ConnectDialogSeams();

}  // namespace Tarn::SDK::UI
