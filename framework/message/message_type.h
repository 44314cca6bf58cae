#pragma once
// The kinds of banner message; each kind picks its icon from the messaging system's list.

#include <cstdint>

namespace Vornhelm::Message {

enum class MessageType : std::int32_t {
    Error = 0,
    Success = 1,
    Notification = 2,
    Achievement = 3,
};

}  // namespace Vornhelm::Message
