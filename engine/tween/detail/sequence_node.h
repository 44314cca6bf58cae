#pragma once
// A sequence as the engine runs it: elements placed on its own clock (after the previous,
// with the previous, or at a given time), intervals and callbacks. An ease on the sequence
// remaps that clock; nested elements then run on the remapped time with their own eases.

#include <memory>
#include <vector>

#include "engine/tween/detail/node.h"

namespace eng::tweening {

class SequenceNode final : public Node {
public:
    explicit SequenceNode(TweenEngine& engine);
    ~SequenceNode() override;

    // Placement as the caller asked; the actual times are worked out at the first update,
    // so nested sequences may still grow after being added.
    enum class Place { After, With, At };

    // False (with a warning) when the node cannot be added: already started, nested
    // elsewhere, running on its own, dead, or this sequence itself or one holding it.
    bool Add(Place place, double atMicros, std::shared_ptr<Node> node);
    bool AddCallback(Place place, double atMicros, CallbackPtr callback);
    bool AddInterval(double micros);

    double LoopLength() override;
    void Lock() override;
    void ResetPass() override;
    void ForEachNested(const std::function<void(Node&)>& visit) override;

protected:
    void Render(double local) override;
    void RenderEnd() override;

private:
    enum class Pass { Idle, Running, Done };
    struct Slot {
        Place place = Place::After;
        double at = 0.0;        // time asked for with Place::At
        double interval = 0.0;  // length of an empty stretch
        std::shared_ptr<Node> node;
        CallbackPtr callback;
        double start = 0.0;
        double length = 0.0;
        Pass pass = Pass::Idle;
        bool dropped = false;  // killed through its handle or its target died
    };

    bool CanAdd(const char* what) const;
    double Layout();
    // Brings every element up to sequence time s; atEnd completes what is left of the loop.
    void Run(double s, bool atEnd);

    std::vector<Slot> slots_;  // in the order they were added
    std::vector<int> order_;   // slot indices by start time
    double length_ = 0.0;
};

}  // namespace eng::tweening
