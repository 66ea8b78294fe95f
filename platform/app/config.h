#pragma once
// The --config file: a JSON object read once at start. Values are looked up by a dotted path
// ("servers.scenario"); a missing key or a value of another type gives the default.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Config {
 public:
  Config();
  ~Config();
  Config(Config&&) noexcept;
  Config& operator=(Config&&) noexcept;

  // Parses JSON text; on failure returns nothing and sets error.
  static std::optional<Config> parse(const std::string& text, std::string* error = nullptr);
  // A file larger than kMaxBytes is refused unread: no real configuration comes near it.
  static std::optional<Config> load(const std::string& path, std::string* error = nullptr);
  static constexpr std::size_t kMaxBytes = 1u << 20;

  bool has(const std::string& path) const;
  std::string getString(const std::string& path, const std::string& def = {}) const;
  int64_t getInt(const std::string& path, int64_t def = 0) const;
  double getDouble(const std::string& path, double def = 0) const;
  bool getBool(const std::string& path, bool def = false) const;
  std::vector<std::string> getStrings(const std::string& path) const;
  // The JSON text of a value (for subsystems that read their own records), or "" when missing.
  std::string getJson(const std::string& path) const;
  // Keys of an object value, in file order is not kept: sorted.
  std::vector<std::string> keys(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The configuration of this run.
Config& config();
void setConfig(Config c);

}  // namespace eng
