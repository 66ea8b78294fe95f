#include "platform/render/assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/app/app.h"
#include "platform/core/log.h"

namespace eng {
namespace {

constexpr int kMaxRaster = 4096;

bool endsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

std::string findRoot() {
  if (const char* env = std::getenv("NS_ASSETS"); env && *env) return env;
  namespace fs = std::filesystem;
  if (char* base = SDL_GetBasePath()) {
    fs::path p = base;
    SDL_free(base);
    std::error_code ec;
    for (int up = 0; up < 3; ++up, p = p.parent_path()) {
      if (fs::is_directory(p / "assets", ec)) return (p / "assets").string();
      if (!p.has_parent_path() || p.parent_path() == p) break;
    }
  }
#ifdef NS_ASSETS_DIR
  return NS_ASSETS_DIR;
#else
  return "assets";
#endif
}

// Reads the number in an attribute of the <svg> start tag ("12", "12px"); 0 when absent.
float svgAttr(const std::string& tag, const char* name, std::string* text = nullptr) {
  std::string key = std::string(" ") + name + "=";
  size_t at = tag.find(key);
  if (at == std::string::npos) {
    key[0] = '\n';
    at = tag.find(key);
  }
  if (at == std::string::npos) return 0;
  size_t q = at + key.size();
  if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return 0;
  size_t end = tag.find(tag[q], q + 1);
  if (end == std::string::npos) return 0;
  std::string v = tag.substr(q + 1, end - q - 1);
  if (text) *text = v;
  if (v.find('%') != std::string::npos) return 0;
  return std::strtof(v.c_str(), nullptr);
}

// The picture's own size in user units: width and height attributes, else the viewBox.
bool svgSize(const std::string& svg, float& w, float& h) {
  size_t start = svg.find("<svg");
  if (start == std::string::npos) return false;
  size_t end = svg.find('>', start);
  if (end == std::string::npos) return false;
  std::string tag = svg.substr(start, end - start);
  for (char& c : tag)
    if (c == '\t' || c == '\r') c = ' ';
  w = svgAttr(tag, "width");
  h = svgAttr(tag, "height");
  if (w > 0 && h > 0) return true;
  std::string box;
  svgAttr(tag, "viewBox", &box);
  for (char& c : box)
    if (c == ',') c = ' ';
  float v[4] = {};
  const char* p = box.c_str();
  for (float& x : v) {
    char* next = nullptr;
    x = std::strtof(p, &next);
    if (next == p) return false;
    p = next;
  }
  w = v[2];
  h = v[3];
  return w > 0 && h > 0;
}

std::shared_ptr<Texture> fromSurface(SDL_Surface* raw) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  auto t = Texture::create(s->w, s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(t->data() + size_t(y) * s->w * 4, static_cast<uint8_t*>(s->pixels) + size_t(s->h - 1 - y) * s->pitch,
                size_t(s->w) * 4);
  t->markDirty({0, 0, s->w, s->h});
  SDL_FreeSurface(s);
  return t;
}

}  // namespace

Assets& assets() {
  static Assets a;
  return a;
}

const std::string& Assets::root() {
  if (!rootSet_) {
    root_ = findRoot();
    rootSet_ = true;
  }
  return root_;
}

void Assets::setRoot(std::string dir) {
  root_ = std::move(dir);
  rootSet_ = true;
  clear();
}

float Assets::screenScale() {
  if (scale_ <= 0) {
    int h = app::screenSize().height;
    scale_ = h > 0 ? h / 200.f : 1.f;
  }
  return scale_ = std::clamp(scale_, 0.5f, 4.f);
}

void Assets::clear() {
  sprites_.clear();
  rasters_.clear();
  manifests_.clear();
}

std::optional<std::string> Assets::readBytes(const std::string& rel) {
  std::string path = root().empty() ? rel : root() + "/" + rel;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string out;
  Sint64 n = SDL_RWsize(rw);
  if (n > 0) {
    out.resize(size_t(n));
    if (SDL_RWread(rw, out.data(), 1, out.size()) != out.size()) {
      SDL_RWclose(rw);
      return std::nullopt;
    }
  }
  SDL_RWclose(rw);
  return out;
}

const Assets::Entry* Assets::entry(const std::string& folder, const std::string& name) {
  auto it = manifests_.find(folder);
  if (it == manifests_.end()) {
    std::map<std::string, Entry> entries;
    std::string path = folder.empty() ? "manifest.json" : folder + "/manifest.json";
    if (auto text = readBytes(path)) {
      nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
      if (!j.is_object()) {
        logError("assets: %s is not a JSON object", path.c_str());
      } else {
        for (auto& [key, v] : j.items()) {
          if (!v.is_object()) {
            logError("assets: %s: entry '%s' is not an object", path.c_str(), key.c_str());
            continue;
          }
          Entry e;
          try {
          e.file = v.value("file", std::string());
          e.ppu = v.value("ppu", 100.f);
          if (e.ppu <= 0) e.ppu = 100;
          e.fixed = v.value("fixed", false);
          if (auto p = v.find("pivot"); p != v.end() && p->is_array() && p->size() == 2)
            e.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
          if (auto b = v.find("border"); b != v.end()) {
            if (b->is_number())
              std::fill(e.border, e.border + 4, b->get<float>());
            else if (b->is_array() && b->size() == 4)
              for (int i = 0; i < 4; ++i) e.border[i] = (*b)[i].get<float>();
          }
          } catch (const nlohmann::json::exception& ex) {
            logError("assets: %s: entry '%s': %s", path.c_str(), key.c_str(), ex.what());
            continue;
          }
          entries[key] = e;
        }
      }
    }
    it = manifests_.emplace(folder, std::move(entries)).first;
  }
  auto e = it->second.find(name);
  return e == it->second.end() ? nullptr : &e->second;
}

SpritePtr Assets::sprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  SpritePtr s = load(name);
  sprites_[name] = s;  // failures too: one error line per name
  return s;
}

std::shared_ptr<Texture> Assets::texture(const std::string& name) {
  SpritePtr s = sprite(name);
  return s ? s->texture : nullptr;
}

SpritePtr Assets::load(const std::string& name) {
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  Entry e;
  if (const Entry* found = entry(folder, base)) e = *found;
  std::string prefix = folder.empty() ? "" : folder + "/";

  std::string file;
  std::optional<std::string> bytes;
  if (!e.file.empty()) {
    file = prefix + e.file;
    bytes = readBytes(file);
  } else {
    for (const char* ext : {".svg", ".png", ".jpg"}) {
      file = prefix + base + ext;
      if ((bytes = readBytes(file))) break;
    }
  }
  if (!bytes) {
    logError("assets: no picture '%s' under %s", name.c_str(), root().c_str());
    return nullptr;
  }

  float scale = 1;
  std::shared_ptr<Texture> tex;
  if (endsWith(file, ".svg")) {
    float w = 0, h = 0;
    if (!svgSize(*bytes, w, h)) {
      logError("assets: %s: the <svg> element has no size (width/height or viewBox)", file.c_str());
      return nullptr;
    }
    scale = e.fixed ? 1.f : screenScale();
    scale = std::min(scale, kMaxRaster / std::max(w, h));
    int pw = std::max(1, int(std::lround(w * scale))), ph = std::max(1, int(std::lround(h * scale)));
    scale = pw / w;
    std::string key = file + "@" + std::to_string(pw) + "x" + std::to_string(ph);
    if (auto r = rasters_.find(key); r != rasters_.end()) {
      tex = r->second;
    } else {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
      SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
      if (rw) SDL_RWclose(rw);
      if (!surf || !(tex = fromSurface(surf))) {
        logError("assets: %s: cannot rasterise: %s", file.c_str(), IMG_GetError());
        return nullptr;
      }
      rasters_[key] = tex;
    }
  } else {
    if (auto r = rasters_.find(file); r != rasters_.end()) {
      tex = r->second;
    } else {
      std::string err;
      DecodeLimits limits{8192, 8192, size_t(64) << 20};
      tex = Texture::decode(*bytes, limits, &err);
      if (!tex) {
        logError("assets: %s: %s", file.c_str(), err.c_str());
        return nullptr;
      }
      rasters_[file] = tex;
    }
  }

  auto s = Sprite::make(tex, e.ppu * scale, e.pivot);
  s->borderL = e.border[0] * scale;
  s->borderB = e.border[1] * scale;
  s->borderR = e.border[2] * scale;
  s->borderT = e.border[3] * scale;
  return s;
}

}  // namespace eng
