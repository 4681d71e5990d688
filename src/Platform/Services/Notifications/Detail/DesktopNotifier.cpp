/*
 * Sends each notification as a Notify call over the D-Bus session bus, away from the calling
 * thread. Show starts a detached coroutine that runs State::Notify on a worker and logs a returned
 * failure once. The notifier and its running jobs share the State, so a job may outlive the
 * notifier. The mutex lets one job at a time open or use the connection, and the first failure
 * turns later calls into no-ops for the life of that State.
 */
#include "Platform/Services/Notifications/Detail/DesktopNotifier.h"

#include <gio/gio.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Async/Worker.h"
#include "Platform/Engine/Debug.h"

namespace Platform::Services::Notifications::detail {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kCallTimeoutMs = 5000;
}  // namespace

// Worker side: one connection for the process's notifier, opened on first use.
struct DesktopNotifier::State {
    std::mutex mutex;
    GDBusConnection* connection = nullptr;
    bool unavailable = false;
    bool reported = false;  // main thread only

    ~State() {
        // g_bus_get_sync hands out a reference to a connection shared within the process, so this
        // gives back one reference instead of closing the connection.
        if (connection != nullptr) {
            g_object_unref(connection);
        }
    }

    // Nothing on success, else why nothing was shown.
    std::optional<std::string> Notify(const std::string& title, const std::string& body) {
        const std::lock_guard lock(mutex);
        // After the first failure, nullopt means there is nothing new to report, not that the
        // notification was shown.
        if (unavailable) {
            return std::nullopt;
        }
        if (connection == nullptr) {
            // Without an address GIO would try to launch a bus of its own.
            const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
            if (address == nullptr || *address == '\0') {
                unavailable = true;
                return std::string("no session bus");
            }
            GError* error = nullptr;
            connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
            if (connection == nullptr) {
                unavailable = true;
                std::string reason = error != nullptr ? error->message : "no session bus";
                g_clear_error(&error);
                return reason;
            }
        }
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        GError* error = nullptr;
        // g_variant_new consumes both builders and the call takes over the floating value, so
        // neither is freed here. The 0U replaces no earlier notification, and the -1 leaves the
        // expiry to the desktop.
        GVariant* reply = g_dbus_connection_call_sync(
            connection, kService, kPath, kService, "Notify",
            g_variant_new("(susssasa{sv}i)", "Quillmoor", 0U, "", title.c_str(), body.c_str(), &actions,
                          &hints, -1),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
        if (reply == nullptr) {
            std::string reason = error != nullptr ? error->message : "the service did not answer";
            g_clear_error(&error);
            // A bus without the service will not grow one during the session.
            unavailable = true;
            return reason;
        }
        g_variant_unref(reply);
        return std::nullopt;
    }
};

namespace {

Async::Task<> ShowAndReport(std::shared_ptr<DesktopNotifier::State> state, std::string title,
                            std::string body) {
    auto job = [state, title = std::move(title), body = std::move(body)] {
        return state->Notify(title, body);
    };
    const std::optional<std::string> failure = co_await Async::RunOnWorker(std::move(job));
    if (failure && !state->reported) {
        state->reported = true;
        Engine::Debug::Log("Notifications are not shown on the desktop: " + *failure);
    }
}

}  // namespace

DesktopNotifier::DesktopNotifier() : state_(std::make_shared<State>()) {}

DesktopNotifier::~DesktopNotifier() = default;

// ShowAndReport takes its strings by value, so the entry need only live until this call returns.
void DesktopNotifier::Show(const NotificationEntry& entry) {
    Async::Forget(ShowAndReport(state_, entry.Notification.Title, entry.Notification.Text));
}

}  // namespace Platform::Services::Notifications::detail
