#include "game/styling/c_draw.h"

#include "game/flow/c_player_prefs.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/flow/i_touch.h"
#include "game/styling/c_size_brush.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace salon {

namespace {

// Whether the component is still in the world: a child object is destroyed before its parent, so the
// controller under this component's object is gone by the time this one is.
bool live(const eng::World& _world, const eng::PaintController* _controller) {
  for (eng::Object* r : _world.roots())
    for (eng::PaintController* c : r->getAllInChildren<eng::PaintController>(true))
      if (c == _controller) return true;
  return false;
}

// Writing the store costs a synced file write; a new client clears every finger of every shape.
void markFinger(int _idFinger, bool _used) {
  if (C_PlayerPrefs::f_GetUsedFinger(_idFinger) != _used) C_PlayerPrefs::f_SetUsedFinger(_idFinger, _used);
}

}  // namespace

C_Draw::C_Draw() {
  paintMananger.hitTest = [this](eng::Vec2 screen) { return hitDrawing(screen); };
}

C_Draw::~C_Draw() = default;

void C_Draw::onDestroy() {
  if (paintController && live(world(), paintController)) paintController->unregisterSurface(&paintMananger);
  paintController = nullptr;
  paintMananger.onInitialized.disconnect(initializedId_);
}

void C_Draw::useFolder(eng::DataFiles _files) {
  files_ = std::move(_files);
  reported_.clear();
}

void C_Draw::f_Activ(bool _activ) {
  if (paintController) paintController->object().setActive(_activ);
  object().setActive(_activ);
}

void C_Draw::f_SetWorkFinger(const eng::SpritePtr& _sprite, const NailMaterial& _material) {
  paintMananger.onInitialized.disconnect(initializedId_);
  initializedId_ = paintMananger.onInitialized.connect([this](eng::PaintSurface& s) { PaintMananger_OnInitialized(s); });
  ChangeTexture(_material, _sprite);
}

void C_Draw::ChangeTexture(const NailMaterial& _material, const eng::SpritePtr& _sprite) {
  ready_ = false;
  if (mg_draw) {
    if (paintController) paintController->unregisterSurface(&paintMananger);
    paintMananger.setObject(nullptr);
    world().destroyNow(mg_draw);
    mg_draw = nullptr;
  }
  if (!_sprite || !(_material || _sprite->texture)) {
    eng::logError("C_Draw: no nail picture to paint");
    paintMananger.onInitialized.disconnect(initializedId_);
    return;
  }
  eng::Object* parent = mt_parentDraw ? mt_parentDraw : &object();
  mg_draw = world().create("Draw", parent);
  mg_draw->setLayer(parent->layer());
  mg_draw->transform().setLocalPosition({0, 0, -0.01f});
  mg_draw->transform().setLocalScale({1, 1, 1});
  auto* r = mg_draw->add<eng::SpriteRenderer>();
  // The material is the texture painted into; the drawing shows it in the sprite's rectangle.
  auto shown = std::make_shared<eng::Sprite>(*_sprite);
  if (_material) shown->texture = _material;
  r->sprite = std::move(shown);
  // The picture is a rectangle; the nail's mask gives it its shape, as it does the colour layer.
  r->maskInteraction = eng::MaskInteraction::visibleInsideMask;
  paintMananger.setObject(r);
  if (!paintMananger.init()) paintMananger.onInitialized.disconnect(initializedId_);
}

void C_Draw::PaintMananger_OnInitialized(eng::PaintSurface& _surface) {
  if (paintController) {
    paintController->registerSurface(&_surface);
    paintController->setBrushSize(m_diametr);
    paintController->init();
  }
  _surface.apply();
  ready_ = true;
  _surface.onInitialized.disconnect(initializedId_);
  initializedId_ = 0;
}

eng::SpriteRenderer* C_Draw::drawRenderer() const { return mg_draw ? mg_draw->get<eng::SpriteRenderer>() : nullptr; }

std::optional<eng::Vec2> C_Draw::hitDrawing(eng::Vec2 _screen) const {
  eng::SpriteRenderer* r = drawRenderer();
  eng::Camera* cam = C_UI::f_GetCamera();
  if (!r || !cam || !paintController || !paintController->activeAndEnabled()) return std::nullopt;
  // A stroke in progress follows the finger; only its start gives way to the touch controller.
  if (!paintController->painting()) {
    const C_TouchController* touch = C_TouchController::_get;
    if (touch && (!touch->m_clik || !touch->m_isWork)) return std::nullopt;
    eng::BoxCollider2D* c = eng::physics::overlapPoint(cam->screenToWorld(_screen).xy());
    if (c && c->object().get<I_Touch>()) return std::nullopt;
  }
  return eng::physics::raycastQuad(eng::physics::screenPointToRay(*cam, _screen), *r);
}

void C_Draw::f_SetPaintTool(int _tool) {
  if (paintController) paintController->setTool(_tool == kEraser ? eng::PaintTool::eraser : eng::PaintTool::brush);
  f_SetColor(mc_lastColor);
}

void C_Draw::f_SetColor(eng::Color _color) {
  mc_lastColor = {_color.r, _color.g, _color.b, m_spray ? 0.5f : 1.f};
  if (paintController) paintController->setBrushColor(mc_lastColor);
}

void C_Draw::f_SetDiametr(float _diametr, bool _spray, bool _vata) {
  m_spray = _spray;
  m_diametr = _diametr;
  if (paintController) paintController->setBrushSize(_diametr);
  f_SetPaintTool(_vata ? kEraser : kBrush);
  if (!_vata) f_SetColor(mc_lastColor);
}

bool C_Draw::f_SetVata(bool _vata) {
  f_SetPaintTool(_vata ? kEraser : kBrush);
  return _vata;
}

void C_Draw::f_SetPattern(const eng::SpritePtr& _pattern, bool _colorPattern) {
  // A pattern is stamped with the brush, so the panel's cotton pad goes off with it.
  if (C_SizeBrush::_get) C_SizeBrush::_get->f_OffVata();
  f_SetPaintTool(kBrush);
  if (eng::PatternSettings* p = paintController ? paintController->patternSettings() : nullptr) {
    if (_pattern && _pattern->texture) {
      p->texture = _pattern->texture;
      p->usePattern = true;
    }
  }
  // Through f_SetColor, so that the lacquer tab goes on with this colour (white after a colour
  // pattern) until another is taken.
  f_SetColor(_colorPattern ? eng::Color{1, 1, 1, 1} : mc_colorPattern);
}

void C_Draw::f_SetWhitePatterColor(eng::Color _color) {
  mc_colorPattern = _color;
  f_SetColor(_color);
}

void C_Draw::f_ActivItemsCollider(bool _activ) {
  if (!_activ) return;
  if (eng::PatternSettings* p = paintController ? paintController->patternSettings() : nullptr) p->usePattern = false;
  f_SetColor(mc_lastColor);
  f_SetPaintTool(kBrush);
}

void C_Draw::f_Clear(const eng::SpritePtr& _sprite, int _idForm, int _idFinger) {
  markFinger(_idFinger, false);
  if (!_sprite || !_sprite->texture) {
    eng::logError("C_Draw: %s: no colour layer to clear", f_GetNameSprite(_idForm, _idFinger).c_str());
    return;
  }
  eng::Texture& t = *_sprite->texture;
  const eng::Color32 c = eng::Color32::from(m_startColor);
  t.fill(c);
  t.setOpaque(c.a == 255);
  t.apply();
  if (blank_.png.empty() || blank_.w != t.width() || blank_.h != t.height() || !(blank_.color == c)) {
    auto png = t.encodePng();
    blank_ = {t.width(), t.height(), c, png.value_or("")};
  }
  if (blank_.png.empty()) {
    eng::logError("C_Draw: %s: the picture encodes to nothing; the file stays as it was",
                  f_GetNameSprite(_idForm, _idFinger).c_str());
    return;
  }
  writePicture(f_GetNameSprite(_idForm, _idFinger), blank_.png);
}

void C_Draw::f_Done(int _idForm, int _idFinger) {
  markFinger(_idFinger, true);
  // The surface may still hold the last nail when this one could not be set up.
  if (!ready_) {
    eng::logError("C_Draw: %s: no nail is being painted; nothing stored", f_GetNameSprite(_idForm, _idFinger).c_str());
    return;
  }
  f_Save(paintMananger.result().get(), _idForm, _idFinger);
}

bool C_Draw::f_Save(const eng::Texture* _texture2D, int _idForm, int _idFinger) {
  const std::string name = f_GetNameSprite(_idForm, _idFinger);
  std::optional<std::string> png = _texture2D ? _texture2D->encodePng() : std::nullopt;
  if (!png || png->empty()) {
    eng::logError("C_Draw: %s: the picture encodes to nothing; the file stays as it was", name.c_str());
    return false;
  }
  return writePicture(name, *png);
}

std::string C_Draw::f_GetNameSprite(int _idForm, int _idFinger) {
  return "Color_" + std::to_string(_idForm) + "_" + std::to_string(_idFinger);
}

bool C_Draw::writePicture(const std::string& _name, const std::string& _bytes) {
  if (!files_ && !eng::dataDirChosen()) {
    memory_[_name] = _bytes;
    reported_.erase(_name);
    return true;
  }
  const eng::DataFiles& files = files_ ? *files_ : eng::dataFiles();
  // The same picture again (a blank over a blank) costs a read instead of a synced write.
  if (auto path = files.pathOf(_name)) {
    bool tooLarge = false;
    if (auto old = eng::readFile(*path, kMaxFileBytes, &tooLarge); old && *old == _bytes) {
      reported_.erase(_name);
      return true;
    }
  }
  if (!files.writeBytes(_name, _bytes)) {
    eng::logError("C_Draw: %s: not stored; the old picture stays", _name.c_str());
    return false;
  }
  reported_.erase(_name);
  return true;
}

std::optional<std::string> C_Draw::readPicture(const std::string& _name) {
  if (!files_ && !eng::dataDirChosen()) {
    auto it = memory_.find(_name);
    if (it == memory_.end()) {
      failedOnce(_name, "not stored yet", false);
      return std::nullopt;
    }
    return it->second;
  }
  const eng::DataFiles& files = files_ ? *files_ : eng::dataFiles();
  auto path = files.pathOf(_name);
  if (!path) return std::nullopt;
  bool tooLarge = false;
  auto bytes = eng::readFile(*path, kMaxFileBytes, &tooLarge);
  if (!bytes) {
    // Missing before the first client's nails are cleared (a new device); damaged is an error.
    if (tooLarge)
      failedOnce(_name, "the file is over 16 MB", true);
    else
      failedOnce(_name, files.exists(_name) ? "the file cannot be read" : "no file yet", files.exists(_name));
  }
  return bytes;
}

void C_Draw::failedOnce(const std::string& _name, const std::string& _why, bool _error) {
  if (!reported_.insert(_name).second) return;
  eng::logLine(_error ? eng::LogLevel::error : eng::LogLevel::info,
               "C_Draw: " + _name + ": " + eng::logSafe(_why) + "; the nail shows blank");
}

eng::SpritePtr C_Draw::f_GetSprite(int _idForm, int _idFinger) {
  const std::string name = f_GetNameSprite(_idForm, _idFinger);
  auto bytes = readPicture(name);
  if (!bytes) return nullptr;
  std::string why;
  std::shared_ptr<eng::Texture> t = eng::Texture::decode(*bytes, eng::DecodeLimits{}, &why);
  if (!t) {
    failedOnce(name, why, true);
    return nullptr;
  }
  return eng::Sprite::make(std::move(t), kPixelsPerUnit, {0.5f, 0});
}

}  // namespace salon
