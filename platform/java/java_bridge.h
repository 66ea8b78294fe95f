#pragma once
// The bridge to the Android Java side: create Java objects, call their methods, and implement Java
// callback interfaces by proxies. On Android it is JNI; elsewhere a stand-in plugin answers the same
// calls (desktop_plugin.h).
//
// Threads: create and call are made on the main thread. The Java side calls a proxy on a thread of its
// own, never the main thread; a proxy must hand its work to the main thread itself.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class JavaProxy;

// The current Android activity, as a constructor argument.
struct JavaActivity {
  bool operator==(const JavaActivity&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, int32_t, float, std::string, JavaActivity,
                               std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

// Typed reads of an argument list; a missing argument or one of another type gives the default.
bool argBool(const JavaArgs& a, size_t i, bool def = false);
int32_t argInt(const JavaArgs& a, size_t i, int32_t def = 0);
float argFloat(const JavaArgs& a, size_t i, float def = 0);
std::string argString(const JavaArgs& a, size_t i, const std::string& def = {});
std::shared_ptr<JavaProxy> argProxy(const JavaArgs& a, size_t i);

// A native implementation of a Java interface ("com.example.IListener"), called by method name.
class JavaProxy {
 public:
  explicit JavaProxy(std::string interfaceName) : interface_(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;
  const std::string& interfaceName() const { return interface_; }
  // Called on the Java side's thread.
  virtual void invoke(const std::string& method, const JavaArgs& args) = 0;

 private:
  std::string interface_;
};

// A Java object made through the bridge.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual const std::string& className() const = 0;
  // Methods returning nothing, and those returning a float.
  virtual void call(const std::string& method, const JavaArgs& args = {}) = 0;
  virtual float callFloat(const std::string& method, const JavaArgs& args = {}) = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // Null, with one error line, when the class cannot be made.
  virtual std::shared_ptr<JavaObject> create(const std::string& className, const JavaArgs& args) = 0;
};

// The bridge of this process: JNI on Android, the desktop stand-in plugin elsewhere (made on first use).
JavaBridge& javaBridge();
// Replaces it (tests, tools); null restores the platform's own.
void setJavaBridge(std::shared_ptr<JavaBridge> bridge);

}  // namespace eng
