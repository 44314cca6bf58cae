#pragma once
// Shows brief messages in one banner, one at a time, in the order they were queued: the
// banner widens in, holds for the message's display time and fades out, then the next one
// follows. The game itself queues none; any part that needs to tell the player something can.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/tween/sequence.h"
#include "framework/message/message_icon.h"
#include "framework/message/message_type.h"

namespace Vornhelm::Message {

class Message;

class MessagingSystem : public eng::Component {
public:
    // The banner's timing, in seconds; a message is on screen for
    // kStartDelay + kGrowTime + kSettleTime + its display time + kFadeOutTime.
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kGrowTime = 0.25f;
    static constexpr float kSettleTime = 0.25f;
    static constexpr float kFadeOutTime = 0.2f;
    // How far the banner widens past its full width before it settles.
    static constexpr float kOvershootScale = 1.2f;
    static constexpr float kSoundLevel = 0.5f;
    // Display times are kept between 0 and a day: a negative, NaN or endless time would
    // leave the banner's clock meaningless.
    static constexpr float kLongestDuration = 86400.0f;

    // One waiting message.
    struct QueuedMessage {
        std::shared_ptr<eng::Sprite> icon;
        std::string text;
        float duration = 0.0f;
    };

    // Scene data.
    Message* message = nullptr;
    std::vector<MessageIcon> iconsList;
    // The banner's scale as each message begins: no width, so it widens in.
    eng::Vec3 startScale{0.0f, 1.0f, 1.0f};

    // Queues a message shown for `duration` seconds once the banner is free. With clear, the
    // banner showing now goes at once (no fade-out) and every waiting message is dropped.
    void QueueMessage(MessageType messageType, std::string text, float duration, bool clear);

    // Messages still waiting (the one on screen is no longer among them).
    const std::deque<QueuedMessage>& MessagesQueue() const { return messagesQueue_; }
    // The banner's animation while a message is on screen (its start delay included).
    const eng::Sequence& MessageSequence() const { return messageSequence_; }
    bool IsShowing() const { return messageSequence_.IsActive(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void DisplayMessage();
    void OnMessageFinished();
    // The banner, or null when there is none; a destroyed banner is cleared from `message`.
    Message* Banner();

    std::deque<QueuedMessage> messagesQueue_;
    eng::Sequence messageSequence_;
    // Liveness of the banner last seen in `message`.
    const Message* seenBanner_ = nullptr;
    eng::LifeHandle bannerAlive_;
};

}  // namespace Vornhelm::Message
