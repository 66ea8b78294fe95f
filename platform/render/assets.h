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
// PNG and JPEG pictures are used as they are.
#include <map>
#include <memory>
#include <optional>
#include <string>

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

  // Forgets every cached picture and manifest (tests; a new screen scale).
  void clear();

 private:
  struct Entry {
    std::string file;
    float ppu = 100;
    Vec2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    bool fixed = false;
  };
  const Entry* entry(const std::string& folder, const std::string& name);
  SpritePtr load(const std::string& name);

  std::string root_;
  bool rootSet_ = false;
  float scale_ = 0;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, std::shared_ptr<Texture>> rasters_;  // by file and raster scale
  std::map<std::string, std::map<std::string, Entry>> manifests_;
};

Assets& assets();

}  // namespace eng
