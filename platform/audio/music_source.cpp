/*
 * Drives the shared music stream, touching it only while the stream's current track is this
 * source's own; a volume set at other times is kept until play() starts the track.
 */
#include "platform/audio/music_source.h"

namespace eng {

void MusicSource::setClip(MusicTrackPtr track) {
  if (track == track_) return;
  // Must come before track_ changes, because ownership is judged by comparing track_ with the
  // stream's track.
  stop();
  track_ = std::move(track);
}

void MusicSource::setVolume(float v) {
  volume_ = v;
  if (owns()) audio().music().setVolume(v);
}

void MusicSource::play() {
  if (!track_) return;
  MusicPlayer& m = audio().music();
  if (owns() && m.isPaused()) {
    m.resume();
    return;
  }
  m.setVolume(volume_);
  m.play(track_, loop);
}

void MusicSource::pause() {
  if (owns()) audio().music().pause();
}

void MusicSource::stop() {
  if (owns()) audio().music().stop();
}

bool MusicSource::isPlaying() const { return owns() && audio().music().isPlaying(); }

}  // namespace eng
