/*
 * Builds the list of usable languages and the text map of the active one from a tab-separated
 * table and a set of flag sprites. The constructor keeps the languages found both in the header
 * row and among the flags, picks one and hands over to SetLanguageActive, which reads the table
 * again and refills the map. The active id lives in the settings store, not in a member, so
 * GetLanguage reads it from there.
 */
#include "service/settings/locales.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/io/settings.h"
#include "platform/render/assets.h"

namespace Tarn::SDK::UI {

std::unique_ptr<Locales> Locales::s_this;

std::string ResourceAssetName(const std::string& path) {
  // Folders are lower case in the assets; the last name is kept as written.
  std::string out = path;
  // Without a slash the loop does not run and the name comes back unchanged;
  // "Tarn/Setting/iconFlag" gives "tarn/setting/iconFlag".
  size_t last = out.rfind('/');
  for (size_t i = 0; last != std::string::npos && i < last; ++i)
    out[i] = char(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

namespace {

bool parseIndex(const std::string& text, int& out) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  // stoi stops at the first character it cannot use, so the whole text must be consumed: "10"
  // passes, "10x" uses 2 of 3 characters and is refused.
  return used == text.size();
}

}  // namespace

std::string LoadTextResource(const std::string& path) {
  auto bytes = eng::assets().readBytes(ResourceAssetName(path) + ".txt");
  if (!bytes) {
    eng::logError("Locales: text resource '%s' is missing", path.c_str());
    return {};
  }
  return *bytes;
}

Locales::Source Locales::AssetSource() {
  Source s;
  s.table = [] { return LoadTextResource(kTablePath); };
  s.flags = [] {
    std::vector<std::pair<std::string, eng::SpritePtr>> out;
    // The added slash makes the last name count as a folder too, so it is lower-cased with the
    // rest; pop_back then drops the slash.
    std::string folder = ResourceAssetName(std::string(kFlagsPath) + "/");
    folder.pop_back();
    auto manifest = eng::assets().readBytes(folder + "/manifest.json");
    if (!manifest) {
      eng::logError("Locales: no flags in '%s'", kFlagsPath);
      return out;
    }
    // The manifest's entries, in their written order, are the folder's sprites.
    auto j = nlohmann::ordered_json::parse(*manifest, nullptr, false);
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // it ends here as well.
    if (!j.is_object()) {
      eng::logError("Locales: '%s/manifest.json' is not a JSON object", folder.c_str());
      return out;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (eng::SpritePtr sprite = eng::assets().sprite(folder + "/" + it.key())) out.emplace_back(it.key(), sprite);
    return out;
  };
  return s;
}

std::vector<std::vector<std::string>> Locales::ParseTable(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cols;
    size_t c = 0;
    // The push comes before the exit test, so a row has at least one column and row[0] can be read
    // without a check. A tab, "quit", a tab and "Hi" give three columns: empty, "quit", "Hi".
    while (true) {
      size_t tab = line.find('\t', c);
      cols.push_back(line.substr(c, tab == std::string::npos ? std::string::npos : tab - c));
      if (tab == std::string::npos) break;
      c = tab + 1;
    }
    rows.push_back(std::move(cols));
    start = end + 1;
  }
  return rows;
}

void Locales::Create() { Create(AssetSource()); }

void Locales::Create(Source source) {
  if (s_this) return;
  s_this.reset(new Locales(std::move(source)));
}

ILocales* Locales::This() { return s_this.get(); }
void Locales::Destroy() { s_this.reset(); }

Locales::Locales(Source source) : m_source(std::move(source)) {
  eng::Settings& store = eng::settings();
  int requested = store.has(mk_language) ? store.getInt(mk_language, kEnglish) : eng::app::systemLanguage();
  if (requested == kUnknown) requested = kEnglish;

  auto rows = ParseTable(m_source.table ? m_source.table() : std::string());
  std::vector<int> header;
  if (!rows.empty())
    for (size_t c = 2; c < rows[0].size(); ++c) {
      int id = -1;
      if (!parseIndex(rows[0][c], id)) eng::logError("Locales: header column %zu is not a language index", c);
      // A column that fails to parse still takes its place, so position plus 2 stays the table
      // column for those after it.
      header.push_back(id);
    }

  if (m_source.flags)
    for (auto& [name, sprite] : m_source.flags()) {
      int id = -1;
      if (!parseIndex(name.substr(0, name.find('_')), id)) {
        eng::logError("Locales: flag '%s' does not start with a language index", name.c_str());
        continue;
      }
      // The first flag of a language wins; a flag whose language has no table column is dropped
      // below.
      if (Find(id)) continue;
      auto at = std::find(header.begin(), header.end(), id);
      if (at == header.end()) continue;
      // With header ids 10 and 14 from column 2 on, id 14 sits at offset 1 and gets column 3.
      md_languagesAvailable.push_back({id, LocaleExtra{int(at - header.begin()) + 2, sprite}});
    }

  int active = Find(requested) ? requested : kEnglish;
  if (!Find(active)) eng::logError("Locales: the table has no English; texts show their keys");
  // Stored before the call below, because SetLanguageActive returns without writing anything when
  // the language is not available.
  store.setInt(mk_language, active);
  store.save();
  SetLanguageActive(active);
}

const LocaleExtra* Locales::Find(int id) const {
  for (auto& [lang, extra] : md_languagesAvailable)
    if (lang == id) return &extra;
  return nullptr;
}

int Locales::SetLanguageActive(int id) {
  const LocaleExtra* extra = Find(id);
  if (!extra) return GetLanguage();
  md_locale.clear();
  auto rows = ParseTable(m_source.table ? m_source.table() : std::string());
  std::string section;
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (!row[0].empty()) {
      section = row[0];
      continue;
    }
    if (row.size() < 2 || row[1].empty()) continue;
    size_t col = size_t(extra->languageIndex());
    // A row too short for this column stores an empty text, so GetLocale returns that and not the
    // key. When a full key repeats, the later row wins.
    md_locale[section + row[1]] = col < row.size() ? row[col] : std::string();
  }
  eng::settings().setInt(mk_language, id);
  eng::settings().save();
  return id;
}

int Locales::GetLanguage() { return eng::settings().getInt(mk_language, kEnglish); }

std::string Locales::GetLocale(const std::string& key) {
  auto it = md_locale.find(key);
  return it == md_locale.end() ? key : it->second;
}

eng::SpritePtr Locales::GetLanguageFlag(int id) {
  const LocaleExtra* extra = Find(id);
  return extra ? extra->flag() : nullptr;
}

}  // namespace Tarn::SDK::UI
