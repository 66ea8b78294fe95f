#pragma once
// Strict field-by-name reading of server replies into the reader records. A missing key (or null)
// leaves the field as it is; a value of another type, or a number the field cannot hold, is a reading
// error with the key's path in its message. Only the readers' translation units include this.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::SDK::Net::json_reader {

using Json = nlohmann::json;

struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline const char* typeName(const Json& j) { return j.type_name(); }

inline std::string at(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

// The whole text as one JSON object.
inline Json parseObject(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw ReadError(e.what());
  }
  if (!j.is_object()) throw ReadError(std::string("the reply is a JSON ") + typeName(j) + ", not an object");
  return j;
}

inline const Json* find(const Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

inline void readInt(const Json& obj, const char* key, int32_t& out, const std::string& path = {}) {
  const Json* v = find(obj, key);
  if (!v) return;
  if (v->is_number_integer()) {
    // Unsigned values above the signed range come out negative here, and are refused below.
    if (v->is_number_unsigned()) {
      uint64_t u = v->get<uint64_t>();
      if (u <= uint64_t(std::numeric_limits<int32_t>::max())) {
        out = int32_t(u);
        return;
      }
    } else {
      int64_t i = v->get<int64_t>();
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
        out = int32_t(i);
        return;
      }
    }
    throw ReadError("\"" + at(path, key) + "\": " + v->dump() + " does not fit a 32-bit integer");
  }
  throw ReadError("\"" + at(path, key) + "\": expected an integer, got " +
                  (v->is_number_float() ? std::string("a fraction or a huge number") : std::string(typeName(*v))));
}

inline void readFloat(const Json& obj, const char* key, float& out, const std::string& path = {}) {
  const Json* v = find(obj, key);
  if (!v) return;
  if (!v->is_number()) throw ReadError("\"" + at(path, key) + "\": expected a number, got " + typeName(*v));
  double d = v->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
    throw ReadError("\"" + at(path, key) + "\": " + v->dump() + " does not fit a float");
  out = float(d);
}

inline void readBool(const Json& obj, const char* key, bool& out, const std::string& path = {}) {
  const Json* v = find(obj, key);
  if (!v) return;
  if (!v->is_boolean()) throw ReadError("\"" + at(path, key) + "\": expected true or false, got " + typeName(*v));
  out = v->get<bool>();
}

inline void readString(const Json& obj, const char* key, std::string& out, const std::string& path = {}) {
  const Json* v = find(obj, key);
  if (!v) return;
  if (!v->is_string()) throw ReadError("\"" + at(path, key) + "\": expected a string, got " + typeName(*v));
  out = v->get<std::string>();
}

// The object under key, or null when it is missing.
inline const Json* readObject(const Json& obj, const char* key, const std::string& path = {}) {
  const Json* v = find(obj, key);
  if (v && !v->is_object()) throw ReadError("\"" + at(path, key) + "\": expected an object, got " + typeName(*v));
  return v;
}

// The array under key, or null when it is missing.
inline const Json* readArray(const Json& obj, const char* key, const std::string& path = {}) {
  const Json* v = find(obj, key);
  if (v && !v->is_array()) throw ReadError("\"" + at(path, key) + "\": expected an array, got " + typeName(*v));
  return v;
}

inline std::string item(const std::string& path, const char* key, std::size_t i) {
  return at(path, key) + "[" + std::to_string(i) + "]";
}

inline const Json& requireObject(const Json& v, const std::string& path) {
  if (!v.is_object()) throw ReadError("\"" + path + "\": expected an object, got " + typeName(v));
  return v;
}

}  // namespace Tarn::SDK::Net::json_reader
