#pragma once
// A sound player on a scene object (2D: no position or distance). It plays one clip at a
// time with its volume, pitch, loop and mute settings. A source counts as playing from
// Play or PlayDelayed until a one-shot clip has run out (at its pitch) or until Stop; a
// muted source still plays, silently. Deactivating the object stops it, and an inactive
// source does not start. With playOnAwake it plays each time it is enabled.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/time_units.h"
#include "engine/core/component.h"

namespace eng {

class AudioVoice;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Changing the clip stops the current sound.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float p);  // values <= 0 are refused
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake = false;

    void Play();
    // Plays after this many seconds of real time; counts as playing from now on.
    void PlayDelayed(float seconds);
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip (0 while waiting for a delayed start).
    float PlaybackTime() const;
    // Plays started on this source (Play and PlayDelayed).
    int PlayCount() const { return playCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    Micros Now() const;
    // Starts the voice when a delayed start is due; ends the play when the clip ran out.
    void Tick();
    void StartVoice();
    float Gain() const;
    void FoldPosition();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;

    bool playing_ = false;
    bool started_ = false;   // false while a delayed start waits
    Micros startAt_ = 0;     // when the sound begins
    Micros foldedAt_ = 0;    // time up to which position_ is counted
    double position_ = 0.0;  // seconds of clip played
    int playCount_ = 0;
    std::unique_ptr<AudioVoice> voice_;
    std::uint64_t voiceGeneration_ = 0;
};

}  // namespace eng
