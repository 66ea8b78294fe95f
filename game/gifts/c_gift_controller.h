#pragma once
// The daily-gift calendar: day 0 can be collected at once, every later day 24 hours after the previous
// collection. The state is the file "GiftInfo.json" in the data folder (one JSON line, written
// atomically; when reading, the last readable line wins, and a file with none falls back to the authored
// state with one error line); the time of the last collection is the settings key "Giv". A clock set
// before that time unlocks nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/gifts/s_gift_controller.h"
#include "platform/core/datetime.h"
#include "platform/core/object.h"

namespace salon {

class C_GiftWindow;
class C_GetGift;

class C_GiftController : public eng::Component {
 public:
  ~C_GiftController() override;

  C_GiftWindow* c_window = nullptr;
  C_GetGift* c_getGift = nullptr;
  S_GiftController c_gift = S_GiftController::authored();
  bool m_clear = false;  // authored: delete the calendar file at every start-up
  // Off: the start level never opens the calendar by itself (automation of other parts of the game).
  bool m_openAtStart = true;
  std::string ms_path;
  static C_GiftController* _get;

  static constexpr const char* kFile = "GiftInfo.json";
  static constexpr int64_t kDay = 24 * 3600;

  // The clock the gifts read: UTC now moved by the offset. Tests may replace it.
  static std::function<eng::DateTime()>& clock();
  static void setClockOffset(int64_t seconds);
  static int64_t clockOffset();
  static eng::DateTime now() { return clock() ? clock()() : eng::DateTime::now(); }

  // "Giv": reading stores now when the key is absent; empty or damaged text is replaced by now
  // (with one error line), so a damaged key restarts the wait instead of blocking it for good.
  std::optional<eng::DateTime> t_lastTime();
  void set_t_lastTime(std::optional<eng::DateTime> _value);

  void f_Init();
  void f_InitWindow();
  S_GiftController f_GetUsedInfo(const S_GiftController& _info);
  void f_SetUsedInfo(const S_GiftController& _info);
  S_GiftsInfoBlock f_GetGift() const { return c_gift.f_GetWorkGift(); }
  bool f_CheckDone() const;
  // Without a data folder chosen for the run the calendar is not kept: it lives in memory only, and
  // the start level does not open it by itself.
  bool kept() const { return kept_; }
  bool f_CheckTimer();
  std::string f_GetTime();
  int f_GetTimeValue();
  void f_GetGivDone();
  void f_ActivWindow(bool _activ);
  void f_ClikWindowClose();
  void f_SetClikGift(int _id);
  eng::Routine IEGetGift(int _id);
  void f_ClearGift();

 protected:
  void update() override;

 private:
  // Seconds from the last collection to now (negative when the clock was set back).
  int64_t elapsed();
  bool initialised_ = false;
  bool kept_ = true;
};

}  // namespace salon
