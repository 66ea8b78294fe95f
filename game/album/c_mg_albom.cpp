/*
 * Keeps photos as files in a ring of numbered slots and runs the album level that shows them.
 * f_Save fills the slot after m_indexImage, and f_Load turns a slot's file into a sprite, or null
 * when there is nothing usable. On entry IEActiv hands each slot's photo to its scroll button and
 * chooses the first that loads; f_ClikButton then changes the frame or deletes the choice.
 * m_choiseImage is -1 while no photo is chosen.
 */
#include "game/album/c_mg_albom.h"

#include <filesystem>

#include "game/album/c_scroll_albom.h"
#include "game/album/c_scroll_buttom_frame_albom.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/files.h"

namespace salon {
namespace {

// A photo is a screen-sized capture at most; anything larger is not one of ours.
constexpr size_t kMaxPhotoBytes = 16u << 20;

}  // namespace

C_MG_Albom* C_MG_Albom::_get = nullptr;

// Another instance may hold _get, so it is cleared only by the one it points to.
C_MG_Albom::~C_MG_Albom() {
  if (_get == this) _get = nullptr;
}

// ---- photo store

std::string C_MG_Albom::f_Name(int _index) { return "Image_" + std::to_string(_index); }

// An empty string means the name has no path; f_Load takes that as an empty slot.
std::string C_MG_Albom::f_Path(int _index) { return eng::dataFiles().pathOf(f_Name(_index)).value_or(""); }

bool C_MG_Albom::f_Save(std::string_view _byte) {
  int n = slots();
  if (n < 1) {
    eng::logError("C_MG_Albom: no photo slots; the photo is not kept");
    return false;
  }
  // With 6 slots, index 4 gives 5 and index 5 wraps to 0. A stored index outside the slots also
  // ends at 0.
  int next = m_indexImage + 1;
  if (next >= n || next < 0) next = 0;
  // Written beside the old photo of that slot and renamed over it: a crash keeps the old one whole.
  if (!eng::dataFiles().writeBytes(f_Name(next), _byte)) {
    eng::logError("C_MG_Albom: %s: the photo cannot be written; it is not kept", f_Name(next).c_str());
    return false;
  }
  // The slot holds a new picture, so later damage to it is logged again. The index moves only
  // after a successful write; a failed one leaves the next save on the same slot.
  damagedLogged_.erase(next);
  m_indexImage = next;
  C_PlayerPrefs::f_SetAlbomImage(next);
  return true;
}

eng::SpritePtr C_MG_Albom::f_Load(int _index) {
  std::string path = f_Path(_index);
  if (path.empty()) return nullptr;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return nullptr;
  auto damaged = [&](const std::string& why) -> eng::SpritePtr {
    // insert reports true only the first time, so a bad file read by both IEActiv and f_ChoiseImg
    // is logged once.
    if (damagedLogged_.insert(_index).second)
      eng::logError("C_MG_Albom: %s: %s; the slot shows as empty", f_Name(_index).c_str(), why.c_str());
    return nullptr;
  };
  bool tooLarge = false;
  std::optional<std::string> bytes = eng::readFile(path, kMaxPhotoBytes, &tooLarge);
  if (!bytes) return damaged(tooLarge ? "too large" : "cannot be read");
  if (bytes->empty()) return damaged("empty file");
  std::string error;
  std::shared_ptr<eng::Texture> tex = eng::Texture::decode(*bytes, {}, &error);
  if (!tex) return damaged(error);
  tex->apply();
  // Pixels per unit follow the height, so every photo is 1 / 0.7, about 1.43 units tall: 720
  // pixels at 504 per unit.
  return eng::Sprite::make(tex, float(tex->height()) * 0.7f, {0.5f, 0.5f});
}

// Looks only for files, without decoding them, so a damaged photo counts here although f_Load
// returns null for it.
bool C_MG_Albom::f_CheckImage() const {
  for (int i = 0; i < slots(); ++i)
    if (eng::dataFiles().exists(f_Name(i))) return true;
  return false;
}

// ---- level

void C_MG_Albom::f_SetFrame() {
  eng::SpritePtr frame = ms_frame.empty() ? nullptr : ms_frame[size_t(m_choiseFrame)];
  if (ms_frameWork) ms_frameWork->sprite = frame;
  for (C_ScrollButtomFrameAlbom* b : c_scrollButton)
    if (b) b->f_SetFrame(frame);
}

void C_MG_Albom::f_Init() {
  if (!initialised_) {
    // Read once per run: the slot after a deleted photo holds until the game starts again.
    initialised_ = true;
    if (!_get) _get = this;
    m_choiseFrame = C_PlayerPrefs::f_GetAlbomFrame();
    // f_SetFrame indexes ms_frame without a range check, so a stored number that no longer fits
    // falls back to 0.
    if (m_choiseFrame < 0 || m_choiseFrame >= int(ms_frame.size())) m_choiseFrame = 0;
    m_indexImage = C_PlayerPrefs::f_GetAlbomImage();
    m_choiseImage = -1;
    f_SetFrame();
  }
  for (C_ButtonAlbom* b : c_button)
    if (b) b->f_Init();
  if (c_frame) c_frame->f_Init();
  if (mg_panel) mg_panel->setActive(false);
  if (c_scroll) c_scroll->f_Init();
  A_Level::f_Init();
}

eng::Routine C_MG_Albom::IEActiv() {
  C_Sound::f_BG(eng::random::range(1, 4));
  int first = -1;
  for (int i = 0; i < slots(); ++i) {
    eng::SpritePtr photo = f_Load(i);
    // Empty slots are passed on too, with a null photo.
    if (c_scrollButton[size_t(i)]) c_scrollButton[size_t(i)]->f_Activ(photo, i);
    if (photo && first < 0) first = i;
  }
  if (first >= 0) {
    if (mg_panel) mg_panel->setActive(true);
    if (c_scroll) {
      c_scroll->f_Activ(true);
      c_scroll->f_Reset();
    }
    // The large view was hidden on the way in, so the choice starts afresh.
    m_choiseImage = -1;
    f_ChoiseImg(first);
  }
  co_await eng::seconds(0.5f);
  C_UI::f_ActivButton(E_Button::backStart);
  C_TouchController::f_DoneTouch(true);
}

void C_MG_Albom::f_ChoiseImg(int _id) {
  // Choosing the shown photo again does nothing. Callers that need a reload set m_choiseImage to
  // -1 first.
  if (_id == m_choiseImage || _id < 0 || _id >= slots()) return;
  m_choiseImage = _id;
  for (C_ScrollButtomFrameAlbom* b : c_scrollButton)
    if (b) b->f_Work(false);
  if (ms_image) ms_image->sprite = f_Load(_id);
  if (c_frame) c_frame->f_Activ(true);
  if (c_scrollButton[size_t(_id)]) c_scrollButton[size_t(_id)]->f_Work(true);
  for (E_ButtonAlbom e : {E_ButtonAlbom::frame, E_ButtonAlbom::delite})
    if (C_ButtonAlbom* b = c_button[size_t(e)]) b->f_Activ(true);
}

void C_MG_Albom::f_ClikButton(E_ButtonAlbom _enum) {
  switch (_enum) {
    case E_ButtonAlbom::delite:
      f_DeliteImg();
      return;
    case E_ButtonAlbom::frame:
      // With 4 frames, 3 goes back to 0. The check also avoids a modulo by zero when there are no
      // frames.
      if (!ms_frame.empty()) m_choiseFrame = (m_choiseFrame + 1) % int(ms_frame.size());
      f_SetFrame();
      C_PlayerPrefs::f_SetAlbomFrame(m_choiseFrame);
      C_TouchController::f_DoneTouch(true);
      return;
    case E_ButtonAlbom::share:
      C_TouchController::f_DoneTouch(true);
      return;
  }
}

void C_MG_Albom::f_DeliteImg() {
  int id = m_choiseImage;
  if (c_frame) c_frame->f_Activ(false);
  if (id >= 0 && id < slots() && c_scrollButton[size_t(id)]) c_scrollButton[size_t(id)]->f_Activ(nullptr, -1);
  // The next kept photo goes to the slot after the deleted one (for this run only).
  if (id >= 0) m_indexImage = id;
  if (c_scroll) {
    c_scroll->f_Reset();
    c_scroll->f_Activ(true);
  }
  for (C_ButtonAlbom* b : c_button)
    if (b) b->f_Activ(false);
  // remove may fail because the file is not there, so an error is logged only if it still exists.
  if (id >= 0 && !eng::dataFiles().remove(f_Name(id)) && eng::dataFiles().exists(f_Name(id)))
    eng::logError("C_MG_Albom: %s: the photo cannot be deleted", f_Name(id).c_str());
  m_choiseImage = -1;
  C_TouchController::f_DoneTouch(true);
}

}  // namespace salon
