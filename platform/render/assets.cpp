/*
 * Turns picture names into cached sprites: a name becomes a Plan (file bytes, manifest entry,
 * raster size and key), the key finds or makes a texture, and the texture with scaled ppu and
 * border becomes the sprite. Preloading makes the same plans on the calling thread and hands only
 * the rasterising to workers, which answer through the futures in pending_. Finished rasters move
 * from pending_ to rasters_, either in uploadPreloaded(), which also sends them to GL, or when a
 * sprite asks for one early. The maps have no lock, so workers touch only their job queue and the
 * bytes each job owns.
 */
#include "platform/render/assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/app/app.h"
#include "platform/core/log.h"

namespace eng {
namespace {

// Longest side of an SVG raster in pixels; plan() lowers the scale to keep to it.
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
  // The leading space makes the name match whole, so "width" is not found inside "stroke-width".
  // The second search allows for an attribute that starts a new line.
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
  // A percentage is no size of its own, so it counts as absent and svgSize() goes on to the
  // viewBox.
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
  // The viewBox is min x, min y, width, height: "0 0 24 32" gives 24 by 32. strtof leaves next at
  // p when no number is left, so fewer than four numbers fail.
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

// Takes ownership of raw and frees it even when the conversion fails; the result is then null.
std::shared_ptr<Texture> fromSurface(SDL_Surface* raw) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  auto t = Texture::create(s->w, s->h);
  // SDL's first row is the top one and the texture's row 0 is the bottom, so rows are copied in
  // reverse. They go one by one because the surface's pitch may be wider than its pixels.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(t->data() + size_t(y) * s->w * 4, static_cast<uint8_t*>(s->pixels) + size_t(s->h - 1 - y) * s->pitch,
                size_t(s->w) * 4);
  t->detectOpaque();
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
  // Cached sprites and manifests are keyed by names relative to the root, so they would be wrong
  // under a new one and are dropped.
  root_ = std::move(dir);
  rootSet_ = true;
  clear();
}

float Assets::scaleNow() const {
  float s = scale_;
  // Worked out from the screen while no scale is set: 300 pixels of height give 1.5, and 2000 give
  // 10, which the clamp cuts to 4.
  if (s <= 0) {
    int h = app::screenSize().height;
    s = h > 0 ? h / 200.f : 1.f;
  }
  return std::clamp(s, 0.5f, 4.f);
}

// Stores what it returns, so the first call fixes the scale and a later change of screen size has
// no effect on it. clear() leaves it set; setScreenScale(0) makes it follow the screen again.
float Assets::screenScale() { return scale_ = scaleNow(); }

void Assets::clear() {
  // Waits until the workers have emptied their queue, not just for the jobs they are on.
  joinWorkers();
  pending_.clear();
  toUpload_.clear();
  preloadedFolders_.clear();
  sprites_.clear();
  rasters_.clear();
  manifests_.clear();
}

std::optional<std::string> Assets::readBytes(const std::string& rel) {
  std::string path = root().empty() ? rel : root() + "/" + rel;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string out;
  // An empty file gives an empty string; nullopt is for a file that cannot be opened or is read
  // short.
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
  // A folder's manifest is read once. A missing or broken one is stored as an empty map, so it is
  // neither read nor reported again until clear(). The returned pointer leads into that map and is
  // good until then.
  auto it = manifests_.find(folder);
  if (it == manifests_.end()) {
    std::map<std::string, Entry> entries;
    std::string path = folder.empty() ? "manifest.json" : folder + "/manifest.json";
    if (auto text = readBytes(path)) {
      // With exceptions off, a syntax error gives a discarded value, which is not an object and so
      // ends in the error below.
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
          // The json getters throw on a value of the wrong type. Catching here loses just that
          // entry, whose name then loads with the defaults.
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

// Finds what a name loads without making the raster: "showcase/panel" splits into folder
// "showcase" and entry "panel", and a name without a slash uses the manifest in the root itself.
// Nothing is returned when no file can be read or an SVG has no size.
std::optional<Assets::Plan> Assets::plan(const std::string& name, bool preloading) {
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  Plan p;
  if (const Entry* found = entry(folder, base)) p.entry = *found;
  std::string prefix = folder.empty() ? "" : folder + "/";

  std::optional<std::string> bytes;
  // A file named by the manifest is the only candidate; the extensions are tried just for names
  // without one.
  if (!p.entry.file.empty()) {
    p.file = prefix + p.entry.file;
    bytes = readBytes(p.file);
  } else {
    for (const char* ext : {".svg", ".png", ".jpg"}) {
      p.file = prefix + base + ext;
      if ((bytes = readBytes(p.file))) break;
    }
  }
  if (!bytes) {
    if (!preloading) logError("assets: no picture '%s' under %s", name.c_str(), root().c_str());
    return std::nullopt;
  }
  p.bytes = std::move(*bytes);
  // Equal bytes make equal rasters, whatever the file is called.
  char digest[40];
  // 16 hex digits, a colon, at most 20 decimal digits and the terminator make 38 characters,
  // within the 40. With the length in the key, two files must agree in both hash and size to share
  // a raster.
  std::snprintf(digest, sizeof digest, "%016zx:%zu", std::hash<std::string>{}(p.bytes), p.bytes.size());
  p.key = digest;
  p.svg = endsWith(p.file, ".svg");
  if (p.svg) {
    float w = 0, h = 0;
    if (!svgSize(p.bytes, w, h)) {
      if (!preloading)
        logError("assets: %s: the <svg> element has no size (width/height or viewBox)", p.file.c_str());
      return std::nullopt;
    }
    // Preloading may run before the display has its final size, so it does not settle the scale.
    float scale = p.entry.fixed ? 1.f : preloading ? scaleNow() : screenScale();
    // Caps the longer side: 2000 by 1000 units at scale 4 would be 8000 wide, so the scale drops
    // to 2.048 and the raster is 4096 by 2048.
    scale = std::min(scale, kMaxRaster / std::max(w, h));
    p.width = std::max(1, int(std::lround(w * scale)));
    p.height = std::max(1, int(std::lround(h * scale)));
    // Taken from the rounded width, not the wanted scale, to keep the world width exact: 33 units
    // at 1.5 make 50 pixels, a scale of 1.515, and 50 / 151.5 is again 0.33 units at ppu 100.
    p.scale = p.width / w;
    // One SVG can be needed at two sizes, for instance fixed and scaled, and each size is a raster
    // of its own.
    p.key += "@" + std::to_string(p.width) + "x" + std::to_string(p.height);
  }
  return p;
}

namespace {

// A null texture means failure, and error then says why.
struct Made {
  std::shared_ptr<Texture> texture;
  std::string error;
};

// Touches no Assets state, so it runs on worker threads too.
Made rasterise(const std::string& bytes, bool svg, int width, int height) {
  Made m;
  if (svg) {
    // The stream reads bytes in place, so the string must live until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (surf) m.texture = fromSurface(surf);
    if (!m.texture) m.error = std::string("cannot rasterise: ") + IMG_GetError();
    return m;
  }
  // PNG and JPEG keep the size in the file; width and height are 0 for them and are not used.
  DecodeLimits limits{8192, 8192, size_t(64) << 20};
  m.texture = Texture::decode(bytes, limits, &m.error);
  return m;
}

// Preload jobs shared by the workers of one preload() call.
struct JobQueue {
  std::mutex mutex;
  std::vector<std::packaged_task<std::shared_ptr<Texture>()>> jobs;
  // Runs on each worker until the queue is empty. An empty queue means the end, not a pause, so
  // all jobs must be in before the first worker starts.
  void work() {
    for (;;) {
      // The job is moved out under the lock but run after it is released; otherwise the workers
      // would rasterise one at a time.
      std::packaged_task<std::shared_ptr<Texture>()> job;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (jobs.empty()) return;
        job = std::move(jobs.back());
        jobs.pop_back();
      }
      job();
    }
  }
};

// Every picture name below a folder: the manifest entries, and the picture files no entry names.
void namesBelow(const std::string& root, const std::string& folder, std::set<std::string>& names,
                const std::function<const std::map<std::string, std::string>(const std::string&)>& entries) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path top = root.empty() ? fs::path(folder) : fs::path(root) / folder;
  // The folder itself comes first, then every folder below it, each as a name relative to the
  // assets root.
  std::vector<std::string> dirs{folder};
  for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec)) dirs.push_back(folder + "/" + fs::relative(it->path(), top, ec).generic_string());
  for (const std::string& dir : dirs) {
    std::map<std::string, std::string> files = entries(dir);  // entry name -> its file, or ""
    std::set<std::string> named;
    for (auto& [name, file] : files) {
      names.insert(dir + "/" + name);
      if (!file.empty()) named.insert(file);
    }
    for (fs::directory_iterator it(top / fs::relative(dir, folder, ec), ec), end; !ec && it != end; it.increment(ec)) {
      // A file that an entry points to is listed under the entry's name only: with "nail" using
      // nail_almond.svg, the set gets "nail" and not "nail_almond".
      std::string file = it->path().filename().string();
      std::string ext = it->path().extension().string();
      if ((ext == ".svg" || ext == ".png" || ext == ".jpg") && !named.count(file) &&
          !files.count(it->path().stem().string()))
        names.insert(dir + "/" + it->path().stem().string());
    }
  }
}

}  // namespace

void Assets::preload(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  // Each worker's lambda holds a share of the queue, which therefore outlives this call.
  auto queue = std::make_shared<JobQueue>();
  std::vector<std::pair<long, std::packaged_task<std::shared_ptr<Texture>()>>> jobs;  // by raster size
  for (const std::string& folder : folders) {
    // insert() fails for a folder or name given before, which skips it until clear() empties the
    // set.
    if (!preloadedFolders_.insert(folder).second) continue;
    std::set<std::string> names;
    std::error_code ec;
    // What is not a folder is taken as the name of a single picture.
    if (!fs::is_directory(root().empty() ? fs::path(folder) : fs::path(root()) / folder, ec)) names.insert(folder);
    else namesBelow(root(), folder, names, [this](const std::string& dir) {
      std::map<std::string, std::string> out;
      entry(dir, "");  // reads the manifest
      for (auto& [name, e] : manifests_[dir]) out[name] = e.file;
      return out;
    });
    for (const std::string& name : names) {
      std::optional<Plan> p = plan(name, true);
      // Names with equal bytes and size have one key, so the second finds the first in pending_
      // and adds no job.
      if (!p || rasters_.count(p->key) || pending_.count(p->key)) continue;
      // Estimates the work: pixels for an SVG, file bytes for the rest. It must come before the
      // job below, which moves the bytes away.
      long weight = p->svg ? long(p->width) * p->height : long(p->bytes.size());
      std::packaged_task<std::shared_ptr<Texture>()> job(
          [bytes = std::move(p->bytes), svg = p->svg, w = p->width, h = p->height] {
            return rasterise(bytes, svg, w, h).texture;
          });
      // The future has to be taken here, before the task itself moves into the queue.
      pending_[p->key] = job.get_future().share();
      jobs.emplace_back(weight, std::move(job));
    }
  }
  if (jobs.empty()) return;
  // Workers take from the back: the largest pictures first, so that no worker starts on one late.
  std::stable_sort(jobs.begin(), jobs.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& j : jobs) queue->jobs.push_back(std::move(j.second));
  // hardware_concurrency() may return 0 when unknown, which the clamp turns into one worker; 6
  // cores give 3 and 16 give 4. There are never more workers than jobs.
  unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  n = std::min<unsigned>(n, unsigned(queue->jobs.size()));
  for (unsigned i = 0; i < n; ++i) workers_.emplace_back([queue] { queue->work(); });
}

bool Assets::uploadPreloaded(double budgetSeconds) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A wait of zero only asks whether the job is done, so unfinished pictures do not hold up the
    // frame.
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    // A failed picture is made again and reported by the sprite() that asks for it.
    if (auto t = it->second.get()) {
      rasters_[it->first] = t;
      toUpload_.push_back(it->first);
    }
    it = pending_.erase(it);
  }
  auto t0 = std::chrono::steady_clock::now();
  bool first = true;
  // The first upload skips the time check, so even a budget of 0 makes progress with each call.
  while (!toUpload_.empty()) {
    if (!first && std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() >= budgetSeconds)
      break;
    first = false;
    if (auto r = rasters_.find(toUpload_.back()); r != rasters_.end()) r->second->glTexture();
    toUpload_.pop_back();
  }
  if (!pending_.empty() || !toUpload_.empty()) return false;
  // No future is pending any more, so every job has finished and the join has next to nothing to
  // wait for.
  joinWorkers();
  return true;
}

// Gives the raster already made or being made for a key. Null means that none was started or that
// its job failed; load() then rasterises on the calling thread, which also yields the error text
// that preload jobs drop.
std::shared_ptr<Texture> Assets::raster(const std::string& key) {
  if (auto r = rasters_.find(key); r != rasters_.end()) return r->second;
  auto p = pending_.find(key);
  if (p == pending_.end()) return nullptr;
  std::shared_ptr<Texture> t = p->second.get();  // waits for this picture only
  pending_.erase(p);
  if (t) rasters_[key] = t;
  return t;
}

void Assets::joinWorkers() {
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
  workers_.clear();
}

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// first.
Assets::~Assets() { joinWorkers(); }

SpritePtr Assets::load(const std::string& name) {
  std::optional<Plan> p = plan(name, false);
  if (!p) return nullptr;
  std::shared_ptr<Texture> tex = raster(p->key);
  if (!tex) {
    Made m = rasterise(p->bytes, p->svg, p->width, p->height);
    if (!m.texture) {
      logError("assets: %s: %s", p->file.c_str(), m.error.c_str());
      return nullptr;
    }
    tex = m.texture;
    rasters_[p->key] = tex;
  }
  // The scale stays 1 for PNG and JPEG. For an SVG at 1.5, ppu 100 becomes 150 and a border of 30
  // becomes 45 pixels, which is still 0.3 world units.
  float scale = p->scale;
  const Entry& e = p->entry;
  auto s = Sprite::make(tex, e.ppu * scale, e.pivot);
  s->borderL = e.border[0] * scale;
  s->borderB = e.border[1] * scale;
  s->borderR = e.border[2] * scale;
  s->borderT = e.border[3] * scale;
  return s;
}

}  // namespace eng
