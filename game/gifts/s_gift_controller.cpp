/*
 * Finds the current gift in the calendar state and converts that state to and from one line of
 * JSON. The reader accepts what toJson writes, provided the number of blocks matches.
 */
#include "game/gifts/s_gift_controller.h"

#include <nlohmann/json.hpp>

#include "game/gifts/e_gift.h"

namespace salon {

S_GiftsInfoBlock S_GiftController::f_GetWorkGift() const {
  // With days 0 and 1 collected this returns block 2, whether or not it is unlocked yet.
  for (const S_GiftsInfoBlock& b : c_gift)
    if (!b.m_giftsDone) return b;
  return S_GiftsInfoBlock(int(c_gift.size()) - 1);
}

S_GiftController S_GiftController::authored() {
  S_GiftController s;
  for (int i = 0; i < kGiftDays; ++i) {
    S_GiftsInfoBlock b;
    b.m_id = i;
    s.c_gift.push_back(b);
  }
  return s;
}

std::string S_GiftController::toJson() const {
  std::string out = "{\"c_gift\":[";
  for (size_t i = 0; i < c_gift.size(); ++i) {
    const S_GiftsInfoBlock& b = c_gift[i];
    if (i) out += ',';
    out += "{\"m_activ\":";
    out += b.m_activ ? "true" : "false";
    out += ",\"m_giftsDone\":";
    out += b.m_giftsDone ? "true" : "false";
    out += ",\"m_id\":" + std::to_string(b.m_id) + "}";
  }
  return out + "]}";
}

std::optional<S_GiftController> S_GiftController::fromJson(std::string_view line, size_t days) {
  // The last argument turns off exceptions: damaged text gives a discarded value, which fails the
  // object test below.
  nlohmann::json j = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto arr = j.find("c_gift");
  if (arr == j.end() || !arr->is_array() || arr->size() != days) return std::nullopt;
  S_GiftController s;
  for (const auto& e : *arr) {
    if (!e.is_object()) return std::nullopt;
    auto a = e.find("m_activ"), d = e.find("m_giftsDone"), id = e.find("m_id");
    // The id must equal the number of blocks read so far, so the third entry has to carry 2.
    // Comparing in 64 bits keeps a large id from being narrowed into a match.
    if (a == e.end() || d == e.end() || id == e.end() || !a->is_boolean() || !d->is_boolean() ||
        !id->is_number_integer() || id->get<int64_t>() != int64_t(s.c_gift.size()))
      return std::nullopt;
    S_GiftsInfoBlock b;
    b.m_activ = a->get<bool>();
    b.m_giftsDone = d->get<bool>();
    b.m_id = int(s.c_gift.size());
    s.c_gift.push_back(b);
  }
  return s;
}

}  // namespace salon
