/*
 * Keeps typed values under string keys in memory and stores them in one checksummed text file. The
 * constructor loads the file through parse, and a missing or damaged one leaves the values empty.
 * Setters change memory and set dirty_; the disk is written when save passes the output of
 * serialize to writeFileAtomic. serialize and parse have to change together, since they share one
 * exact layout.
 */
#include "platform/io/settings.h"

#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace eng {
namespace {

// Format: a header line, one line per entry ("s|i|f" TAB key TAB value, with \\ \t \n escaped),
// then "end <count> <crc32 of everything before this line>".
constexpr const char* kHeader = "nailsalon-settings 1\n";

// A tab separates fields and a newline ends an entry, so neither may appear raw in a key or value.
// The backslash is doubled so that unescape can tell a literal one from an escape.
void escapeTo(std::string& out, const std::string& s) {
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

bool unescape(std::string_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

uint32_t crcOf(std::string_view s) {
  return uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(s.data()), uInt(s.size())));
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
  bool tooLarge = false;
  auto text = readFile(path_, kMaxFileBytes, &tooLarge);
  if (tooLarge) {
    logError("settings file '%s' is larger than %zu MB, so it is damaged; starting with empty settings",
             path_.c_str(), kMaxFileBytes >> 20);
    return;
  }
  // A file that is missing or cannot be read is not logged; path_ is already set, so save can
  // still create it.
  if (!text) return;
  auto parsed = parse(*text);
  if (!parsed) {
    logError("settings file '%s' is damaged; starting with empty settings", path_.c_str());
    return;
  }
  values_ = std::move(*parsed);
}

std::string Settings::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}

int32_t Settings::getInt(const std::string& key, int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // A value stored as another type counts as missing: an entry made by setFloat gives def here,
  // not a rounded number.
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return def;
}

float Settings::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

void Settings::setString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  dirty_ = true;
}
void Settings::setInt(const std::string& key, int32_t value) {
  values_[key] = value;
  dirty_ = true;
}
void Settings::setFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}
void Settings::remove(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}
void Settings::clear() {
  values_.clear();
  dirty_ = true;
}

std::string Settings::serialize() const {
  std::string out = kHeader;
  out.reserve(64 + values_.size() * 48);
  char num[64];
  for (auto& [key, value] : values_) {
    if (auto* s = std::get_if<std::string>(&value)) {
      out += "s\t";
      escapeTo(out, key);
      out += '\t';
      escapeTo(out, *s);
    } else if (auto* i = std::get_if<int32_t>(&value)) {
      out += "i\t";
      escapeTo(out, key);
      std::snprintf(num, sizeof num, "\t%d", *i);
      out += num;
    } else {
      out += "f\t";
      escapeTo(out, key);
      // %a round-trips every float exactly, including infinities.
      std::snprintf(num, sizeof num, "\t%a", double(std::get<float>(value)));
      out += num;
    }
    out += '\n';
  }
  // crcOf runs before this line is appended, so the checksum covers the header and entries but not
  // the end line.
  std::snprintf(num, sizeof num, "end %zu %08x\n", values_.size(), crcOf(out));
  out += num;
  return out;
}

std::optional<std::map<std::string, Settings::Value>> Settings::parse(const std::string& text) {
  size_t headerLen = std::strlen(kHeader);
  if (text.compare(0, headerLen, kHeader) != 0) return std::nullopt;
  size_t endPos = text.rfind("end ");
  if (endPos == std::string::npos || endPos < headerLen || text[endPos - 1] != '\n') return std::nullopt;
  size_t count = 0;
  unsigned crc = 0;
  char tail = 0;
  // sscanf is lenient about spaces and digits, so the length is checked too: "end 2 0a1b2c3d" and
  // its newline make 4+1+1+8+1 = 15 bytes, and a zero-padded count or bytes after the line change
  // the total.
  if (std::sscanf(text.c_str() + endPos, "end %zu %8x%c", &count, &crc, &tail) != 3 || tail != '\n' ||
      endPos + 4 + std::to_string(count).size() + 1 + 8 + 1 != text.size())
    return std::nullopt;
  if (crcOf(std::string_view(text).substr(0, endPos)) != crc) return std::nullopt;

  std::map<std::string, Value> values;
  size_t pos = headerLen;
  std::string key, str;
  while (pos < endPos) {
    // A newline is sure to be found, because the byte just before endPos is one.
    size_t nl = text.find('\n', pos);
    std::string_view line(text.data() + pos, nl - pos);
    pos = nl + 1;
    size_t t1 = line.find('\t');
    size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    // In "i\tcoins\t5" the tabs are at 1 and 7, so the key is the five characters from 2 and the
    // value starts at 8.
    if (t1 != 1 || t2 == std::string_view::npos) return std::nullopt;
    if (!unescape(line.substr(2, t2 - 2), key)) return std::nullopt;
    std::string_view val = line.substr(t2 + 1);
    std::string valText(val);
    char* end = nullptr;
    switch (line[0]) {
      case 's':
        if (!unescape(val, str)) return std::nullopt;
        values[key] = str;
        break;
      case 'i': {
        errno = 0;
        long v = std::strtol(valText.c_str(), &end, 10);
        // Refuses an empty value, text after the number, overflow of long and, where long is
        // wider, anything outside int32_t.
        if (valText.empty() || *end || errno || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        values[key] = int32_t(v);
        break;
      }
      case 'f': {
        double v = std::strtod(valText.c_str(), &end);
        if (valText.empty() || *end) return std::nullopt;
        values[key] = float(v);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  // A repeated key takes one place in the map, so two lines with the same key and a count of 2 are
  // refused.
  if (values.size() != count) return std::nullopt;
  return values;
}

bool Settings::save() {
  if (path_.empty()) return false;
  // dirty_ keeps its value when the write fails, so the changes still count as unsaved.
  if (!writeFileAtomic(path_, serialize())) return false;
  dirty_ = false;
  return true;
}

namespace {
Settings g_settings;
}

Settings& settings() { return g_settings; }
// Replaces the object in place, so references from settings() stay valid; it does not call save on
// the old values first.
void openSettings(const std::string& path) { g_settings = Settings(path); }

}  // namespace eng
