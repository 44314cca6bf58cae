/*
 * Fills the notification interface with calls that have no effect beyond a debug line, so game
 * code can run the same steps on the desktop.
 */
#include "engine/services/local_notifications.h"

#include "engine/base/log.h"

namespace eng::services {

std::shared_ptr<const PermissionRequest> DesktopNotifications::RequestPermission() {
    auto request = std::make_shared<PermissionRequest>();
    // Answered before the request is handed out, so a caller that polls it sees Denied at the
    // first look and never waits on Pending.
    request->Answer(NotificationPermission::Denied);
    return request;
}

bool DesktopNotifications::HasChannel(const std::string& id) const {
    (void)id;
    return false;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    (void)channel;
}

void DesktopNotifications::Cancel(int id) {
    (void)id;
}

void DesktopNotifications::Send(const Notification& notification) {
    log::Debug("No notifications on the desktop; \"{0}\" is not shown", notification.title);
}

}  // namespace eng::services
