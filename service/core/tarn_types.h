/*
 * Fixes the number and 32-bit width of each enum value, and names the std::function shapes, which
 * can be empty and so need a check before a call.
 */
#pragma once
// Results, answers and callback shapes shared by the game and the service layer.
#include <cstdint>
#include <functional>
#include <string>

namespace Tarn::SDK {

// The values are not contiguous, so they cannot index a table.
enum class ETarnResult : int32_t { _INSTA = 0, _ALREADY_INSTALLED = 1, _ERROR = 99 };
// _ESC has its own value, so a receiver can tell it from _NO.
enum class EButtonResponse : int32_t { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };
enum class EStoreType : int32_t { _GOOGLE_PLAY = 0, _HUAWEI = 1, _APPLE = 2, _AMAZON = 3 };
enum class EContentRating : int32_t { _CHILDREN = 0, _TEEN = 1, _ADULT = 2 };

// Returns a string literal, which the caller must not free.
const char* ToString(ETarnResult r);

using DL_OnTarnResult = std::function<void(ETarnResult _eTarnResult)>;
using DL_OnTarnDone = std::function<void()>;
using DL_OnTarnSettingClosed = std::function<void(bool _isStatus)>;
using DL_OnButtonResponce = std::function<void(EButtonResponse _eButtonResponse)>;
using DL_OnGetData = std::function<void(const std::string& _clientId, int _clientType, const std::string& _storeType,
                                        const std::string& _operatingSystemVersion, const std::string& _packageName,
                                        const std::string& _bundleCode, const std::string& _deviceLanguage,
                                        EStoreType _eStoreType)>;

}  // namespace Tarn::SDK
