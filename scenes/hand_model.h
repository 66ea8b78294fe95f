#pragma once
// The hand model's authored tables and the hand objects the levels show: the client's hand with its
// five nails and the enlarged finger with its nail.
#include <future>
#include <memory>
#include <vector>

namespace eng {
class World;
class Object;
class Texture;
}  // namespace eng

namespace salon {
class C_CharacterController;
class C_Hand;
class C_Finger;
class C_Draw;
}  // namespace salon

namespace scenes {

constexpr int kNailShapes = 9;

struct HandModel {
  salon::C_CharacterController* model = nullptr;
  salon::C_Hand* hand = nullptr;      // Game/Hand, hidden until a level shows it
  salon::C_Finger* finger = nullptr;  // Game/Finger, hidden until a level shows it
  salon::C_Draw* draw = nullptr;      // the nail painter, Game/Finger/Finger/Nail/Color/Painter; model->c_draw
};

// Builds the tables (hand and finger pictures by client, nail pictures by shape, one blank colour
// layer texture per shape and finger) and the hand objects under `game`.
HandModel buildHandModel(eng::World& w, eng::Object* game);

// The blank colour layers take a few tens of megabytes, whose first touch costs over 10 ms: the scene's
// preparation makes them on a worker once the nail pictures are loaded, and ready() says when the next
// buildHandModel can take them. Without a preparation the builder makes its own. Main thread only.
class BlankLayers {
 public:
  static void prepare();
  static bool ready();
  // The layers being made; valid from prepare() until a builder takes them.
  static std::future<std::vector<std::shared_ptr<eng::Texture>>>& pending();
};

}  // namespace scenes
