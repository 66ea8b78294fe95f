#pragma once
// What the service layer knows about the device; everything it reports to its servers comes from here.
#include <memory>
#include <string>

#include "service/core/tarn_types.h"

namespace Tarn::SDK {

class IDevInfo {
 public:
  virtual ~IDevInfo() = default;
  virtual std::string PACKAGE_NAME() const = 0;
  virtual std::string STORE_TYPE() const = 0;
  virtual std::string GENDER() const = 0;
  virtual int YOB() const = 0;
  virtual int CLIENT_TYPE() const = 0;
  virtual std::string CLIENT_ID() const = 0;
  virtual std::string OPERATING_SYSTEM_VERSION() const = 0;
  // Live values of the platform, read at every call.
  virtual std::string MAKE() const = 0;
  virtual std::string MODEL() const = 0;
  virtual std::string BUNDLE_CODE() const = 0;
  virtual std::string DEVICE_LANGUAGE() const = 0;
  virtual int SCREEN_ORIENTATION() const = 0;
  virtual int SCREEN_HEIGHT() const = 0;
  virtual int SCREEN_WIDTH() const = 0;
};

class IDevInfoW {
 public:
  virtual ~IDevInfoW() = default;
  virtual void OnCreate(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                        const std::string& _bundle_code) = 0;
};

struct DevInfoBase {
  std::string m_packageName;
  std::string m_storeType = "0";
  std::string m_gender = "O";
  int m_yob = 0;
  int m_clientType = 0;
  std::string m_clientId;
  std::string m_operating_system_version = "-987";
  std::string m_bundle_code;
};

class DevInfo : public DevInfoBase, public IDevInfo, public IDevInfoW {
 public:
  // Makes the single instance; a second call does nothing.
  static void Create(const std::string& _packageName, EStoreType _eStoreType);
  static DevInfo* This();
  static void Destroy();

  // Two-letter code of a system-language index ("EN" for every index the table does not name).
  static const char* LanguageCode(int _systemLanguage);

  std::string PACKAGE_NAME() const override { return m_packageName; }
  std::string STORE_TYPE() const override { return m_storeType; }
  std::string GENDER() const override { return m_gender; }
  int YOB() const override { return m_yob; }
  int CLIENT_TYPE() const override { return m_clientType; }
  std::string CLIENT_ID() const override { return m_clientId; }
  std::string OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
  std::string MAKE() const override;
  std::string MODEL() const override;
  std::string BUNDLE_CODE() const override { return m_bundle_code; }
  std::string DEVICE_LANGUAGE() const override;
  int SCREEN_ORIENTATION() const override;
  int SCREEN_HEIGHT() const override;
  int SCREEN_WIDTH() const override;

  void OnCreate(int _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                const std::string& _bundle_code) override;

 private:
  DevInfo() = default;
  static std::unique_ptr<DevInfo> s_this;
};

}  // namespace Tarn::SDK
