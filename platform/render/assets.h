#pragma once
// Pictures by name from the assets folder, each loaded once and cached for the process.
//
// A name is a path below the assets root without extension: "showcase/panel" is the picture
// showcase/panel.svg (else .png, else .jpg) described by the entry "panel" of showcase/manifest.json.
//
// Manifest, one per folder, optional; names without an entry take the defaults:
//   {
//     "panel": { "ppu": 100, "pivot": [0.5, 0.5], "border": [30, 30, 30, 30] },
//     "nail":  { "file": "nail_almond.svg", "ppu": 640, "pivot": [0.5, 0], "fixed": true }
//   }
//   file    the picture in that folder; default: the entry name + ".svg", ".png" or ".jpg"
//   ppu     pixels (SVG user units) per world unit as authored; default 100
//   pivot   [x, y] within the picture, 0..1, (0, 0) bottom left; default [0.5, 0.5]
//   border  nine-slice border in authored pixels: one number for every side, or [left, bottom, right, top]
//   fixed   true: rasterise at exactly the authored density, whatever the screen (for pictures whose pixel
//           grid other code relies on); default false
//
// SVG pictures are rasterised at load at their authored size times the screen scale, and the sprite's
// pixelsPerUnit and border are scaled by the same factor, so they stay sharp and keep their world size.
// PNG and JPEG pictures are used as they are. Files with the same bytes share one raster per size.
//
// Preloading: preload() rasterises whole folders on worker threads while the main thread goes on;
// sprite() of a picture still being made waits for that one picture only. uploadPreloaded() then moves
// the finished ones to GL a few at a time, so that a scene built from them shows without a long frame.
// Everything else is main thread only.
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/sprite.h"

namespace eng {

class Assets {
 public:
  // The root folder: NS_ASSETS when set, else an "assets" folder next to the executable or up to two
  // levels above it, else the source tree's assets folder this build was made from.
  const std::string& root();
  void setRoot(std::string dir);

  // Raster scale of SVG pictures. 0 (the default) takes screen height / 200 at the next load: screen
  // pixels per world unit of a camera showing two units of height, over the authoring density of 100.
  // Clamped to 0.5..4. Pictures already loaded keep their raster.
  void setScreenScale(float scale) { scale_ = scale; }
  float screenScale();

  // Cached sprite of a picture; null (and one error line per name) when it cannot be loaded.
  SpritePtr sprite(const std::string& name);
  // The texture of sprite(name).
  std::shared_ptr<Texture> texture(const std::string& name);
  // Whole file below the root, or nothing.
  std::optional<std::string> readBytes(const std::string& relativePath);

  // Starts rasterising, at the current screen scale, every picture below each folder given (each manifest
  // entry, and each .svg, .png or .jpg no entry names) and each picture name given. Returns at once;
  // what was preloaded before is not looked at again. Unreadable pictures are left for sprite() to report.
  void preload(const std::vector<std::string>& foldersOrNames);
  // Uploads finished preloaded pictures to GL until about budgetSeconds have been spent (at least one
  // picture per call). True when every preloaded picture is made and uploaded. Needs the GL context.
  bool uploadPreloaded(double budgetSeconds);
  // Rasters made so far (each distinct bytes and size once), for tests and benchmarks.
  size_t rasterCount() const { return rasters_.size(); }

  // Forgets every cached picture and manifest (tests; a new screen scale). Waits for preload jobs.
  void clear();
  ~Assets();

 private:
  struct Entry {
    std::string file;
    float ppu = 100;
    Vec2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    bool fixed = false;
  };
  // What a name loads: its file's bytes and the raster they make.
  struct Plan {
    std::string file;
    std::string bytes;
    Entry entry;
    bool svg = false;
    int width = 0, height = 0;  // SVG raster size
    float scale = 1;
    std::string key;            // of the raster: the bytes' digest and the size
  };
  const Entry* entry(const std::string& folder, const std::string& name);
  // Preloading: nothing is logged, and the screen scale is not settled.
  std::optional<Plan> plan(const std::string& name, bool preloading);
  float scaleNow() const;
  SpritePtr load(const std::string& name);
  std::shared_ptr<Texture> raster(const std::string& key);
  void joinWorkers();

  std::string root_;
  bool rootSet_ = false;
  float scale_ = 0;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, std::shared_ptr<Texture>> rasters_;  // by key
  std::map<std::string, std::shared_future<std::shared_ptr<Texture>>> pending_;  // by key, being made
  std::vector<std::string> toUpload_;  // keys of preloaded rasters not yet on GL
  std::set<std::string> preloadedFolders_;
  std::vector<std::thread> workers_;
  std::map<std::string, std::map<std::string, Entry>> manifests_;
};

Assets& assets();

}  // namespace eng
