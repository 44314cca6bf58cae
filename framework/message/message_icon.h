#pragma once
// Scene data of the messaging system: which sprite the banner shows for a kind of message.

#include <memory>

#include "engine/render/sprite.h"
#include "framework/message/message_type.h"

namespace Vornhelm::Message {

struct MessageIcon {
    std::shared_ptr<eng::Sprite> icon;
    MessageType type = MessageType::Error;
};

}  // namespace Vornhelm::Message
