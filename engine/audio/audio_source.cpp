#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace eng {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

Micros AudioSource::Now() const {
    return Time::UnscaledElapsedMicros();
}

float AudioSource::Gain() const {
    return mute_ ? 0.0f : volume_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_)
        return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = Clamp01(v);
    if (voice_)
        voice_->SetGain(Gain());
}

void AudioSource::SetPitch(float p) {
    if (!(p > 0.0f)) {
        log::Warning("Audio source '{0}': pitch {1} refused", gameObject().Name(), p);
        return;
    }
    FoldPosition();
    pitch_ = p;
    if (voice_)
        voice_->SetPitch(p);
}

void AudioSource::SetLoop(bool loop) {
    FoldPosition();
    loop_ = loop;
    if (voice_)
        voice_->SetLoop(loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_)
        voice_->SetGain(Gain());
}

void AudioSource::FoldPosition() {
    if (!playing_ || !started_)
        return;
    Micros now = Now();
    if (now > foldedAt_)
        position_ += MicrosToSeconds(now - foldedAt_) * double(pitch_);
    foldedAt_ = now;
}

void AudioSource::StartVoice() {
    AudioSystem* system = AudioSystem::Get();
    if (!system || !clip_)
        return;
    if (!voice_ || voiceGeneration_ != system->deviceGeneration_) {
        voice_ = system->Device().CreateVoice();
        voiceGeneration_ = system->deviceGeneration_;
    }
    voice_->Start(*clip_, Gain(), pitch_, loop_);
    if (system->Paused())
        voice_->SetPaused(true);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        log::Debug("Audio source '{0}' is inactive and does not play", gameObject().Name());
        return;
    }
    if (!clip_)
        return;
    playing_ = true;
    started_ = true;
    startAt_ = foldedAt_ = Now();
    position_ = 0.0;
    ++playCount_;
    if (AudioSystem* system = AudioSystem::Get())
        system->CountPlay();
    StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!(seconds > 0.0f)) {
        Play();
        return;
    }
    if (!IsActiveAndEnabled()) {
        log::Debug("Audio source '{0}' is inactive and does not play", gameObject().Name());
        return;
    }
    if (!clip_)
        return;
    if (voice_)
        voice_->Stop();
    playing_ = true;
    started_ = false;
    startAt_ = Now() + SecondsToMicros(seconds);
    position_ = 0.0;
    ++playCount_;
    if (AudioSystem* system = AudioSystem::Get())
        system->CountPlay();
}

void AudioSource::Stop() {
    playing_ = false;
    started_ = false;
    position_ = 0.0;
    if (voice_)
        voice_->Stop();
}

bool AudioSource::IsPlaying() const {
    if (!playing_)
        return false;
    if (!started_ || loop_ || !clip_)
        return true;
    Micros now = Now();
    double pos = position_ + (now > foldedAt_ ? MicrosToSeconds(now - foldedAt_) : 0.0) * pitch_;
    return pos < clip_->Length();
}

float AudioSource::PlaybackTime() const {
    if (!playing_ || !started_ || !clip_)
        return 0.0f;
    Micros now = Now();
    double pos = position_ + (now > foldedAt_ ? MicrosToSeconds(now - foldedAt_) : 0.0) * pitch_;
    double length = clip_->Length();
    if (length <= 0.0)
        return 0.0f;
    if (loop_)
        pos = std::fmod(pos, length);
    return float(pos < length ? pos : length);
}

void AudioSource::Tick() {
    if (!playing_)
        return;
    if (!started_) {
        if (Now() < startAt_)
            return;
        started_ = true;
        foldedAt_ = startAt_;
        StartVoice();
    }
    if (!IsPlaying()) {
        playing_ = false;
        if (voice_)
            voice_->Stop();
    }
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = AudioSystem::Get())
        system->Add(this);
    if (playOnAwake && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = AudioSystem::Get())
        system->Remove(this);
}

}  // namespace eng
