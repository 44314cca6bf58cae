#pragma once
// The message banner: brief messages shown one at a time in the order queued. The game
// queues none yet, so for now the banner only takes its place in the scene.

#include "engine/core/component.h"

namespace Vornhelm::Message {

class MessagingSystem : public eng::Component {};

}  // namespace Vornhelm::Message
