#pragma once
// Plays every sound of the game: a pool of 25 effect channels, one music channel and one
// ambience channel. Effects are asked for by kind (a record of interchangeable clips with a
// volume, a pitch and a limit on how many may sound at once) or by clip; music and ambience
// change with fades. Volumes and muting follow the options. One per run, reached through
// Instance(); the operations other parts call are static.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_records.h"
#include "framework/options/options_type.h"

namespace Vornhelm::Audio {

class GameAudioManager : public eng::Component {
public:
    static constexpr int kChannelCount = 25;
    static constexpr float kMusicFadeTime = 2.0f;
    static constexpr float kStopFadeTime = 0.5f;
    // Each effect's pitch wanders up to this far from its record's pitch.
    static constexpr float kPitchJitter = 0.1f;

    static GameAudioManager* Instance();

    // Scene data: the records and the two long-running channels.
    std::vector<AudioMusic> musicAudioSources;
    std::vector<AudioAmbience> ambienceAudioSources;
    std::vector<AudioSFX> sfxAudioSources;
    eng::AudioSource* gameMusicAudioSource = nullptr;
    eng::AudioSource* ambienceMusicAudioSource = nullptr;

    // The records arrive after the manager has started (the sound bank is made while the
    // logos play): they replace the lists, and the track and ambience asked for so far start
    // now, faded in.
    void SetRecords(std::vector<AudioMusic> music, std::vector<AudioAmbience> ambience,
                    std::vector<AudioSFX> sfx);

    // The pooled effect channels, made on creation.
    const std::vector<eng::AudioSource*>& AudioSources() const { return audioSources_; }
    const AudioMusic* CurrentMusic() const { return currentMusic_; }
    const AudioAmbience* CurrentAmbience() const { return currentAmbience_; }

    // An effect of a kind on the first idle channel: null when the kind has no record, every
    // channel is busy or the kind's limit is reached. The level is not part of the volume:
    // that is the record's volume times the effects volume.
    static eng::AudioSource* PlaySfx(Enums::AudioClipType type, float audioLevel = 0.5f,
                                     float delay = 0.0f, bool looping = false);
    // A given clip at the effects volume times volume, at exactly this pitch.
    static eng::AudioSource* PlaySfx(const AudioClipPtr& clip, float volume, float pitch,
                                     float delay = 0.0f);
    // At the music volume of the options.
    static void PlayMusic(Enums::GameMusicType type, bool instant);
    static void PlayAmbience(Enums::GameAmbianceType type, bool instant);
    static void StopSfx(Enums::AudioClipType type);
    static void StopSfx(const AudioClipPtr& clip);
    static void StopSfx(eng::AudioSource* channel);

    // Starts the track at volume x the record's volume (from silence over 2 s unless
    // instant). A track already playing goes on undisturbed; another one is cut at once.
    void PlayMusic(float volume, Enums::GameMusicType type, bool instant);
    // Fades the old ambience out and the new one in (2 s each) unless instant.
    void PlayAmbience(float volume, Enums::GameAmbianceType type, bool instant);
    void MuteGameMusic(bool mute);
    void MuteSfx(bool mute);
    void MuteAll(bool mute);
    void StopMusic(bool instant);
    eng::Tween FadeMusicVolume(float value, float time);
    void SetGameMusicPitch(float pitch);
    float GetMusicVolume() const;
    float GetAmbienceVolume() const;
    Enums::GameAmbianceType GetCurrentAmbianceTrack() const;

    // The options registry's update: volumes and muting follow the settings.
    void OnOptionUpdated(Options::Enums::OptionsType type);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    const AudioSFX* FindSfx(Enums::AudioClipType type) const;
    eng::AudioSource* FirstIdleChannel() const;
    int CountSounding(const AudioSFX& record) const;
    void Launch(eng::AudioSource& channel, float delay);
    bool IsPooled(const eng::AudioSource* channel) const;
    void ApplyEffectsVolume();
    void ApplyMusicVolume();
    void ApplyMute();
    void KillFades(eng::AudioSource* channel);
    eng::Tween FadeVolume(eng::AudioSource* channel, float from, float to, eng::Ease ease);

    std::vector<eng::AudioSource*> audioSources_;
    const AudioMusic* currentMusic_ = nullptr;
    const AudioAmbience* currentAmbience_ = nullptr;
    // The last kinds asked for, found or not, for records that come later.
    std::optional<Enums::GameMusicType> askedMusic_;
    std::optional<Enums::GameAmbianceType> askedAmbience_;
    bool registered_ = false;
};

}  // namespace Vornhelm::Audio
