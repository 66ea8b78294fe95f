#pragma once
// Sound through SDL2_mixer: clips (decoded at load, played on mixer channels) and one music stream.
//
// The device is opened by audio().open() (the app calls it at start) or by the first load or play.
// When no device can be opened everything keeps working silently: loads still give clips (their
// length read from the file), every call is safe, and sources report what a playing source would —
// isPlaying is true from play() until the clip's length has passed in frame time (always while
// looping), false while paused or stopped. One log line at open tells which of the two it is.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // OGG (or WAV) bytes; null with error set when they cannot be decoded (or, silent, not even read).
  static std::shared_ptr<AudioClip> fromBytes(std::string bytes, const std::string& name, std::string* error = nullptr);
  static std::shared_ptr<AudioClip> fromFile(const std::string& path, std::string* error = nullptr);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds; 0 when unknown
  // Decoded on first use, so loading a bank of clips at start costs only reading the files; null
  // while silent or when the bytes do not decode (logged once).
  Mix_Chunk* chunk() const;

 private:
  AudioClip() = default;
  std::string name_;
  mutable std::string bytes_;  // until decoded
  mutable float length_ = 0;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool decoded_ = false;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

class MusicTrack {
 public:
  ~MusicTrack();
  MusicTrack(const MusicTrack&) = delete;
  MusicTrack& operator=(const MusicTrack&) = delete;
  static std::shared_ptr<MusicTrack> fromBytes(std::string bytes, const std::string& name, std::string* error = nullptr);
  static std::shared_ptr<MusicTrack> fromFile(const std::string& path, std::string* error = nullptr);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  Mix_Music* music() const { return music_; }

 private:
  MusicTrack() = default;
  std::string name_;
  std::string bytes_;  // the stream decodes from this buffer while it plays
  float length_ = 0;
  Mix_Music* music_ = nullptr;
};
using MusicTrackPtr = std::shared_ptr<MusicTrack>;

// The single music stream (only one track plays at a time).
class MusicPlayer {
 public:
  void play(MusicTrackPtr track, bool loop = true);
  void pause();
  void resume();
  void stop();
  bool isPlaying() const;  // false while paused
  bool isPaused() const { return paused_; }
  void setVolume(float v);  // 0..1
  float volume() const { return volume_; }
  const MusicTrackPtr& track() const { return track_; }

 private:
  friend class Audio;
  MusicTrackPtr track_;
  bool loop_ = true;
  bool paused_ = false;
  bool started_ = false;
  float volume_ = 1;
  double startedAt_ = 0, pausedAt_ = 0;
};

class Audio {
 public:
  Audio();
  ~Audio();

  // Opens the device once (later calls return the first result); false means silent.
  bool open();
  // Stops everything and closes the device; the next open() tries again (tests).
  void close();
  bool isOpen() const { return open_; }
  bool opened() const { return tried_; }

  // Clips and tracks by asset name ("click/click_03"): sounds/NAME.ogg (or .wav) under the asset root,
  // read through assets() (so from the package on Android), or NAME.ogg in the folder given to
  // setSoundDir. Each name is read once; null (one error line per name) when missing or undecodable.
  AudioClipPtr clip(const std::string& name);
  MusicTrackPtr musicTrack(const std::string& name);
  void setSoundDir(std::string dir);

  MusicPlayer& music() { return music_; }

  // Mixer channels: plays the chunk and returns the channel and its ticket (proof of ownership
  // while the channel keeps it), or -1. A chunk started once more without looping in the same frame
  // plays once: the repeat gives -1 and only raises the playing copy to the louder of the two volumes.
  // Every channel is mixed at a fixed gain below 1, for headroom.
  int playChunk(Mix_Chunk* chunk, bool loop, float volume, uint64_t& ticket);
  bool owns(int channel, uint64_t ticket) const;
  // A channel's volume, 0..1, at the mixing gain.
  void setVolume(int channel, float volume);
  // Seconds of frame time (wall time without a world): the clock of silent playback.
  static double clock();

 private:
  std::optional<std::string> readSound(const std::string& name, std::string& file) const;

  bool open_ = false;
  bool tried_ = false;
  std::string soundDir_;
  std::vector<std::pair<std::string, AudioClipPtr>> clips_;
  std::vector<std::pair<std::string, MusicTrackPtr>> tracks_;
  std::vector<uint64_t> tickets_;
  uint64_t nextTicket_ = 0;
  struct Started {
    Mix_Chunk* chunk;
    int channel;
    uint64_t ticket;
    float volume;
  };
  uint64_t startedFrame_ = 0;
  std::vector<Started> startedThisFrame_;
  MusicPlayer music_;
};

Audio& audio();

}  // namespace eng
