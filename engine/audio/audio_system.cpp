#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/core/engine.h"

namespace eng {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : MakeSilentAudioDevice()) {}

AudioSystem::~AudioSystem() {
    // Sources outlive the system only at shutdown; they must not touch the device after.
    for (AudioSource* s : sources_)
        s->voice_.reset();
}

AudioSystem* AudioSystem::Get() {
    Engine* e = Engine::Current();
    if (!e)
        return nullptr;
    if (auto* a = e->GetModule<AudioSystem>())
        return a;
    return &e->AddModule<AudioSystem>();
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    for (AudioSource* s : sources_)
        s->voice_.reset();
    device_ = device ? std::move(device) : MakeSilentAudioDevice();
    device_->SetMasterGain(masterVolume_);
    ++deviceGeneration_;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = Clamp01(volume);
    device_->SetMasterGain(masterVolume_);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    for (AudioSource* s : sources_) {
        if (s->voice_)
            s->voice_->SetPaused(paused);
    }
}

void AudioSystem::Add(AudioSource* s) {
    if (s && std::find(sources_.begin(), sources_.end(), s) == sources_.end()) {
        sources_.push_back(s);
    }
}

void AudioSystem::Remove(AudioSource* s) {
    std::erase(sources_, s);
}

void AudioSystem::EarlyUpdate() {
    auto sources = sources_;
    for (AudioSource* s : sources) {
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end())
            s->Tick();
    }
}

}  // namespace eng
