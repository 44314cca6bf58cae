/*
 * Queues messages and plays them one after another on a single banner. QueueMessage appends and
 * calls DisplayMessage, which does nothing while a sequence is active; when that sequence
 * completes, OnMessageFinished hides the banner and calls DisplayMessage again, so the queue
 * drains itself. The sequence handle thus doubles as the busy flag. The banner is reached through
 * Banner(), which drops the pointer once the object has been destroyed.
 */
#include "framework/message/messaging_system.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/message/message.h"

namespace Vornhelm::Message {

namespace {

float SaneDuration(float seconds) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // up as 0.
    if (!(seconds > 0.0f))
        return 0.0f;
    return std::min(seconds, MessagingSystem::kLongestDuration);
}

}  // namespace

void MessagingSystem::QueueMessage(MessageType messageType, std::string text, float duration,
                                   bool clear) {
    if (clear) {
        if (Message* banner = Banner())
            banner->gameObject().SetActive(false);
        messagesQueue_.clear();
        // Killed, not completed: its completion would start the next message by itself.
        if (messageSequence_.IsActive())
            messageSequence_.Kill();
        messageSequence_ = {};
    }

    std::shared_ptr<eng::Sprite> icon;
    // The first entry of a kind wins; a kind missing from the list leaves the icon null, and the
    // message is shown without one.
    auto entry =
        std::find_if(iconsList.begin(), iconsList.end(),
                     [messageType](const MessageIcon& i) { return i.type == messageType; });
    if (entry != iconsList.end())
        icon = entry->icon;

    messagesQueue_.push_back({std::move(icon), std::move(text), SaneDuration(duration)});
    DisplayMessage();
}

void MessagingSystem::DisplayMessage() {
    if (messageSequence_.IsActive())
        return;
    if (messagesQueue_.empty())
        return;
    // Taken off the queue before it is shown, so MessagesQueue holds only those still waiting.
    QueuedMessage next = std::move(messagesQueue_.front());
    messagesQueue_.pop_front();

    Message* banner = Banner();
    if (!banner) {
        // Nothing to show it on: dropped, so the queue cannot pile up unseen.
        eng::log::Error("MessagingSystem: no message banner to show \"{0}\"", next.text);
        return;
    }
    banner->gameObject().SetActive(true);
    eng::Transform& shape = banner->transform();
    // Set before the start delay runs, so the banner has its starting scale during those 0.2
    // seconds too.
    shape.SetLocalScale(startScale);
    // Only the icon and text are moved out; next.duration is still read below.
    banner->Initialize(std::move(next.icon), std::move(next.text));

    eng::Sequence sequence = eng::tween::Sequence();
    eng::ui::CanvasGroup* group = banner->canvasGroup;
    if (group) {
        sequence.Append(eng::tween::Fade(*group, 1.0f, kGrowTime).SetEase(eng::Ease::OutSine));
    } else {
        // An interval of equal length stands in for the fade, so the scale tween and the total
        // time stay the same without a canvas group.
        sequence.AppendInterval(kGrowTime);
    }
    // Join runs the widening alongside the fade just appended, and the later steps follow in turn.
    // A duration of 2 gives 0.2 + 0.25 + 0.25 + 2 + 0.2 = 2.9 seconds in all.
    sequence.Join(eng::tween::ScaleX(shape, kOvershootScale, kGrowTime).SetEase(eng::Ease::OutSine))
        .Append(eng::tween::ScaleX(shape, 1.0f, kSettleTime).SetEase(eng::Ease::OutSine))
        .AppendInterval(next.duration);
    if (group) {
        sequence.Append(eng::tween::Fade(*group, 0.0f, kFadeOutTime).SetEase(eng::Ease::InSine));
    } else {
        sequence.AppendInterval(kFadeOutTime);
    }
    // The sound goes with the banner as it starts to appear, after the start delay.
    sequence.SetDelay(kStartDelay)
        .SetTarget(this, Handle())
        .OnStart([] {
            Audio::GameAudioManager::PlaySfx(Audio::Enums::AudioClipType::Message, kSoundLevel);
        })
        .OnComplete([this] { OnMessageFinished(); });
    messageSequence_ = sequence;
}

void MessagingSystem::OnMessageFinished() {
    if (Message* banner = Banner())
        banner->gameObject().SetActive(false);
    // Cleared first, because DisplayMessage returns at once while the handle is active.
    messageSequence_ = {};
    DisplayMessage();
}

Message* MessagingSystem::Banner() {
    // A changed pointer gets a fresh life handle, the only means here of telling later whether
    // that banner still exists.
    if (message != seenBanner_) {
        seenBanner_ = message;
        bannerAlive_ = message ? message->Handle() : eng::LifeHandle{};
    }
    if (message && !bannerAlive_.Alive()) {
        // Forgotten as soon as it is seen gone, so a banner made later (perhaps at the same
        // address) is taken as new rather than as the removed one.
        message = nullptr;
        seenBanner_ = nullptr;
    }
    return message;
}

void MessagingSystem::Update() {
    // Checked every update for its side effect alone: the sooner a destroyed banner is noticed,
    // the less chance that a new one at the same address is mistaken for it.
    Banner();
}

void MessagingSystem::OnDestroy() {
    // The completion callback captures this, so the sequence must not outlive the component.
    messageSequence_.Kill();
    messageSequence_ = {};
    messagesQueue_.clear();
}

}  // namespace Vornhelm::Message
