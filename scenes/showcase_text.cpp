#include "scenes/showcase_text.h"

#include <algorithm>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/text_mesh.h"

namespace scenes {

void addShowcaseText(eng::World& w, eng::Object* textRow) {
  if (!textRow) return;
  struct Sample {
    const char* name;
    const char* text;
  };
  // Words of the quit dialog: short enough for one row, with marks, joining and stacking in them.
  const Sample samples[] = {{"Latin", "Exit"},      {"Cyrillic", "Выход"}, {"Greek", "Έξοδος"},
                            {"Arabic", "استمر"},    {"Hebrew", "יְצִיאָה"}, {"Thai", "ทางออก"},
                            {"Chinese", "继续"},    {"Japanese", "ゲーム"}, {"Korean", "출구"}};
  const float rowWidth = 3.2f, gap = 0.12f;
  std::vector<eng::TextMesh*> texts;
  float total = 0;
  for (const Sample& s : samples) {
    eng::Object* o = w.create(s.name, textRow);
    auto* t = o->add<eng::TextMesh>();
    t->setText(s.text);
    t->fontSize = 40;
    t->characterSize = 0.3f;
    t->anchor = eng::TextAnchor::middleLeft;
    texts.push_back(t);
    total += t->measure().x;
  }
  // One size for every word, as large as lets the row fit, and equal gaps between the words.
  float fit = std::min(1.f, (rowWidth - gap * (texts.size() - 1)) / total);
  float x = -(total * fit + gap * (texts.size() - 1)) / 2;
  for (eng::TextMesh* t : texts) {
    t->characterSize *= fit;
    t->transform().setLocalPosition({x, 0, 0});
    x += t->measure().x + gap;
  }
}

}  // namespace scenes
