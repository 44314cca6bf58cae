#pragma once
// Notifications the device shows at a set time while the game is closed. A phone asks the
// player for permission first and sends them on named channels; the desktop has no such
// service, so DesktopNotifications is refused permission at once and shows nothing.

#include <chrono>
#include <memory>
#include <string>

namespace eng::services {

enum class NotificationPermission { Pending, Allowed, Denied };

// A permission request whose answer arrives later; polled once per frame.
class PermissionRequest {
public:
    NotificationPermission Status() const { return status_; }
    void Answer(NotificationPermission status) { status_ = status; }

private:
    NotificationPermission status_ = NotificationPermission::Pending;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Cancelling an id with nothing scheduled does nothing.
    virtual void Cancel(int id) = 0;
    // Only on a registered channel; a notification with the same id replaces the old one.
    virtual void Send(const Notification& notification) = 0;
};

class DesktopNotifications final : public LocalNotifications {
public:
    std::shared_ptr<const PermissionRequest> RequestPermission() override;
    bool HasChannel(const std::string& id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Cancel(int id) override;
    void Send(const Notification& notification) override;
};

}  // namespace eng::services
