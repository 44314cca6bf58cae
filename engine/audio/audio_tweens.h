#pragma once
// Tweens of an audio source's volume and pitch (music fades, pitch slides). Each is keyed
// on the source (KillTarget(&source) stops it) and dies quietly with it.

#include "engine/tween/tween.h"

namespace eng {
class AudioSource;
}

namespace eng::tween {

Tween Volume(AudioSource& source, float end, float duration);
Tween Pitch(AudioSource& source, float end, float duration);

}  // namespace eng::tween
