#include "service/ui/a_view.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {

void AView::TapAt(eng::Vec2 world) {
  if (!isActive()) return;
  eng::BoxCollider2D* hit = eng::physics::overlapPoint(world, Layouts::kLayerMask);
  if (!hit) return;
  if (auto* button = hit->object().get<IAButton>()) button->Click([this](AButton* b) { OnClick(b); });
}

eng::Object* ALayout::Instantiate(const std::string& pathFull, float positionZ, eng::Object* parent) {
  if (!parent) {
    Layouts* l = Layouts::Instance();
    parent = l && l->mc_camera ? &l->mc_camera->object() : nullptr;
  }
  eng::World& w = eng::world();
  eng::Object* o = w.instantiate(kLayoutsPath + pathFull, parent);
  if (!o) return nullptr;
  if (parent) {
    o->setParent(parent, false);
    o->transform().setPosition(parent->transform().position() + eng::Vec3(0, 0, positionZ));
  } else {
    o->transform().setPosition({0, 0, positionZ});
  }
  o->transform().setLocalEuler({0, 0, 0});
  o->setLayer(Layouts::kLayer, true);
  return o;
}

void ALayout::LogMissing(const std::string& pathFull) {
  eng::logError("ALayout: '%s%s' has no layout of the requested type", kLayoutsPath, pathFull.c_str());
}

void AButton::Click(DL_OnClick onClick) {
  mDL_onClick = std::move(onClick);
  if (m_coroutine.running()) return;
  m_coroutine = startRoutine(IEClick(), "IEClick");
}

eng::Routine AButton::IEClick() {
  OnClick();
  co_return;
}

void AButton::OnClick() {
  if (mDL_onClick) mDL_onClick(this);
}

}  // namespace Tarn::SDK::UI
