#pragma once
// The game's sounds, synthesised in code: two or three variants of every effect kind, the
// items' own tap sounds, the reward card's flip, the music tracks as seamless loops and the
// two ambiences. Everything is mono 16-bit at 44.1 kHz, peaks stay below full scale, and the
// same call always gives the same sound.

#include <vector>

#include "framework/audio/audio_enums.h"
#include "framework/audio/audio_records.h"
#include "framework/audio/sound_library.h"

namespace Vornhelm::Audio::SoundBank {

inline constexpr int kSampleRate = 44100;
// The end screen's count runs this long.
inline constexpr double kCountLoopSeconds = 1.88;
// Item sounds exist for every tier an item of the kind can reach.
inline constexpr int kVillageItemTiers = 10;
inline constexpr int kObstacleItemTiers = 5;

// The whole bank: a record for every effect kind, music track and ambience, and every item's
// and the card's own clip. About half a second of work; safe on any thread.
SoundLibrary MakeLibrary();

// The interchangeable clips of an effect kind, named "<Kind>_<n>".
std::vector<AudioClipPtr> EffectClips(Enums::AudioClipType type);
// How loud a kind's record should play, so that the kinds sit together in the mix.
float EffectVolume(Enums::AudioClipType type);
// A record for every kind, clips and volume filled, in kind order.
std::vector<AudioSFX> EffectRecords();

// Looping tracks: Track1 calm for the menus, Track2 light and cheerful for the game, Track3
// and Track4 variations of those, Special a short fanfare.
AudioClipPtr MusicClip(Enums::GameMusicType type);
// One record for every track, in kind order.
std::vector<AudioMusic> MusicRecords();
// Looping beds: Default a soft breeze over grass, OceanBirds waves with gulls and songbirds.
AudioClipPtr AmbienceClip(Enums::GameAmbianceType type);
std::vector<AudioAmbience> AmbienceRecords();

// The sound an item makes when tapped or set down: village items a wooden chime that rises
// with the tier, obstacles a stone knock that deepens with it.
AudioClipPtr VillageInteractClip(int tier);
AudioClipPtr ObstacleInteractClip(int tier);
// The reward card turning over.
AudioClipPtr CardFlipClip();

}  // namespace Vornhelm::Audio::SoundBank
