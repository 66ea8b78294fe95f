#pragma once
// The nail painter: sets the engine painter up on the nail being worked on, drives its tool, colour,
// size and pattern, and keeps each nail's picture as a PNG file "Color_<shape>_<finger>" in the data
// folder.
//
// Main thread only. f_SetWorkFinger creates the drawing object "Draw" under mt_parentDraw; the finger
// paints it while this component's object and the controller's object are shown (f_Activ(true)).
// Put mt_parentDraw outside this component's object: the drawing then stays shown in the tabs that
// do not paint (stickers, photo), as the painted nail must.
// A touch paints when it begins on the drawing, input is unlocked and no touchable object (a collider
// with an I_Touch) lies under it: such a touch belongs to the touch controller.
//
// Files: writes go beside the file and are renamed over it, so a failed write keeps the old picture.
// A picture that is missing, too large or does not decode reads as none (f_GetSprite gives null, the
// nail shows its blank colour layer), with one line per file until it is written again (information
// for a file not made yet, an error for a damaged one). Without
// a data folder of the run (in-process tests) the pictures are kept in memory instead.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/hand/i_nail_painter.h"
#include "platform/core/object.h"
#include "platform/io/files.h"
#include "platform/paint/paint_controller.h"
#include "platform/paint/paint_surface.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Draw : public eng::Component, public I_NailPainter {
 public:
  static constexpr int kBrush = int(eng::PaintTool::brush);    // 0
  static constexpr int kEraser = int(eng::PaintTool::eraser);  // 1, the cotton pad
  static constexpr float kPixelsPerUnit = 640;                 // of the stored pictures read back
  static constexpr size_t kMaxFileBytes = 16u << 20;

  C_Draw();
  ~C_Draw() override;

  eng::PaintSurface paintMananger;                   // bound to the drawing object
  eng::PaintController* paintController = nullptr;  // on an object of its own, shown with this one
  eng::Object* mg_draw = nullptr;                    // the drawing object, made per nail
  eng::Object* mt_parentDraw = nullptr;
  float m_diametr = 0.5f;
  eng::Color mc_colorPattern{1, 1, 1, 1};  // tint of white patterns
  eng::Color mc_lastColor{1, 0, 0, 1};
  eng::Color m_startColor{0, 0, 0, 0};     // a blank nail: the base picture shows through
  bool m_spray = false;                    // brush alpha 0.5

  // Where the pictures are kept: that folder from now on (tests). By default the run's data folder, or
  // memory when the run has none.
  void useFolder(eng::DataFiles _files);

  void f_Activ(bool _activ) override;
  void f_SetWorkFinger(const eng::SpritePtr& _sprite, const NailMaterial& _material) override;
  void ChangeTexture(const NailMaterial& _material, const eng::SpritePtr& _sprite);
  void PaintMananger_OnInitialized(eng::PaintSurface& _surface);

  void f_SetPaintTool(int _tool);
  void f_SetColor() override { f_SetPaintTool(kBrush); }
  void f_SetColor(eng::Color _color) override;
  void f_SetDiametr(float _diametr, bool _spray, bool _vata) override;
  bool f_SetVata(bool _vata) override;
  void f_SetPattern(const eng::SpritePtr& _pattern, bool _colorPattern) override;
  void f_SetWhitePatterColor(eng::Color _color) override;
  // Back to plain lacquer (the lacquer tab opened); false changes nothing.
  void f_ActivItemsCollider(bool _activ) override;

  void f_Clear(const eng::SpritePtr& _sprite, int _idForm, int _idFinger) override;
  void f_Done(int _idForm, int _idFinger) override;
  // False when nothing was written: no texture, an encoding without bytes, or a failed write.
  bool f_Save(const eng::Texture* _texture2D, int _idForm, int _idFinger);
  static std::string f_GetNameSprite(int _idForm, int _idFinger);
  eng::SpritePtr f_GetSprite(int _idForm, int _idFinger) override;

  // The drawing object's renderer, or null before the first f_SetWorkFinger.
  eng::SpriteRenderer* drawRenderer() const;

 protected:
  void onDestroy() override;

 private:
  std::optional<std::string> readPicture(const std::string& _name);
  bool writePicture(const std::string& _name, const std::string& _bytes);
  std::optional<eng::Vec2> hitDrawing(eng::Vec2 _screen) const;
  void failedOnce(const std::string& _name, const std::string& _why, bool _error);

  int initializedId_ = 0;
  bool ready_ = false;  // the surface is set up on the nail of the last f_SetWorkFinger
  std::optional<eng::DataFiles> files_;        // set by useFolder
  std::map<std::string, std::string> memory_;  // the pictures of a run without a data folder
  std::set<std::string> reported_;             // unreadable files already logged
  // The PNG of the last blank written, by size: a new client blanks every nail of every shape.
  struct Blank {
    int w = 0, h = 0;
    eng::Color32 color;
    std::string png;
  } blank_;
};

}  // namespace salon
