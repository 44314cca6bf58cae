#pragma once
// A component that writes every hook it hears into a shared journal as "name.Hook", so tests
// can compare whole sequences.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public eng::Component {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Optional extra work per hook, run after the hook is written down.
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable,
        onDestroy;

    // Fixed steps are only written down when asked: they come and go with the frame timing.
    bool noteFixedSteps = false;

    const std::string& name() const { return name_; }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void FixedUpdate() override {
        if (noteFixedSteps)
            journal_.push_back(name_ + ".FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        journal_.push_back(name_ + (paused ? ".Pause" : ".Resume"));
    }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& extra) {
        journal_.push_back(name_ + "." + hook);
        // A copy, so that the extra work may replace or clear itself while it runs.
        if (auto fn = extra)
            fn(*this);
    }

    Journal& journal_;
    std::string name_;
};

}  // namespace test
