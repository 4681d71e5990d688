#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Platform::Services::GameServer {
class ISession;
}

namespace Tarnwick::Quillmoor::Analytics {

// Where every feature hands its analytics events. The event interface given as T is what routes an event
// to the providers, so raisers name the interface, not the event's own class.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    // The providers start with the game-server session; events raised before wait until then.
    virtual void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& session) = 0;

    template <class T>
    void HandleSignal(std::shared_ptr<const T> analyticsEvent) {
        HandleSignal(std::type_index(typeid(T)), std::shared_ptr<const void>(std::move(analyticsEvent)));
    }

    // The type-erased form: `eventType` is the event interface, `analyticsEvent` points to a T.
    virtual void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) = 0;
};

}  // namespace Tarnwick::Quillmoor::Analytics
