#pragma once
// A component that plays clips: one clip of its own (play, pause, unpause, stop, loop, volume) and
// any number of fire-and-forget one-shots. See audio.h for the silent mode.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace eng {

class AudioSource : public Component {
 public:
  // Changing the clip stops the source; null removes it.
  void setClip(AudioClipPtr clip);
  const AudioClipPtr& clip() const { return clip_; }

  bool loop = false;
  bool playOnAwake = false;  // plays each time the object becomes active
  void setVolume(float v);   // 0..1
  float volume() const { return volume_; }

  // From the start; a paused source resumes instead.
  void play();
  void pause();
  void unpause();
  // Stops the clip and the one-shots.
  void stop();
  bool isPlaying() const;  // playing its clip, not paused
  bool isPaused() const { return paused_; }
  // Plays a clip over whatever the source plays, at volume × volumeScale; pause and stop reach it.
  void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  bool ownsChannel() const;

  AudioClipPtr clip_;
  float volume_ = 1;
  int channel_ = -1;
  uint64_t ticket_ = 0;
  bool started_ = false;  // play() called and not stopped since
  bool paused_ = false;
  double startedAt_ = 0, pausedAt_ = 0;  // silent playback
  std::vector<std::pair<int, uint64_t>> oneShots_;
};

}  // namespace eng
