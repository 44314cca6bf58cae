#include "engine/audio/audio_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/factories.h"

namespace eng::tween {

Tween Volume(AudioSource& source, float end, float duration) {
    AudioSource* s = &source;
    return To([s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, end, duration)
        .SetTarget(&source, source.Handle());
}

Tween Pitch(AudioSource& source, float end, float duration) {
    AudioSource* s = &source;
    return To([s] { return s->Pitch(); }, [s](float v) { s->SetPitch(v); }, end, duration)
        .SetTarget(&source, source.Handle());
}

}  // namespace eng::tween
