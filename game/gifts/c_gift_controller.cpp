/*
 * Keeps the gift calendar: which days are unlocked and collected, and when the current wait began.
 * The days are stored as JSON in a data file, the start of the wait in the settings. Each frame
 * update() compares the elapsed time with kDay and either unlocks the current day or refreshes its
 * countdown. Collecting a day saves it, restarts the wait, and closes the calendar window before
 * the opening scene plays. f_Init has to run first, as it loads the state and sets _get.
 */
#include "game/gifts/c_gift_controller.h"

#include <cstdio>

#include "game/flow/c_player_prefs.h"
#include "game/flow/c_touch_controller.h"
#include "game/gifts/c_get_gift.h"
#include "game/gifts/c_gift_button_timer.h"
#include "game/gifts/c_gift_window.h"
#include "game/gifts/e_gift.h"
#include "game/hand/c_mg_start.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"

namespace salon {
namespace {

int64_t g_offset = 0;

}  // namespace

C_GiftController* C_GiftController::_get = nullptr;

C_GiftController::~C_GiftController() {
  if (_get == this) _get = nullptr;
}

// Returns a reference, so the whole clock can be replaced; the default one adds the offset to the
// system time.
std::function<eng::DateTime()>& C_GiftController::clock() {
  static std::function<eng::DateTime()> f = [] { return eng::DateTime::now().addSeconds(g_offset); };
  return f;
}
void C_GiftController::setClockOffset(int64_t seconds) { g_offset = seconds; }
int64_t C_GiftController::clockOffset() { return g_offset; }

std::optional<eng::DateTime> C_GiftController::t_lastTime() {
  eng::DateTime t = now();
  std::string text = C_PlayerPrefs::f_GetLastTime(t.text());
  if (auto parsed = eng::DateTime::parse(text)) return parsed;
  // An empty or damaged key would otherwise hold the next gift back for good.
  eng::logError("gifts: \"Giv\" holds unreadable text; the wait starts again now");
  C_PlayerPrefs::f_SetTime(t.text());
  return t;
}

// No value deletes the stored time instead of writing an empty one.
void C_GiftController::set_t_lastTime(std::optional<eng::DateTime> _value) {
  if (_value)
    C_PlayerPrefs::f_SetTime(_value->text());
  else {
    eng::settings().remove("Giv");
    eng::settings().save();
  }
}

void C_GiftController::f_Init() {
  // Loading happens once; later calls only reset the windows.
  if (!initialised_) {
    initialised_ = true;
    if (!_get) _get = this;
    // Must be known before the calls below, because clearing, reading and writing the file all
    // depend on it.
    kept_ = eng::dataDirChosen();
    if (!kept_) eng::logInfo("gifts: no data folder for this run; the calendar is not kept");
    // Clearing comes before reading, so the read finds no file and starts from the authored
    // calendar.
    if (m_clear) f_ClearGift();
    ms_path = eng::dataFiles().pathOf(kFile).value_or("");
    c_gift = f_GetUsedInfo(c_gift);
    // The first day needs no waiting: it is unlocked at once, and saved so.
    if (!c_gift.c_gift.empty() && !c_gift.c_gift[0].m_activ) {
      c_gift.c_gift[0].m_activ = true;
      f_SetUsedInfo(c_gift);
    }
  }
  f_InitWindow();
}

void C_GiftController::f_InitWindow() {
  if (c_window) c_window->f_Init();
  if (c_getGift) c_getGift->f_Init();
}

// Returns the given calendar when nothing is kept or readable. A missing file is first written
// from it and then read back. Blank lines are skipped, and of several valid lines the last wins:
// with good, good, damaged, the second is used and the damage is logged.
S_GiftController C_GiftController::f_GetUsedInfo(const S_GiftController& _info) {
  if (!kept_) return _info;
  eng::DataFiles& files = eng::dataFiles();
  if (!files.exists(kFile)) f_SetUsedInfo(_info);
  auto lines = files.readLines(kFile);
  if (!lines) {
    eng::logError("gifts: %s cannot be read; the calendar starts from its first day", kFile);
    return _info;
  }
  std::optional<S_GiftController> last;
  bool damaged = false;
  for (const std::string& line : *lines) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (auto s = S_GiftController::fromJson(line, _info.c_gift.size()))
      last = std::move(s);
    else
      damaged = true;
  }
  if (damaged)
    eng::logError(last ? "gifts: %s has an unreadable line; the last readable one is used"
                       : "gifts: %s is unreadable; the calendar starts from its first day",
                  kFile);
  return last ? *last : _info;
}

// Replaces the whole file with a single line. A failed write is only logged; the state in memory
// stays in use.
void C_GiftController::f_SetUsedInfo(const S_GiftController& _info) {
  if (!kept_) return;
  if (!eng::dataFiles().writeText(kFile, _info.toJson() + "\n"))
    eng::logError("gifts: %s cannot be written", kFile);
}

// Tells whether a gift is still left, not whether all are done. It looks at the last day only,
// relying on days being collected in order.
bool C_GiftController::f_CheckDone() const {
  return !c_gift.c_gift.empty() && !c_gift.c_gift.back().m_giftsDone;
}

// Seconds since the wait began; negative if the clock was set back.
int64_t C_GiftController::elapsed() {
  eng::DateTime t = now();
  std::optional<eng::DateTime> last = t_lastTime();
  return last ? t - *last : 0;
}

bool C_GiftController::f_CheckTimer() { return elapsed() >= kDay; }

std::string C_GiftController::f_GetTime() {
  // A run-out wait shows zeros rather than negative components.
  int64_t left = kDay - elapsed();
  if (left < 0) left = 0;
  char buf[16];
  // With 3725 seconds left this gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so
  // "01:02:05".
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(left / 3600 % 24), int(left / 60 % 60), int(left % 60));
  return buf;
}

int C_GiftController::f_GetTimeValue() {
  // A clock set back gives a negative span; the bar then stays empty instead of being mirrored.
  int64_t e = elapsed();
  // Whole hours, rounded down: 7300 seconds give 2.
  return e < 0 ? 0 : int(e / 3600 % 24);
}

void C_GiftController::f_GetGivDone() { set_t_lastTime(now()); }

void C_GiftController::f_ActivWindow(bool _activ) {
  if (_activ) {
    // Every gift collected (or no calendar kept): nothing to open, input left as it is.
    if (!f_CheckDone()) return;
    if (c_window) c_window->f_Activ(true, false);
    if (c_getGift) c_getGift->f_Diactiv();
  } else {
    if (c_window) c_window->f_Activ(false, false);
    if (c_getGift) c_getGift->f_Diactiv();
    // The HUD gift button may still pulse for the gift just collected.
    if (C_MG_Start::_get)
      if (auto* b = dynamic_cast<C_GiftButtonTimer*>(C_MG_Start::_get->c_giftButton)) b->f_Refresh();
    if (C_MG_Start::_get) C_MG_Start::_get->f_CloseGift();
  }
  C_TouchController::f_DoneTouch(true);
}

// Closing leads straight into the next gift if one is due; day 0 counts as due without a wait.
// Otherwise the calendar closes.
void C_GiftController::f_ClikWindowClose() {
  S_GiftsInfoBlock g = f_GetGift();
  // Once every gift is collected nothing is left to collect, however long the scene stayed open.
  if (f_CheckDone() && (g.m_id == 0 || f_CheckTimer()))
    f_SetClikGift(g.m_id);
  else
    f_ActivWindow(false);
}

// Marks and saves the day before any animation, so quitting during the opening does not lose the
// collection or allow a second one. Touch is locked for the change of windows.
void C_GiftController::f_SetClikGift(int _id) {
  if (_id < 0 || _id >= int(c_gift.c_gift.size())) {
    eng::logError("gifts: no day %d", _id);
    C_TouchController::f_DoneTouch(true);
    return;
  }
  S_GiftsInfoBlock& b = c_gift.c_gift[size_t(_id)];
  b.m_activ = true;  // a gift collected through the close button in the frame it fell due
  b.m_giftsDone = true;
  f_SetUsedInfo(c_gift);
  C_TouchController::f_DoneTouch(false);
  // The wait for the next gift runs from the moment of collection, not from when this one fell
  // due.
  f_GetGivDone();
  eng::logInfo("gifts: day %d collected", _id);
  stopRoutine("IEGetGift");
  startRoutine(IEGetGift(_id), "IEGetGift");
}

eng::Routine C_GiftController::IEGetGift(int _id) {
  if (c_window) c_window->f_Activ(false, true);
  // Gives the calendar window half a second to leave before the box appears.
  co_await eng::seconds(0.5f);
  if (c_getGift) c_getGift->f_ActivGifts(_id);
}

void C_GiftController::f_ClearGift() {
  if (kept_) eng::dataFiles().remove(kFile);
}

// Day 0 is left out because f_Init unlocks it, and an unlocked day needs no countdown.
void C_GiftController::update() {
  if (!f_CheckDone()) return;
  S_GiftsInfoBlock g = f_GetGift();
  if (g.m_id < 1 || g.m_activ) return;
  if (f_CheckTimer()) {
    // g is a copy, so the flag must be set in the calendar itself. Once set, it also keeps this
    // branch from saving again on the next frame.
    c_gift.c_gift[size_t(g.m_id)].m_activ = true;
    f_SetUsedInfo(c_gift);
    eng::logInfo("gifts: day %d unlocked", g.m_id);
    if (c_window) c_window->f_SetTime(g.m_id);
  } else if (c_window) {
    c_window->f_SetTime(f_GetTime(), g.m_id, f_GetTimeValue());
  }
}

}  // namespace salon
