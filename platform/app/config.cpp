/*
 * Keeps a JSON tree and answers lookups by dotted path. load() reads a size-capped file and passes
 * its text to parse(), which gives a Config or an error text. The getters ask Impl::at() for the
 * node, then check its type before converting, so a mismatch ends in the default and not in an
 * exception. config() and setConfig() share one process-wide instance.
 */
#include "platform/app/config.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"

namespace eng {

struct Config::Impl {
  nlohmann::json root = nlohmann::json::object();

  // Takes one dotted part per pass: "a.b" finds "a" in the root, then "b" inside it. An empty part
  // is looked up as an empty key, and a key that itself contains a dot cannot be reached. The
  // pointer leads into root and must not outlive it.
  const nlohmann::json* at(const std::string& path) const {
    const nlohmann::json* j = &root;
    size_t start = 0;
    while (start <= path.size()) {
      size_t dot = path.find('.', start);
      std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      if (!j->is_object()) return nullptr;
      auto it = j->find(part);
      if (it == j->end()) return nullptr;
      j = &*it;
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return j;
  }
};

Config::Config() : impl_(std::make_unique<Impl>()) {}
Config::~Config() = default;
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(Config&&) noexcept = default;

std::optional<Config> Config::parse(const std::string& text, std::string* error) {
  Config c;
  try {
    c.impl_->root = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  // Valid JSON such as [1,2] is still refused here.
  if (!c.impl_->root.is_object()) {
    if (error) *error = "the top level must be a JSON object";
    return std::nullopt;
  }
  return c;
}

std::optional<Config> Config::load(const std::string& path, std::string* error) {
  bool tooLarge = false;
  auto text = readFile(path, kMaxBytes, &tooLarge);
  if (!text) {
    if (error)
      *error = tooLarge ? "larger than " + std::to_string(kMaxBytes >> 20) + " MB; not a configuration"
                        : "cannot read the file";
    return std::nullopt;
  }
  return parse(*text, error);
}

bool Config::has(const std::string& path) const { return impl_->at(path) != nullptr; }

std::string Config::getString(const std::string& path, const std::string& def) const {
  auto* j = impl_->at(path);
  return j && j->is_string() ? j->get<std::string>() : def;
}

int64_t Config::getInt(const std::string& path, int64_t def) const {
  auto* j = impl_->at(path);
  // 60 is taken but 60.0 gives the default; getDouble() takes both.
  return j && j->is_number_integer() ? j->get<int64_t>() : def;
}

double Config::getDouble(const std::string& path, double def) const {
  auto* j = impl_->at(path);
  return j && j->is_number() ? j->get<double>() : def;
}

bool Config::getBool(const std::string& path, bool def) const {
  auto* j = impl_->at(path);
  return j && j->is_boolean() ? j->get<bool>() : def;
}

std::vector<std::string> Config::getStrings(const std::string& path) const {
  std::vector<std::string> out;
  auto* j = impl_->at(path);
  if (j && j->is_array())
    for (auto& v : *j)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

std::string Config::getJson(const std::string& path) const {
  auto* j = impl_->at(path);
  return j ? j->dump() : std::string();
}

std::vector<std::string> Config::keys(const std::string& path) const {
  std::vector<std::string> out;
  // An empty path means the root here, while at() would look for a key named "".
  auto* j = path.empty() ? &impl_->root : impl_->at(path);
  if (j && j->is_object())
    for (auto it = j->begin(); it != j->end(); ++it) out.push_back(it.key());
  return out;
}

namespace {
Config& g() {
  static Config c;
  return c;
}
}  // namespace

Config& config() { return g(); }
// Assigns into the one static object, so references obtained earlier from config() stay valid and
// see the new values.
void setConfig(Config c) { g() = std::move(c); }

}  // namespace eng
