/*
 * Plays effects on a fixed pool of channels, and music and ambience on one channel each. The
 * static calls go through the single instance and do nothing when there is none. An effect takes
 * the first idle channel, which LateUpdate switches off once it has finished. Music and ambience
 * remember the last kind asked for, so records that arrive later can still start it. Volumes are a
 * record's own volume times the matching option, and option changes are applied again to what is
 * already playing.
 */
#include "framework/audio/game_audio_manager.h"

#include <string>

#include "engine/audio/audio_tweens.h"
#include "engine/base/lifetime.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/application/base_application.h"
#include "framework/options/global_options.h"

namespace Vornhelm::Audio {

namespace {

using Enums::AudioClipType;
using Enums::GameAmbianceType;
using Enums::GameMusicType;
using Options::GlobalOptions;
using Options::Enums::OptionsType;

GameAudioManager* gInstance = nullptr;
// Guards the raw pointer beside it: Instance() hands the pointer out only while this handle
// reports the manager alive.
eng::LifeHandle gInstanceAlive;

float EffectsVolume() {
    return GlobalOptions::GetFloat(OptionsType::EffectsVolume);
}
float MusicVolume() {
    return GlobalOptions::GetFloat(OptionsType::MusicVolume);
}

// The engine's general random source; purely cosmetic choices (clip, pitch) come from it.
eng::Random* GeneralRandom() {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? &engine->random() : nullptr;
}

// The first record of a kind wins when there are duplicates. The result points into the vector, so
// it must not be kept once that vector is replaced.
template <typename Record, typename Type>
const Record* FindRecord(const std::vector<Record>& records, Type type) {
    for (const Record& record : records) {
        if (record.type == type)
            return &record;
    }
    return nullptr;
}

}  // namespace

GameAudioManager* GameAudioManager::Instance() {
    return gInstanceAlive ? gInstance : nullptr;
}

void GameAudioManager::Awake() {
    // A second manager removes itself and returns at once, before it makes channels or listens to
    // options. Its registered_ stays false, which tells OnDestroy that there is nothing to undo.
    if (GameAudioManager* other = Instance(); other && other != this) {
        gameObject().RemoveComponent(*this);
        return;
    }
    gInstance = this;
    gInstanceAlive = Handle();
    registered_ = true;

    audioSources_.reserve(kChannelCount);
    // Channels are children of the manager's object and stay inactive until Launch switches one
    // on.
    for (int i = 0; i < kChannelCount; ++i) {
        eng::SceneObject& channel = gameObject().scene().Create("audioSource", &gameObject());
        audioSources_.push_back(&channel.AddComponent<eng::AudioSource>());
        channel.SetActive(false);
    }
    GlobalOptions::GlobalOptionUpdated.Add(this, &GameAudioManager::OnOptionUpdated);
}

void GameAudioManager::OnDestroy() {
    if (!registered_)
        return;
    // Kept for the whole run; a manager that goes away must not be called afterwards.
    GlobalOptions::GlobalOptionUpdated.Remove(this, &GameAudioManager::OnOptionUpdated);
    if (gInstance == this) {
        gInstance = nullptr;
        gInstanceAlive = {};
    }
}

// Mute is applied first, so the opening track does not sound when the option is on. If the records
// are not there yet, both requests are only remembered and SetRecords plays them.
void GameAudioManager::Start() {
    ApplyMute();
    PlayMusic(MusicVolume(), GameMusicType::Track1, false);
    PlayAmbience(MusicVolume(), GameAmbianceType::Default, false);
}

void GameAudioManager::LateUpdate() {
    // A delayed play counts as playing from its call on, so a channel waiting to sound is
    // never taken back here.
    for (eng::AudioSource* channel : audioSources_) {
        if (channel->Clip() && !channel->IsPlaying() && channel->gameObject().ActiveSelf())
            channel->gameObject().SetActive(false);
    }
}

void GameAudioManager::SetRecords(std::vector<AudioMusic> music,
                                  std::vector<AudioAmbience> ambience, std::vector<AudioSFX> sfx) {
    // The current record pointers lead into the old vectors, so they have to be cleared before
    // anything is looked up again.
    musicAudioSources = std::move(music);
    ambienceAudioSources = std::move(ambience);
    sfxAudioSources = std::move(sfx);
    // The old records are gone; what was found in them is looked up again.
    currentMusic_ = nullptr;
    currentAmbience_ = nullptr;
    if (askedMusic_)
        PlayMusic(MusicVolume(), *askedMusic_, false);
    if (askedAmbience_)
        PlayAmbience(MusicVolume(), *askedAmbience_, false);
}

// Effects -----------------------------------------------------------------------------------

const AudioSFX* GameAudioManager::FindSfx(AudioClipType type) const {
    return FindRecord(sfxAudioSources, type);
}

// Returns null when all channels are busy. The callers then drop the new sound rather than cut one
// that is playing.
eng::AudioSource* GameAudioManager::FirstIdleChannel() const {
    for (eng::AudioSource* channel : audioSources_) {
        if (!channel->IsPlaying())
            return channel;
    }
    return nullptr;
}

// Counts channels playing any clip of the record, so variants of one kind share a single limit. A
// clip that also belongs to another record counts for both.
int GameAudioManager::CountSounding(const AudioSFX& record) const {
    int count = 0;
    for (const eng::AudioSource* channel : audioSources_) {
        if (channel->Clip() && record.Contains(channel->Clip()) && channel->IsPlaying() &&
            channel->gameObject().ActiveInHierarchy()) {
            ++count;
        }
    }
    return count;
}

// Lets the channel overload of StopSfx refuse sources that are not effect channels, such as the
// music channel.
bool GameAudioManager::IsPooled(const eng::AudioSource* channel) const {
    for (const eng::AudioSource* pooled : audioSources_) {
        if (pooled == channel)
            return true;
    }
    return false;
}

void GameAudioManager::Launch(eng::AudioSource& channel, float delay) {
    // A channel that started by itself on activation would sound before its delay.
    channel.playOnAwake = !(delay > 0.0f);
    channel.gameObject().SetActive(true);
    if (delay > 0.0f) {
        channel.PlayDelayed(delay);
    } else {
        channel.Play();
    }
}

// Returns the channel so that the caller can stop this very sound later. The result is null
// without an instance, a record, a clip or an idle channel, or when the kind is at its limit.
eng::AudioSource* GameAudioManager::PlaySfx(AudioClipType type, float audioLevel, float delay,
                                            bool looping) {
    (void)audioLevel;
    GameAudioManager* self = Instance();
    if (!self)
        return nullptr;
    const AudioSFX* record = self->FindSfx(type);
    if (!record) {
        BaseApplication::LogWarning("Could not find SFX clip with type: " +
                                    std::string(Enums::ToString(type)));
        return nullptr;
    }
    if (record->audioClips.empty()) {
        // A kind with no clip has nothing to draw from.
        BaseApplication::LogWarning("SFX record without clips: " +
                                    std::string(Enums::ToString(type)));
        return nullptr;
    }
    eng::AudioSource* channel = self->FirstIdleChannel();
    if (!channel)
        return nullptr;
    // With the default maxCount of 5, a sixth sound of the kind is refused while five are playing.
    if (self->CountSounding(*record) >= record->maxCount)
        return nullptr;

    eng::Random* random = GeneralRandom();
    int count = static_cast<int>(record->audioClips.size());
    // Without a running engine there is no random source: the first clip plays at the record's
    // exact pitch.
    int pick = random ? random->Range(0, count) : 0;
    float jitter = random ? random->Range(-kPitchJitter, kPitchJitter) : 0.0f;
    channel->SetClip(record->audioClips[static_cast<std::size_t>(pick)]);
    channel->SetLoop(looping);
    // A record volume of 0.5 with the effects option at 0.8 gives 0.4.
    channel->SetVolume(record->volume * EffectsVolume());
    channel->SetPitch(record->pitch + jitter);
    self->Launch(*channel, delay);
    return channel;
}

// Plays a clip directly, without a record: there is no limit on how many sound at once and no
// pitch variation, and the volume and pitch come from the caller.
eng::AudioSource* GameAudioManager::PlaySfx(const AudioClipPtr& clip, float volume, float pitch,
                                            float delay) {
    GameAudioManager* self = Instance();
    if (!self || !clip)
        return nullptr;
    eng::AudioSource* channel = self->FirstIdleChannel();
    if (!channel)
        return nullptr;
    channel->SetClip(clip);
    channel->SetLoop(false);
    channel->SetVolume(EffectsVolume() * volume);
    channel->SetPitch(pitch);
    self->Launch(*channel, delay);
    return channel;
}

void GameAudioManager::StopSfx(AudioClipType type) {
    GameAudioManager* self = Instance();
    const AudioSFX* record = self ? self->FindSfx(type) : nullptr;
    if (!record)
        return;
    for (const AudioClipPtr& clip : record->audioClips) {
        for (eng::AudioSource* channel : self->audioSources_) {
            if (channel->Clip() == clip && channel->IsPlaying()) {
                channel->Stop();
                channel->gameObject().SetActive(false);
                break;
            }
        }
    }
}

void GameAudioManager::StopSfx(const AudioClipPtr& clip) {
    GameAudioManager* self = Instance();
    if (!self || !clip)
        return;
    for (eng::AudioSource* channel : self->audioSources_) {
        if (channel->Clip() == clip) {
            channel->Stop();
            channel->gameObject().SetActive(false);
            return;
        }
    }
}

// A channel is reused once idle, so a pointer kept after its sound has ended may by now stand for
// a different sound.
void GameAudioManager::StopSfx(eng::AudioSource* channel) {
    GameAudioManager* self = Instance();
    if (!self || !channel || !self->IsPooled(channel))
        return;
    channel->Stop();
    channel->gameObject().SetActive(false);
}

// Music and ambience -------------------------------------------------------------------------

void GameAudioManager::KillFades(eng::AudioSource* channel) {
    // The tween engine may already be gone, for instance at shutdown, so it is asked for only when
    // there is one.
    if (channel && eng::TweenEngine::HasCurrent())
        eng::TweenEngine::Current().KillTarget(channel);
}

eng::Tween GameAudioManager::FadeVolume(eng::AudioSource* channel, float from, float to,
                                        eng::Ease ease) {
    // Sets the start value at once, so the channel is not heard at its old volume before the
    // tween's first step.
    channel->SetVolume(from);
    return eng::tween::Volume(*channel, to, kMusicFadeTime).SetEase(ease);
}

void GameAudioManager::PlayMusic(GameMusicType type, bool instant) {
    if (GameAudioManager* self = Instance())
        self->PlayMusic(MusicVolume(), type, instant);
}

void GameAudioManager::PlayAmbience(GameAmbianceType type, bool instant) {
    if (GameAudioManager* self = Instance())
        self->PlayAmbience(MusicVolume(), type, instant);
}

void GameAudioManager::PlayMusic(float volume, GameMusicType type, bool instant) {
    // Stored before the lookup, so a request made without records is not lost: SetRecords repeats
    // it.
    askedMusic_ = type;
    const AudioMusic* record = FindRecord(musicAudioSources, type);
    if (!record || !gameMusicAudioSource)
        return;
    // Set even when the track is already playing, because ApplyMusicVolume takes the record's
    // volume from here.
    currentMusic_ = record;
    eng::AudioSource* channel = gameMusicAudioSource;
    // Asking for the track that is already playing lets it run on instead of starting it again.
    if (channel->Clip() && channel->Clip() == record->audioClip && channel->IsPlaying())
        return;
    // The fade-in of the track being cut would otherwise keep raising the new one.
    KillFades(channel);
    channel->SetClip(record->audioClip);
    float target = record->volume * volume;
    channel->SetVolume(instant ? target : 0.0f);
    channel->gameObject().SetActive(true);
    channel->Play();
    if (!instant)
        FadeVolume(channel, 0.0f, target, eng::Ease::InExpo);
}

void GameAudioManager::PlayAmbience(float volume, GameAmbianceType type, bool instant) {
    askedAmbience_ = type;
    const AudioAmbience* record = FindRecord(ambienceAudioSources, type);
    // True for the ambience already chosen, also while its swap is still fading. It is true as
    // well when both are null: a kind without a record, asked for before any ambience was chosen,
    // ends here without a warning.
    if (record == currentAmbience_)
        return;
    if (!record) {
        BaseApplication::LogWarning("Could not find Ambience track with type: " +
                                    std::string(Enums::ToString(type)));
        return;
    }
    eng::AudioSource* channel = ambienceMusicAudioSource;
    if (!channel)
        return;
    currentAmbience_ = record;
    if (!channel->gameObject().ActiveSelf())
        channel->gameObject().SetActive(true);
    // A swap still under way would put its own clip back when its fade-out ends.
    KillFades(channel);
    float target = volume * record->volume;
    if (instant) {
        channel->SetClip(record->audioClip);
        channel->SetLoop(true);
        channel->SetVolume(target);
        channel->Play();
        return;
    }
    // One channel cannot play two clips, so the swap runs in sequence: the old ambience fades out,
    // then the new clip is set and fades in. The whole change takes twice kMusicFadeTime.
    if (channel->IsPlaying()) {
        // The callback holds its own clip pointer and target rather than the record, since
        // SetRecords may replace the records during the fade-out.
        AudioClipPtr clip = record->audioClip;
        eng::tween::Volume(*channel, 0.0f, kMusicFadeTime)
            .SetEase(eng::Ease::OutExpo)
            .OnComplete([this, channel, clip, target] {
                channel->SetClip(clip);
                channel->SetLoop(true);
                channel->Play();
                FadeVolume(channel, 0.0f, target, eng::Ease::InExpo);
            });
        return;
    }
    channel->SetClip(record->audioClip);
    channel->SetLoop(true);
    channel->SetVolume(0.0f);
    channel->Play();
    FadeVolume(channel, 0.0f, target, eng::Ease::InExpo);
}

void GameAudioManager::MuteGameMusic(bool mute) {
    if (gameMusicAudioSource)
        gameMusicAudioSource->SetMute(mute);
    if (ambienceMusicAudioSource)
        ambienceMusicAudioSource->SetMute(mute);
}

void GameAudioManager::MuteSfx(bool mute) {
    // The mute stays on the channels and PlaySfx leaves it alone, so effects started later are
    // muted too.
    for (eng::AudioSource* channel : audioSources_)
        channel->SetMute(mute);
}

void GameAudioManager::MuteAll(bool mute) {
    MuteGameMusic(mute);
    MuteSfx(mute);
}

void GameAudioManager::StopMusic(bool instant) {
    for (eng::AudioSource* channel : {gameMusicAudioSource, ambienceMusicAudioSource}) {
        if (!channel || !channel->IsPlaying())
            continue;
        if (instant) {
            channel->Stop();
            channel->gameObject().SetActive(false);
            continue;
        }
        KillFades(channel);
        // Stopping waits for the end of the fade; stopping at once would cut the sound before it
        // has faded.
        eng::tween::Volume(*channel, 0.0f, kStopFadeTime).OnComplete([channel] {
            channel->Stop();
            channel->gameObject().SetActive(false);
        });
    }
}

// The value is the channel's final volume, not scaled by the option or the record. An empty tween
// comes back when no music is playing.
eng::Tween GameAudioManager::FadeMusicVolume(float value, float time) {
    eng::AudioSource* channel = gameMusicAudioSource;
    if (!channel || !channel->IsPlaying())
        return {};
    return eng::tween::Volume(*channel, value, time);
}

void GameAudioManager::SetGameMusicPitch(float pitch) {
    eng::AudioSource* channel = gameMusicAudioSource;
    if (!channel)
        return;
    eng::tween::Pitch(*channel, pitch, kStopFadeTime);
}

// Reads the channel as it is now, so during a fade this is the passing value and not the target.
float GameAudioManager::GetMusicVolume() const {
    return gameMusicAudioSource ? gameMusicAudioSource->Volume() : 0.0f;
}

float GameAudioManager::GetAmbienceVolume() const {
    return ambienceMusicAudioSource ? ambienceMusicAudioSource->Volume() : 0.0f;
}

// Works from the clip on the channel, not from the last request: during a swap it names the old
// ambience until the fade-out ends. Default also stands for no clip or an unknown one.
GameAmbianceType GameAudioManager::GetCurrentAmbianceTrack() const {
    if (!ambienceMusicAudioSource || !ambienceMusicAudioSource->Clip())
        return GameAmbianceType::Default;
    for (const AudioAmbience& record : ambienceAudioSources) {
        if (record.audioClip == ambienceMusicAudioSource->Clip())
            return record.type;
    }
    return GameAmbianceType::Default;
}

// Options -----------------------------------------------------------------------------------

void GameAudioManager::ApplyEffectsVolume() {
    float effects = EffectsVolume();
    for (eng::AudioSource* channel : audioSources_) {
        if (!channel->Clip() || !channel->IsPlaying() ||
            !channel->gameObject().ActiveInHierarchy()) {
            continue;
        }
        // The first record holding the clip sets the volume. A clip played directly that is in no
        // record keeps the volume it started with.
        for (const AudioSFX& record : sfxAudioSources) {
            if (record.Contains(channel->Clip())) {
                channel->SetVolume(record.volume * effects);
                break;
            }
        }
    }
}

// One option governs both music and ambience. A channel without a current record counts as having
// a record volume of 1.
void GameAudioManager::ApplyMusicVolume() {
    float music = MusicVolume();
    if (ambienceMusicAudioSource)
        ambienceMusicAudioSource->SetVolume((currentAmbience_ ? currentAmbience_->volume : 1.0f) *
                                            music);
    if (gameMusicAudioSource)
        gameMusicAudioSource->SetVolume((currentMusic_ ? currentMusic_->volume : 1.0f) * music);
}

void GameAudioManager::ApplyMute() {
    MuteAll(GlobalOptions::GetBool(OptionsType::MuteAllAudio));
}

void GameAudioManager::OnOptionUpdated(OptionsType type) {
    switch (type) {
        case OptionsType::EffectsVolume:
            ApplyEffectsVolume();
            break;
        case OptionsType::MusicVolume:
            ApplyMusicVolume();
            break;
        case OptionsType::MuteAllAudio:
            ApplyMute();
            break;
        // Defaults stands for a change to several options at once, so all three audio settings are
        // read again.
        case OptionsType::Defaults:
            ApplyEffectsVolume();
            ApplyMusicVolume();
            ApplyMute();
            break;
        default:
            break;
    }
}

}  // namespace Vornhelm::Audio
