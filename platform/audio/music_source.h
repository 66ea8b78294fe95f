#pragma once
// A component that plays one music track through the process's single music stream. Tracks stream
// from memory while they play, so loading one costs no decoding.
#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace eng {

class MusicSource : public Component {
 public:
  // Changing the track stops this source; null removes it.
  void setClip(MusicTrackPtr track);
  const MusicTrackPtr& clip() const { return track_; }

  bool loop = true;
  void setVolume(float v);
  float volume() const { return volume_; }

  // From the start; a paused source resumes instead.
  void play();
  void pause();
  void stop();
  // Playing this source's track, not paused.
  bool isPlaying() const;

 protected:
  void onDisable() override { stop(); }
  void onDestroy() override { stop(); }

 private:
  bool owns() const { return track_ && audio().music().track() == track_; }
  MusicTrackPtr track_;
  float volume_ = 1;
};

}  // namespace eng
