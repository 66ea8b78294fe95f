/*
 * Builds the object trees of the house-ad layouts and hands their parts to the layout components.
 * A builder makes a root under the given parent, adds the layout component and stores the new
 * renderers, texts and colliders in its fields, so that later code works on those fields instead
 * of searching by name. Pictures and sizes are left unset here. registerHouseAdLayouts ties the
 * builders to their resource paths and has to run before a layout is asked for by path.
 */
#include "scenes/house_ad_layouts.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/ui/layout_banner.h"
#include "service/ui/layout_banner_fon.h"
#include "service/ui/layout_interstitial.h"
#include "service/ui/layout_reward.h"

namespace scenes {
namespace {

namespace UI = Tarn::SDK::UI;
using eng::Object;
using eng::World;

// The service layer's own colours: the studio's blue, a pale sky page and dark slate text.
constexpr eng::Color kPage{0.957f, 0.969f, 1.0f, 1};
constexpr eng::Color kBand{0.882f, 0.918f, 0.992f, 1};
constexpr eng::Color kText{0.165f, 0.216f, 0.353f, 1};
constexpr eng::Color kOnAccent{1, 1, 1, 1};

eng::SpriteRenderer* renderer(World& w, Object* parent, const char* name) {
  return w.create(name, parent)->add<eng::SpriteRenderer>();
}

eng::TextMesh* text(World& w, Object* parent, const char* name, eng::Color color) {
  auto* t = w.create(name, parent)->add<eng::TextMesh>();
  t->color = color;
  return t;
}

// A tap area that is a house-ad button of the given kind.
eng::BoxCollider2D* button(Object* o, UI::EButton kind) {
  // The caller gets the collider, which the layouts keep; the kind stays on the same object, so a
  // hit on the collider leads to its ButtonAdUnits.
  o->add<UI::ButtonAdUnits>()->me_button = kind;
  return o->add<eng::BoxCollider2D>();
}

Object* buildBanner(World& w, Object* parent) {
  Object* root = w.create("LayoutBanner", parent);
  auto* l = root->add<UI::LayoutBanner>();
  Object* trans = w.create("Trans", root);
  l->mh_trans = &trans->transform();
  l->mh_spRenBackground = renderer(w, trans, "Background");
  // The tap area hangs from Trans beside the two type groups, so it does not depend on which group
  // is shown and one redirect serves both.
  l->mh_coll2DRedirect = button(w.create("Redirect", trans), UI::EButton::_REDIRECT);
  l->mh_objTypeImageOnly = w.create("TypeImageOnly", trans);
  l->mh_spRenImageOnly = renderer(w, l->mh_objTypeImageOnly, "Image");
  l->mh_objTypeStandart = w.create("TypeStandart", trans);
  l->mh_spRenScreen = renderer(w, l->mh_objTypeStandart, "Screen");
  l->mh_textTitle = text(w, l->mh_objTypeStandart, "Title", kText);
  l->mh_spRenIcon = renderer(w, l->mh_objTypeStandart, "Icon");
  l->mh_spRenButtonInstall = renderer(w, l->mh_objTypeStandart, "Install");
  l->mh_spRenTarnAds = renderer(w, trans, "TarnAds");
  return root;
}

Object* buildInterstitial(World& w, Object* parent) {
  Object* root = w.create("LayoutInterstitial", parent);
  auto* l = root->add<UI::LayoutInterstitial>();
  l->mh_spRenFon = renderer(w, root, "Fon");
  l->mh_spRenFon->color = kPage;

  l->mh_spRenScreen = renderer(w, root, "Screen");
  // The button goes on the picture's own object, so box and picture move together; the renderer
  // has to be made first.
  l->mh_boxScreen = button(&l->mh_spRenScreen->object(), UI::EButton::_REDIRECT);
  l->mh_spRenIcon = renderer(w, root, "Icon");
  l->mh_boxIcon = button(&l->mh_spRenIcon->object(), UI::EButton::_REDIRECT);

  Object* center = w.create("Center", root);
  l->mh_objCenter = &center->transform();
  l->mh_textTitle = text(w, center, "Title", kText);
  l->mh_textDesc = text(w, center, "Desc", kText);
  // The array's size sets the number of stars: slot 0 holds Star0, slot 1 holds Star1 and so on.
  for (size_t i = 0; i < l->mmh_spRenStars.size(); ++i)
    l->mmh_spRenStars[i] = renderer(w, center, ("Star" + std::to_string(i)).c_str());

  Object* bottom = w.create("BottonBg", root);
  l->mh_transBottonBg = &bottom->transform();
  l->mh_spRenFonBotton = renderer(w, bottom, "FonBotton");
  l->mh_spRenFonBotton->color = kBand;
  l->mh_spRenButtonInstallPortrait = renderer(w, root, "InstallPortrait");
  l->mh_boxInstallPortrait = button(&l->mh_spRenButtonInstallPortrait->object(), UI::EButton::_REDIRECT);
  // The label is a child of the button, so it follows wherever the button is put; the -0.01 below
  // brings it in front of the button's picture.
  l->mh_textButtonInstallPortrait = text(w, &l->mh_spRenButtonInstallPortrait->object(), "Text", kOnAccent);
  l->mh_textButtonInstallPortrait->setText("Install");
  l->mh_textButtonInstallPortrait->transform().setLocalPosition({0, 0, -0.01f});
  l->mh_spRenButtonInstallLandscape = renderer(w, root, "InstallLandscape");
  l->mh_boxInstallLandscape = button(&l->mh_spRenButtonInstallLandscape->object(), UI::EButton::_REDIRECT);

  Object* left = w.create("Left", root);
  l->mh_objLeft = &left->transform();
  l->mh_spRenTarnAds = renderer(w, left, "TarnAds");
  l->mh_spRenButtonClosed = renderer(w, left, "Closed");
  l->mh_boxButtonClosed = button(&l->mh_spRenButtonClosed->object(), UI::EButton::_CLOSED);
  // Takes the taps on the close button's place while the button is not offered yet.
  Object* guard = w.create("ClosedGuard", left);
  // _NONE marks a tap here as neither a redirect nor a close. The guard has an object and a box of
  // its own, so it can be switched apart from the close button.
  guard->add<UI::ButtonAdUnits>()->me_button = UI::EButton::_NONE;
  l->mh_boxCloseGuard = guard->add<eng::BoxCollider2D>();
  l->mh_textTimer = text(w, left, "Timer", kText);
  l->mh_spRenButtonClosedIcon = renderer(w, left, "ClosedIcon");
  return root;
}

Object* buildReward(World& w, Object* parent) {
  Object* root = w.create("LayoutReward", parent);
  root->add<UI::LayoutReward>();
  return root;
}

Object* buildBand(World& w, Object* parent) {
  Object* root = w.create("LayoutBannerFon", parent);
  auto* l = root->add<UI::LayoutBannerFon>();
  Object* trans = w.create("Trans", root);
  l->mh_trans = &trans->transform();
  // Picture and box sit on the moving node itself. Unlike the ad buttons' boxes, this one comes
  // without ButtonAdUnits, so a hit on it carries no button kind.
  l->mh_spRenFon = trans->add<eng::SpriteRenderer>();
  l->mh_boxFon = trans->add<eng::BoxCollider2D>();
  return root;
}

}  // namespace

void registerHouseAdLayouts(World& w) {
  // The last part of a path comes from the layout's own kPath, so a changed constant carries over;
  // the band's name is written out and has to be matched by hand.
  const std::string base = UI::ALayout::kLayoutsPath;
  w.registerTemplate(base + UI::LayoutBanner::kPath, buildBanner);
  w.registerTemplate(base + UI::LayoutInterstitial::kPath, buildInterstitial);
  w.registerTemplate(base + UI::LayoutReward::kPath, buildReward);
  w.registerTemplate(base + "LayoutBannerFon", buildBand);
}

}  // namespace scenes
