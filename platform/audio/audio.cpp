/*
 * Loads sounds and music by name, keeps them in caches and plays them through SDL_mixer, or keeps
 * time without a device when none can be opened. The device is opened on demand, when a clip is
 * decoded, a track is loaded or music is played. Clips are decoded whole on first use and play on
 * a growing set of channels, where a ticket tells the current sound of a channel from earlier
 * ones. Music has a single player, whose state also runs on a clock so that silent runs still see
 * tracks end.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/render/assets.h"

namespace eng {
namespace {

// The channel count doubles when all are busy: 16, 32, then 64.
constexpr int kFirstChannels = 16, kMaxChannels = 64;
// Sounds are made to peak near full scale; mixed at this gain (about -3 dB), one of them over the music
// still leaves the sum room below clipping.
constexpr float kMixGain = 0.7f;

// MIX_MAX_VOLUME is 128, so full volume gives 0.7 * 128 = 89 after truncation and 0.5 gives 44.
// Values outside 0 to 1 are clamped.
int channelVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * kMixGain * MIX_MAX_VOLUME); }

// Reads the bytes in file order whatever the machine's own order is: 44 AC 00 00 in hex gives
// 44100. The top byte is widened first because shifting it as an int could overflow.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// Length from the file itself, for silent mode: OGG Vorbis (last granule position over the sample
// rate of the identification header) or RIFF WAV (data size over the byte rate).
float fileLength(const std::string& b) {
  auto u = reinterpret_cast<const unsigned char*>(b.data());
  size_t n = b.size();
  if (n > 4 && std::memcmp(u, "OggS", 4) == 0) {
    // The match covers the packet type byte and 'vorbis', 7 bytes; a 4-byte version and the
    // channel count follow, which puts the sample rate at offset 12.
    size_t id = b.find("\x01vorbis");
    if (id == std::string::npos || id + 16 > n) return 0;
    uint32_t rate = le32(u + id + 12);
    size_t last = b.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > n) return 0;
    // The granule position is 8 little-endian bytes at offset 6 of the page, so the loop starts
    // with the highest. All bits set means that no packet ends on the page, which gives no length.
    // A position of 88200 at 44100 Hz is 2 seconds.
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | u[last + 6 + size_t(i)];
    if (granule == ~0ull) return 0;
    return float(double(granule) / rate);
  }
  if (n > 12 && std::memcmp(u, "RIFF", 4) == 0 && std::memcmp(u + 8, "WAVE", 4) == 0) {
    uint32_t byteRate = 0, dataSize = 0;
    for (size_t p = 12; p + 8 <= n;) {
      uint32_t size = le32(u + p + 4);
      if (std::memcmp(u + p, "fmt ", 4) == 0 && p + 20 <= n) byteRate = le32(u + p + 16);
      // Capped at the bytes really present, so a truncated file gives the length of what is there.
      if (std::memcmp(u + p, "data", 4) == 0) dataSize = std::min<uint64_t>(size, n - p - 8);
      // RIFF pads odd chunks to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
      p += 8 + size + (size & 1);
    }
    return byteRate ? float(double(dataSize) / byteRate) : 0;
  }
  return 0;
}

// A loaded chunk is already converted to the device's format, so its size is divided by the
// device's byte rate. At 44100 Hz, 16-bit stereo, 176400 bytes last one second. Returns 0 without
// a chunk or an open mixer.
float chunkLength(const Mix_Chunk* c) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  return float(double(c->alen) / (double(freq) * channels * bytes));
}

std::string baseName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

// ---- AudioClip ----

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

// Reads only the length from the headers; decoding waits for chunk(), so a clip can be made
// without a device.
std::shared_ptr<AudioClip> AudioClip::fromBytes(std::string bytes, const std::string& name, std::string* error) {
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->name_ = name;
  c->length_ = fileLength(bytes);
  if (c->length_ <= 0) {
    // Only OGG Vorbis and WAV have a length in their headers; anything else is not a clip.
    if (error) *error = "not an OGG Vorbis or WAV sound";
    return nullptr;
  }
  c->bytes_ = std::move(bytes);
  return c;
}

// While there is no device this leaves decoded_ unset, so a later call can still decode. Once a
// decode is tried the flag is set first, and a failure is logged once and not repeated.
Mix_Chunk* AudioClip::chunk() const {
  if (decoded_ || !audio().open()) return chunk_;
  decoded_ = true;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) logError("audio: cannot decode %s: %s", name_.c_str(), SDL_GetError());
  if (float l = chunkLength(chunk_); l > 0) length_ = l;
  // The samples now live in the chunk, so the file's bytes can go. Swapping with a temporary gives
  // the memory back, which clear() need not do.
  std::string().swap(bytes_);
  return chunk_;
}

std::shared_ptr<AudioClip> AudioClip::fromFile(const std::string& path, std::string* error) {
  auto bytes = readFile(path);
  if (!bytes) {
    if (error) *error = "cannot read " + path;
    return nullptr;
  }
  return fromBytes(std::move(*bytes), baseName(path), error);
}

// ---- MusicTrack ----

MusicTrack::~MusicTrack() {
  // Runs before the members are destroyed, so bytes_ is still there while SDL_mixer lets go of the
  // music that reads from it.
  if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<MusicTrack> MusicTrack::fromFile(const std::string& path, std::string* error) {
  auto bytes = readFile(path);
  if (!bytes) {
    if (error) *error = "cannot read " + path;
    return nullptr;
  }
  return fromBytes(std::move(*bytes), baseName(path), error);
}

std::shared_ptr<MusicTrack> MusicTrack::fromBytes(std::string bytes, const std::string& name, std::string* error) {
  std::shared_ptr<MusicTrack> t(new MusicTrack());
  t->name_ = name;
  // The bytes must be in their final place before the stream is made on them: SDL_mixer decodes
  // music while it plays, so bytes_ has to stay unchanged as long as music_ exists. Clips can drop
  // theirs.
  t->bytes_ = std::move(bytes);
  t->length_ = fileLength(t->bytes_);
  if (audio().open()) {
    SDL_RWops* rw = SDL_RWFromConstMem(t->bytes_.data(), int(t->bytes_.size()));
    t->music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!t->music_) {
      if (error) *error = std::string("cannot decode: ") + SDL_GetError();
      return nullptr;
    }
    // The duration is negative when SDL_mixer cannot tell it; the length from the headers then
    // stays.
    if (double d = Mix_MusicDuration(t->music_); d > 0) t->length_ = float(d);
  }
  return t;
}

// ---- MusicPlayer ----

void MusicPlayer::play(MusicTrackPtr track, bool loop) {
  // Comes before the null test, so playing a null track just stops the music.
  stop();
  if (!track) return;
  audio().open();
  track_ = std::move(track);
  loop_ = loop;
  started_ = true;
  paused_ = false;
  startedAt_ = Audio::clock();
  if (audio().isOpen() && track_->music()) {
    Mix_VolumeMusic(channelVolume(volume_));
    if (Mix_PlayMusic(track_->music(), loop ? -1 : 0) != 0)
      logError("audio: cannot play music %s: %s", track_->name().c_str(), SDL_GetError());
  }
}

void MusicPlayer::pause() {
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = Audio::clock();
  if (audio().isOpen()) Mix_PauseMusic();
}

void MusicPlayer::resume() {
  if (!paused_) return;
  paused_ = false;
  // Moves the start by the time spent paused. Started at 10, paused at 14 and resumed at 20, it
  // becomes 16, so 4 seconds still count as played.
  startedAt_ += Audio::clock() - pausedAt_;
  if (audio().isOpen()) Mix_ResumeMusic();
}

void MusicPlayer::stop() {
  if (started_ && audio().isOpen()) Mix_HaltMusic();
  started_ = paused_ = false;
}

// paused_ is tested first because Mix_PlayingMusic also reports paused music as playing. Without a
// device a looping track plays until stopped, and any other until its length has passed.
bool MusicPlayer::isPlaying() const {
  if (!started_ || paused_ || !track_) return false;
  if (audio().isOpen() && track_->music()) return Mix_PlayingMusic() != 0;
  return loop_ || Audio::clock() - startedAt_ < track_->length();
}

void MusicPlayer::setVolume(float v) {
  // Kept even without a device, since play() applies it to the next track.
  volume_ = std::clamp(v, 0.f, 1.f);
  if (audio().isOpen()) Mix_VolumeMusic(channelVolume(volume_));
}

// ---- Audio ----

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& audio() {
  static Audio a;
  return a;
}

// Follows the game's time while a world exists, so silent music keeps step with its frames;
// otherwise counts real seconds from the first such call.
double Audio::clock() {
  if (World* w = World::current()) return w->time().time();
  using C = std::chrono::steady_clock;
  static const C::time_point start = C::now();
  return std::chrono::duration<double>(C::now() - start).count();
}

bool Audio::open() {
  // One attempt is enough: a failed one is remembered, and the device is not tried again until
  // close() resets the flag.
  if (tried_) return open_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logInfo("audio: no audio device (%s); running silent", SDL_GetError());
    return false;
  }
  // Not fatal, since WAV sounds can still play.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) logError("audio: no OGG decoder: %s", Mix_GetError());
  // A buffer of 1024 sample frames is about 23 ms at 44100 Hz.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logInfo("audio: cannot open the audio device (%s); running silent", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // One entry per channel, 0 until something has played on it.
  tickets_.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  const char* driver = SDL_GetCurrentAudioDriver();
  logInfo("audio: %d Hz, %d channels, driver %s", freq, channels, driver ? driver : "?");
  open_ = true;
  return true;
}

void Audio::close() {
  // Music and the cached sounds are let go while the mixer is still open, since freeing them calls
  // into it.
  music_.stop();
  music_.track_.reset();
  clips_.clear();
  tracks_.clear();
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  tickets_.clear();
  open_ = tried_ = false;
}

void Audio::setSoundDir(std::string dir) {
  soundDir_ = std::move(dir);
  // Cached names, remembered misses included, belong to the old folder and must be looked up
  // again.
  clips_.clear();
  tracks_.clear();
}

std::optional<std::string> Audio::readSound(const std::string& name, std::string& file) const {
  for (const char* ext : {".ogg", ".wav"}) {
    file = name + ext;
    auto bytes = soundDir_.empty() ? assets().readBytes("sounds/" + file) : readFile(soundDir_ + "/" + file);
    if (bytes) return bytes;
  }
  // With neither extension found, the message names the .ogg file.
  file = name + ".ogg";
  return std::nullopt;
}

AudioClipPtr Audio::clip(const std::string& name) {
  for (auto& [n, c] : clips_)
    if (n == name) return c;
  std::string err, file;
  AudioClipPtr c;
  if (auto bytes = readSound(name, file))
    c = AudioClip::fromBytes(std::move(*bytes), name, &err);
  else
    err = "cannot read " + file;
  if (!c) logError("audio: sound %s: %s", name.c_str(), err.c_str());
  clips_.emplace_back(name, c);  // a miss is kept too, so it is reported once
  return c;
}

MusicTrackPtr Audio::musicTrack(const std::string& name) {
  for (auto& [n, t] : tracks_)
    if (n == name) return t;
  std::string err, file;
  MusicTrackPtr t;
  if (auto bytes = readSound(name, file))
    t = MusicTrack::fromBytes(std::move(*bytes), name, &err);
  else
    err = "cannot read " + file;
  if (!t) logError("audio: music %s: %s", name.c_str(), err.c_str());
  // A failed track is kept as null, so it is neither read nor reported again.
  tracks_.emplace_back(name, t);
  return t;
}

// Returns the channel and sets ticket, or returns -1 and leaves ticket alone. Channels are reused,
// so a caller has to keep both and ask owns() before acting on the channel later.
int Audio::playChunk(Mix_Chunk* chunk, bool loop, float volume, uint64_t& ticket) {
  if (!open_ || !chunk) return -1;
  // Several buttons popping in at once ask for one click many times over; summed, the copies would
  // only be louder and clip, so a repeat within the frame joins the copy already playing.
  uint64_t frame = World::current() ? World::current()->time().frame() : 0;
  if (frame != startedFrame_) {
    startedFrame_ = frame;
    startedThisFrame_.clear();
  }
  // Frame 0 also stands for having no world, where the number would not change and repeats would
  // be merged for good, so nothing is merged then.
  if (!loop && frame != 0)
    for (Started& s : startedThisFrame_)
      if (s.chunk == chunk && owns(s.channel, s.ticket)) {
        // The shared copy takes the loudest request: at 0.4, a repeat at 0.9 raises it and one at
        // 0.2 changes nothing. The caller still gets -1, as the channel belongs to the first one.
        if (volume > s.volume) {
          s.volume = volume;
          Mix_Volume(s.channel, channelVolume(volume));
        }
        return -1;
      }
  int ch = -1;
  for (size_t i = 0; i < tickets_.size() && ch < 0; ++i)
    if (!Mix_Playing(int(i))) ch = int(i);
  if (ch < 0 && tickets_.size() < size_t(kMaxChannels)) {
    // The first new channel has the old count as its index: with 16 busy the mixer is asked for 32
    // and channel 16 is used. If it grants no more, the index is out of range and is dropped.
    ch = int(tickets_.size());
    tickets_.resize(size_t(Mix_AllocateChannels(int(tickets_.size()) * 2)), 0);
    if (ch >= int(tickets_.size())) ch = -1;
  }
  if (ch < 0) {
    logError("audio: all %zu channels are busy", tickets_.size());
    return -1;
  }
  // Set before the start so that the sound does not begin at the volume of the channel's previous
  // one.
  Mix_Volume(ch, channelVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    logError("audio: cannot play: %s", Mix_GetError());
    return -1;
  }
  // A new number here makes owns() false for whoever used this channel before.
  ticket = ++nextTicket_;
  tickets_[size_t(ch)] = ticket;
  if (!loop) startedThisFrame_.push_back({chunk, ch, ticket, volume});
  return ch;
}

// Takes no ticket, so owns() has to be checked first or the change may reach a later sound.
void Audio::setVolume(int channel, float volume) {
  if (open_ && channel >= 0) Mix_Volume(channel, channelVolume(volume));
}

// The ticket stays in place after a sound ends, so the channel must also still be playing.
bool Audio::owns(int channel, uint64_t ticket) const {
  return open_ && channel >= 0 && size_t(channel) < tickets_.size() && tickets_[size_t(channel)] == ticket &&
         Mix_Playing(channel);
}

}  // namespace eng
