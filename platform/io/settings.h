#pragma once
// Persistent key-value settings: string, integer and float values by key, kept in one file.
// Changes live in memory until save(), which replaces the file atomically. A missing file gives an
// empty store; a damaged one gives an empty store and one error line.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

class Settings {
 public:
  using Value = std::variant<std::string, int32_t, float>;

  Settings() = default;
  // Loads the file at path (which later saves replace). A file over kMaxFileBytes counts as damaged
  // and is not read into memory.
  explicit Settings(std::string path);
  static constexpr size_t kMaxFileBytes = 16u << 20;

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // A value of another type reads as the default.
  std::string getString(const std::string& key, const std::string& def = {}) const;
  int32_t getInt(const std::string& key, int32_t def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  void setString(const std::string& key, std::string value);
  void setInt(const std::string& key, int32_t value);
  void setFloat(const std::string& key, float value);
  void remove(const std::string& key);
  void clear();
  bool save();

  size_t size() const { return values_.size(); }
  const std::string& path() const { return path_; }
  bool dirty() const { return dirty_; }

  // The serialised form, and its parser (nothing for damaged text).
  std::string serialize() const;
  static std::optional<std::map<std::string, Value>> parse(const std::string& text);

 private:
  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

// The settings store of this run, in the data folder (opened by the app at start).
Settings& settings();
void openSettings(const std::string& path);

}  // namespace eng
