/*
 * Plays clips on mixer channels held by ticket: starting a clip yields a channel number and a
 * ticket, and later mixer calls go out only while that pair still matches. The flags and the start
 * time on the audio clock stand in for the mixer when no device is open. Disabling and destroying
 * both end in stop().
 */
#include "platform/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace eng {

bool AudioSource::ownsChannel() const { return audio().owns(channel_, ticket_); }

void AudioSource::setClip(AudioClipPtr c) {
  if (c == clip_) return;
  // Halted before clip_ lets go of the old clip, since this may be its last reference.
  if (ownsChannel()) Mix_HaltChannel(channel_);
  channel_ = -1;
  started_ = paused_ = false;
  clip_ = std::move(c);
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  if (ownsChannel()) audio().setVolume(channel_, volume_);
}

void AudioSource::play() {
  if (paused_) {
    unpause();
    return;
  }
  if (!clip_) return;
  audio().open();
  if (ownsChannel()) Mix_HaltChannel(channel_);
  channel_ = audio().playChunk(clip_->chunk(), loop, volume_, ticket_);
  started_ = true;
  startedAt_ = Audio::clock();
}

void AudioSource::pause() {
  // A one-shot alone is enough to pause. With nothing sounding the source stays unpaused, so the
  // next play() starts the clip instead of resuming.
  bool any = isPlaying();
  for (auto& [ch, t] : oneShots_)
    if (audio().owns(ch, t)) {
      Mix_Pause(ch);
      any = true;
    }
  if (!any) return;
  if (ownsChannel()) Mix_Pause(channel_);
  paused_ = true;
  pausedAt_ = Audio::clock();
}

void AudioSource::unpause() {
  if (!paused_) return;
  paused_ = false;
  // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15
  // gives 13, so 2 seconds count as played.
  startedAt_ += Audio::clock() - pausedAt_;
  if (ownsChannel()) Mix_Resume(channel_);
  for (auto& [ch, t] : oneShots_)
    if (audio().owns(ch, t)) Mix_Resume(ch);
}

void AudioSource::stop() {
  if (ownsChannel()) Mix_HaltChannel(channel_);
  for (auto& [ch, t] : oneShots_)
    if (audio().owns(ch, t)) Mix_HaltChannel(ch);
  oneShots_.clear();
  channel_ = -1;
  started_ = paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (!clip_ || !started_ || paused_) return false;
  if (audio().isOpen()) return ownsChannel();
  return loop || Audio::clock() - startedAt_ < clip_->length();
}

void AudioSource::playOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c) return;
  audio().open();
  // Forgets one-shots that have lost their channel, so the list does not grow with each shot.
  std::erase_if(oneShots_, [](const std::pair<int, uint64_t>& s) { return !audio().owns(s.first, s.second); });
  uint64_t ticket = 0;
  int ch = audio().playChunk(c->chunk(), false, volume_ * volumeScale, ticket);
  if (ch >= 0) oneShots_.emplace_back(ch, ticket);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace eng
