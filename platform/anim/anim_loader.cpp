// Reads the clip and controller files described in anim_data.h.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/anim/anim_data.h"
#include "platform/io/files.h"
#include "platform/render/assets.h"

namespace eng {

using nlohmann::json;

// Needs the keys sorted by time, which readTrack ensures. The result refers into the track, or to
// the static empty name, so it must not outlive a change to the keys.
const std::string& AnimTrack::spriteAt(float t) const {
  static const std::string none;
  if (sprites.empty()) return none;
  // Finds the first key later than t; the one before it is in force. With keys at 0 and 1.2, t =
  // 0.5 gives the first and t = 1.2 already gives the second.
  auto it = std::upper_bound(sprites.begin(), sprites.end(), t, [](float v, const SpriteKey& k) { return v < k.time; });
  return it == sprites.begin() ? sprites.front().name : (it - 1)->name;
}

// Returns -1 for an unknown name; readLayer relies on that both to refuse duplicates and to check
// references.
int AnimLayer::findState(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return int(i);
  return -1;
}

namespace anim {
namespace {

struct Property {
  const char* name;
  AnimProperty value;
};
// The only link between the spelling in a file and the enum: a property without an entry here is
// refused as unknown.
constexpr Property kProperties[] = {
    {"position.x", AnimProperty::positionX}, {"position.y", AnimProperty::positionY},
    {"position.z", AnimProperty::positionZ}, {"euler.z", AnimProperty::eulerZ},
    {"euler.y", AnimProperty::eulerY},       {"scale.x", AnimProperty::scaleX},
    {"scale.y", AnimProperty::scaleY},       {"color.r", AnimProperty::colorR},
    {"color.g", AnimProperty::colorG},       {"color.b", AnimProperty::colorB},
    {"color.a", AnimProperty::colorA},       {"sprite", AnimProperty::sprite},
};

// Failure with a location; thrown only inside this file and turned into an error text.
struct Bad {
  std::string what;
};

// The location grows as readers nest, so a failure reads like "clip wave: track 2: key 3: time:
// expected a number".
float number(const json& j, const std::string& where) {
  if (!j.is_number()) throw Bad{where + ": expected a number"};
  return j.get<float>();
}

std::string text(const json& j, const std::string& where) {
  if (!j.is_string()) throw Bad{where + ": expected a text"};
  return j.get<std::string>();
}

// Gives each key the slope of the straight line on either side of it. For keys (0, 0), (1, 10) and
// (3, 0) the middle one gets 10 coming in and -5 going out.
void linearTangents(Curve& c) {
  auto keys = c.keys();
  Curve out;
  for (size_t i = 0; i < keys.size(); ++i) {
    float in = 0, outT = 0;
    // Two keys at the same time have no slope; the check avoids a division by zero and leaves the
    // tangent at 0, as at the outer ends.
    if (i > 0 && keys[i].time > keys[i - 1].time)
      in = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    if (i + 1 < keys.size() && keys[i + 1].time > keys[i].time)
      outT = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    out.addKey(keys[i].time, keys[i].value, in, outT);
  }
  c = out;
}

AnimTrack readTrack(const json& j, const std::string& where) {
  if (!j.is_object()) throw Bad{where + ": expected an object"};
  AnimTrack t;
  if (j.contains("path")) t.path = text(j["path"], where + ": path");
  // A missing property becomes a JSON null, which text() refuses with the location, so absence and
  // a wrong type share one path.
  std::string prop = text(j.value("property", json()), where + ": property");
  auto p = std::find_if(std::begin(kProperties), std::end(kProperties), [&](const Property& k) { return prop == k.name; });
  if (p == std::end(kProperties)) throw Bad{where + ": unknown property '" + prop + "'"};
  t.property = p->value;
  // value() returns a copy; binding it to a const reference keeps it alive to the end of the
  // function.
  const json& keys = j.value("keys", json());
  // Refusing an empty list lets readClip take the last sprite key without a check.
  if (!keys.is_array() || keys.empty()) throw Bad{where + ": keys must be a list of [time, value]"};
  std::string tangents = j.contains("tangents") ? text(j["tangents"], where + ": tangents") : "flat";
  if (tangents != "flat" && tangents != "linear" && tangents != "smooth")
    throw Bad{where + ": tangents must be flat, linear or smooth"};
  std::vector<size_t> ownTangents;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Keys, tracks, states, layers and transitions are counted from 1 in error texts, though the
    // loops count from 0.
    std::string kw = where + ": key " + std::to_string(i + 1);
    const json& k = keys[i];
    // Both tangents or neither: a list of three values is refused.
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) throw Bad{kw + ": expected [time, value]"};
    float time = number(k[0], kw + ": time");
    if (t.property == AnimProperty::sprite) {
      if (k.size() != 2) throw Bad{kw + ": a sprite key is [time, name]"};
      t.sprites.push_back({time, text(k[1], kw + ": sprite name")});
    } else {
      float v = number(k[1], kw + ": value");
      // Zero tangents are what "flat" means, so that mode needs no further step after the loop.
      float in = k.size() == 4 ? number(k[2], kw + ": in tangent") : 0;
      float out = k.size() == 4 ? number(k[3], kw + ": out tangent") : 0;
      t.curve.addKey(time, v, in, out);
      if (k.size() == 4) ownTangents.push_back(i);
    }
  }
  // Stable, so of two sprite keys at the same time the later one in the file stays last and is the
  // one spriteAt picks.
  std::stable_sort(t.sprites.begin(), t.sprites.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
  if (t.property != AnimProperty::sprite && tangents != "flat" && ownTangents.empty()) {
    if (tangents == "smooth")
      t.curve.smoothTangents();
    else
      linearTangents(t.curve);
  }
  return t;
}

// Reads both whole clip files and clips written in place in a controller state; any fault is
// thrown as Bad for the parse functions to catch.
std::shared_ptr<AnimClip> readClip(const json& j, const std::string& name) {
  if (!j.is_object()) throw Bad{"clip " + name + ": expected an object"};
  auto c = std::make_shared<AnimClip>();
  c->name = name;
  // A value of the wrong type makes the JSON library throw its own exception, which the parse
  // functions also catch.
  c->loop = j.value("loop", false);
  const json& tracks = j.value("tracks", json::array());
  if (!tracks.is_array()) throw Bad{"clip " + name + ": tracks must be a list"};
  float last = 0;
  for (size_t i = 0; i < tracks.size(); ++i) {
    c->tracks.push_back(readTrack(tracks[i], "clip " + name + ": track " + std::to_string(i + 1)));
    const AnimTrack& t = c->tracks.back();
    // Tracks ending at 1.2 and 2 give 2. Sprite keys are already sorted, so the last one is the
    // latest.
    last = std::max(last, t.property == AnimProperty::sprite ? t.sprites.back().time : t.curve.endTime());
  }
  // A given length wins even when keys lie beyond it; without one, a clip with no tracks gets
  // length 0.
  c->length = j.contains("length") ? number(j["length"], "clip " + name + ": length") : last;
  if (c->length < 0) throw Bad{"clip " + name + ": length must not be negative"};
  return c;
}

// States are read first because the default and the transitions are checked against them; a
// transition may thus name any state, whatever the order in the file.
AnimLayer readLayer(const json& j, const std::string& where, const ClipSource& clips) {
  if (!j.is_object()) throw Bad{where + ": expected an object"};
  AnimLayer l;
  l.name = j.contains("name") ? text(j["name"], where + ": name") : "Base";
  const json& states = j.value("states", json());
  if (!states.is_array() || states.empty()) throw Bad{where + ": states must be a non-empty list"};
  for (size_t i = 0; i < states.size(); ++i) {
    std::string sw = where + ": state " + std::to_string(i + 1);
    const json& s = states[i];
    if (!s.is_object()) throw Bad{sw + ": expected an object"};
    AnimState st;
    st.name = text(s.value("name", json()), sw + ": name");
    // Runs before the state is added, so it compares with earlier states only and never with
    // itself.
    if (l.findState(st.name) >= 0) throw Bad{sw + ": state '" + st.name + "' is defined twice"};
    if (s.contains("speed")) st.speed = number(s["speed"], sw + ": speed");
    if (s.contains("clip")) {
      const json& c = s["clip"];
      if (c.is_string()) {
        std::string err;
        // Without a clip source, a clip named by text cannot be resolved and fails as "not found";
        // clips written in place still work.
        st.clip = clips ? clips(c.get<std::string>(), err) : nullptr;
        if (!st.clip) throw Bad{sw + ": clip '" + c.get<std::string>() + "': " + (err.empty() ? "not found" : err)};
      } else {
        // A clip written in place has no file name, so it takes the state's name, which also
        // appears in its error texts.
        st.clip = readClip(c, st.name);
      }
    }
    l.states.push_back(std::move(st));
  }
  // Without this entry defaultState stays 0, the first state, which exists because an empty list
  // was refused above.
  if (j.contains("default")) {
    std::string d = text(j["default"], where + ": default");
    l.defaultState = l.findState(d);
    if (l.defaultState < 0) throw Bad{where + ": default state '" + d + "' is not a state"};
  }
  const json& trs = j.value("transitions", json::array());
  if (!trs.is_array()) throw Bad{where + ": transitions must be a list"};
  for (size_t i = 0; i < trs.size(); ++i) {
    std::string tw = where + ": transition " + std::to_string(i + 1);
    const json& t = trs[i];
    if (!t.is_object()) throw Bad{tw + ": expected an object"};
    AnimTransition tr;
    tr.from = text(t.value("from", json()), tw + ": from");
    tr.to = text(t.value("to", json()), tw + ": to");
    // "*" is accepted as a source without a lookup; a target has to be a real state.
    if (tr.from != "*" && l.findState(tr.from) < 0) throw Bad{tw + ": from '" + tr.from + "' is not a state"};
    if (l.findState(tr.to) < 0) throw Bad{tw + ": to '" + tr.to + "' is not a state"};
    if (t.contains("trigger")) tr.trigger = text(t["trigger"], tw + ": trigger");
    if (t.contains("exitTime")) tr.exitTime = number(t["exitTime"], tw + ": exitTime");
    tr.self = t.value("self", false);
    // With neither condition nothing would hold the transition back. An exitTime of 0 counts as
    // given, because the optional records presence and not the value.
    if (tr.trigger.empty() && !tr.exitTime) throw Bad{tw + ": needs a trigger or an exitTime"};
    l.transitions.push_back(std::move(tr));
  }
  return l;
}

json parseJson(std::string_view text, const std::string& what) {
  // The last argument turns off parse exceptions; bad text comes back as a discarded value and is
  // reported with the file's name instead.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) throw Bad{what + ": not valid JSON"};
  return j;
}

}  // namespace

// The boundary where exceptions become a null result and an error text; error is left untouched on
// success.
std::shared_ptr<AnimClip> parseClip(std::string_view text, const std::string& name, std::string& error) {
  try {
    return readClip(parseJson(text, "clip " + name), name);
  } catch (const Bad& b) {
    error = b.what;
  } catch (const json::exception& e) {
    error = "clip " + name + ": " + e.what();
  }
  return nullptr;
}

std::shared_ptr<ControllerDef> parseController(std::string_view text, const std::string& name,
                                               const ClipSource& clips, std::string& error) {
  std::string where = "controller " + name;
  try {
    json j = parseJson(text, where);
    if (!j.is_object()) throw Bad{where + ": expected an object"};
    auto def = std::make_shared<ControllerDef>();
    def->name = name;
    // A file without "layers" is read as a single layer itself, so its top-level "name", if
    // present, names that layer.
    if (j.contains("layers")) {
      const json& layers = j["layers"];
      if (!layers.is_array() || layers.empty()) throw Bad{where + ": layers must be a non-empty list"};
      for (size_t i = 0; i < layers.size(); ++i)
        def->layers.push_back(readLayer(layers[i], where + ": layer " + std::to_string(i + 1), clips));
    } else {
      def->layers.push_back(readLayer(j, where, clips));
    }
    return def;
  } catch (const Bad& b) {
    error = b.what;
  } catch (const json::exception& e) {
    error = where + ": " + e.what();
  }
  return nullptr;
}

Library::Library(std::string dir) : dir_(std::move(dir)) {}

// Empties both caches, since the same name may mean another file in the new folder. Clips and
// controllers already handed out live on through their shared pointers.
void Library::setDir(std::string dir) {
  dir_ = std::move(dir);
  clips_.clear();
  controllers_.clear();
}

std::optional<std::string> Library::read(const std::string& file) const {
  return dir_.empty() ? assets().readBytes("anim/" + file) : readFile(dir_ + "/" + file);
}

// Only successes are cached, so a failed name is read again on the next call. The error text is
// optional and written only on failure.
ClipPtr Library::clip(const std::string& name, std::string* error) {
  for (auto& [n, c] : clips_)
    if (n == name) return c;
  std::string file = name + ".clip.json";
  std::string err;
  ClipPtr c;
  if (auto t = read(file))
    c = parseClip(*t, name, err);
  else
    err = "cannot read " + file;
  if (!c) {
    if (error) *error = err;
    return nullptr;
  }
  clips_.emplace_back(name, c);
  return c;
}

ControllerPtr Library::controller(const std::string& name, std::string* error) {
  for (auto& [n, c] : controllers_)
    if (n == name) return c;
  std::string file = name + ".controller.json";
  std::string err;
  ControllerPtr c;
  // State clips go through clip() and its cache, so controllers naming the same clip share one
  // object, and a clip's own error reaches the controller's message.
  if (auto t = read(file))
    c = parseController(*t, name, [this](const std::string& clipName, std::string& e) { return clip(clipName, &e); },
                        err);
  else
    err = "cannot read " + file;
  if (!c) {
    if (error) *error = err;
    return nullptr;
  }
  controllers_.emplace_back(name, c);
  return c;
}

// Built on first use with no folder, so it reads from the assets until setDir is called.
Library& library() {
  static Library lib;
  return lib;
}

}  // namespace anim
}  // namespace eng
