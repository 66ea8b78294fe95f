/*
 * Takes the painter's place so that a test can check what was asked of it without any painting
 * being done. Most overrides append a short text to the shared calls list, which keeps the order
 * across methods. Arguments the text leaves out go into fields, either as growing lists or as the
 * latest value only. f_GetSprite adds nothing to calls and answers with whatever the test put in
 * stored.
 */
#pragma once
// A nail painter double: records every call the hand model makes, with the sprites it was given.
#include <string>
#include <vector>

#include "game/hand/i_nail_painter.h"

namespace salon::testing {

struct PainterDouble : I_NailPainter {
  std::vector<std::string> calls;
  std::vector<eng::SpritePtr> cleared, patterns;
  eng::SpritePtr workSprite;
  NailMaterial workMaterial;
  bool lastPatternColor = false;
  // Starts out true, so only a "SetVata(true)" entry in calls tells a real call from the default.
  bool vata = true;
  eng::SpritePtr stored;  // what f_GetSprite answers
  eng::Color color{0, 0, 0, 0}, whitePatternColor{0, 0, 0, 0};  // the last given

  void f_Activ(bool a) override { calls.push_back(a ? "Activ(true)" : "Activ(false)"); }
  void f_Clear(const eng::SpritePtr& s, int form, int finger) override {
    cleared.push_back(s);
    calls.push_back("Clear(" + std::to_string(form) + "," + std::to_string(finger) + ")");
  }
  void f_SetWorkFinger(const eng::SpritePtr& s, const NailMaterial& m) override {
    workSprite = s;
    workMaterial = m;
    calls.push_back("SetWorkFinger");
  }
  void f_SetColor() override { calls.push_back("SetColor()"); }
  void f_SetColor(eng::Color c) override {
    color = c;
    calls.push_back("SetColor(c)");
  }
  void f_SetDiametr(float d, bool spray, bool v) override {
    // The first three characters of the number are kept, cut and not rounded: 0.25 becomes
    // "0.250000" and is recorded as "0.2".
    calls.push_back("SetDiametr(" + std::to_string(d).substr(0, 3) + "," + (spray ? "1" : "0") + "," +
                    (v ? "1" : "0") + ")");
  }
  bool f_SetVata(bool v) override {
    vata = v;
    calls.push_back(v ? "SetVata(true)" : "SetVata(false)");
    return v;
  }
  void f_SetWhitePatterColor(eng::Color c) override {
    whitePatternColor = c;
    calls.push_back("SetWhitePatterColor");
  }
  void f_SetPattern(const eng::SpritePtr& s, bool color) override {
    patterns.push_back(s);
    lastPatternColor = color;
    calls.push_back("SetPattern");
  }
  void f_Done(int form, int finger) override {
    calls.push_back("Done(" + std::to_string(form) + "," + std::to_string(finger) + ")");
  }
  eng::SpritePtr f_GetSprite(int, int) override { return stored; }
  void f_ActivItemsCollider(bool a) override { calls.push_back(a ? "Collider(true)" : "Collider(false)"); }
};

}  // namespace salon::testing
