// salon-svgpng IN.svg OUT.png: the picture at its authored pixel size, through the engine's SVG
// rasteriser, so the PNG looks exactly as the game would draw the SVG.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/assets.h"
#include "platform/render/texture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: salon-svgpng IN.svg OUT.png\n");
    return 2;
  }
  std::filesystem::path in = argv[1];
  if (in.extension() != ".svg") {
    std::fprintf(stderr, "salon-svgpng: %s is not an .svg file\n", argv[1]);
    return 2;
  }
  eng::Assets& a = eng::assets();
  a.setRoot(in.parent_path().empty() ? "." : in.parent_path().string());
  a.setScreenScale(1);
  auto tex = a.texture(in.stem().string());
  if (!tex) {
    std::fprintf(stderr, "salon-svgpng: cannot rasterise %s\n", argv[1]);
    return 1;
  }
  if (!tex->savePng(argv[2])) {
    std::fprintf(stderr, "salon-svgpng: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %dx%d\n", argv[2], tex->width(), tex->height());
  return 0;
}
