#pragma once
// Music, click sounds, client voices and tool loops, under the service layer's music and sound switches.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/music_source.h"

namespace salon {

// What the service layer's settings screen drives.
class ITarnAudioController {
 public:
  virtual ~ITarnAudioController() = default;
  virtual void SetPauseOn() = 0;
  virtual void UpdateChange() = 0;
  virtual void SetPauseOff() = 0;
};

struct S_CharacterSound {
  std::string ms_launge;
  std::vector<eng::AudioClipPtr> ma_characterClip;
};

class C_Sound : public eng::Component, public ITarnAudioController {
 public:
  ~C_Sound() override;

  eng::MusicSource* ma_bg = nullptr;  // music streams rather than decoding whole tracks at load
  std::vector<eng::MusicTrackPtr> ma_bgClip;
  eng::AudioSource* ma_clik = nullptr;
  eng::AudioSource* ma_clik_2 = nullptr;
  std::vector<eng::AudioClipPtr> ma_clikClip;
  eng::AudioSource* ma_character = nullptr;
  std::vector<S_CharacterSound> s_sound;
  eng::AudioSource* ma_loop = nullptr;
  std::vector<eng::AudioClipPtr> ma_loopClip;
  int m_idLaunge = 1;
  static C_Sound* _get;
  static bool m_isMusic;
  static bool m_isSound;

  void f_Init();
  void SetPauseOn() override;
  void UpdateChange() override;
  void SetPauseOff() override;

  static void f_BG(int _idBG);
  static void f_Clik(int _idClik);
  static void f_Character(int _idSound);
  static void f_Loop(int _idSound, bool _work);
  static void f_StopSoundAll();

 private:
  template <class T>
  static T at(const std::vector<T>& v, int id);
};

}  // namespace salon
