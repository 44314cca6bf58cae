#pragma once
// Lays out the message banner under an interface object, as the scene would have it: a
// rounded strip near the top of the screen with the icon slot and the text in a row. It
// starts hidden and lets pointers through, so a message never blocks play.

namespace eng {
class SceneObject;
}

namespace Vornhelm::Message {

class Message;

Message& BuildMessageBanner(eng::SceneObject& parent);

}  // namespace Vornhelm::Message
