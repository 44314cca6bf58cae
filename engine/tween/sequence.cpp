/*
 * Forwards each building call to the SequenceNode behind the handle, with times turned into
 * microseconds. A call on a handle that is empty, expired or not a sequence changes nothing and
 * still returns the handle, so chains go on.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/detail/sequence_node.h"

namespace eng {
namespace {

using tweening::SequenceNode;

// The static cast checks nothing itself, so IsSequence has to be asked first.
std::shared_ptr<SequenceNode> AsSequence(const std::shared_ptr<tweening::Node>& node) {
    if (!node || !node->IsSequence()) {
        return nullptr;
    }
    return std::static_pointer_cast<SequenceNode>(node);
}

double ToMicros(float seconds) {
    return static_cast<double>(tweening::ToMicros(seconds));
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto self = AsSequence(Lock())) {
        // LockOf is needed because a derived class may not call the protected Lock on a plain
        // Tween. An empty or expired tween reaches Add as a null pointer.
        self->Add(SequenceNode::Place::After, 0.0, Tween::LockOf(tween));
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto self = AsSequence(Lock())) {
        self->Add(SequenceNode::Place::With, 0.0, Tween::LockOf(tween));
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto self = AsSequence(Lock())) {
        self->Add(SequenceNode::Place::At, ToMicros(atSeconds), Tween::LockOf(tween));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto self = AsSequence(Lock())) {
        self->AddInterval(ToMicros(seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
    if (auto self = AsSequence(Lock())) {
        self->AddCallback(SequenceNode::Place::After, 0.0, tweening::MakeCallback(std::move(fn)));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
    if (auto self = AsSequence(Lock())) {
        self->AddCallback(SequenceNode::Place::At, ToMicros(atSeconds),
                          tweening::MakeCallback(std::move(fn)));
    }
    return *this;
}

}  // namespace eng
