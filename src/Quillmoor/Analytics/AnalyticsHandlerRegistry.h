#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/TypeName.h"
#include "Quillmoor/Analytics/IAnalyticsHandler.h"

namespace Tarnwick::Quillmoor::Analytics {

// The event interfaces some provider maps, each with the step that hands an event of that interface to
// the handlers bound for it. The raiser's interface is the key both live and at the start-up replay.
class AnalyticsHandlerRegistry {
public:
    using Dispatch = std::function<void(Platform::Di::Container&, const std::shared_ptr<const void>&)>;

    AnalyticsHandlerRegistry() = delete;

    template <class T>
    static void Register();
    // Null when no provider maps the interface.
    [[nodiscard]] static const Dispatch* Find(std::type_index eventType);

private:
    static void Add(std::type_index eventType, Dispatch dispatch);
};

// Hands one event to each handler in order. A null entry is logged and skipped; a handler that throws is
// logged and the next one still gets the event.
template <class T>
void DispatchToHandlers(const std::vector<std::shared_ptr<IAnalyticsHandler<T>>>& handlers,
                        const T& analyticsEvent) {
    for (const auto& handler : handlers) {
        if (!handler) {
            TWDebug::LogError("Missing analytics handler " +
                              Platform::Di::TypeName(typeid(IAnalyticsHandler<T>)) + " instance for event " +
                              Platform::Di::TypeName(typeid(T)));
            continue;
        }
        try {
            handler->HandleEvent(analyticsEvent);
        } catch (const std::exception& exception) {
            TWDebug::LogException(exception);
        } catch (...) {
            TWDebug::LogException(std::current_exception());
        }
    }
}

template <class T>
void AnalyticsHandlerRegistry::Register() {
    Add(typeid(T), [](Platform::Di::Container& container, const std::shared_ptr<const void>& analyticsEvent) {
        if (!container.HasBinding<IAnalyticsHandler<T>>()) {
            return;
        }
        DispatchToHandlers<T>(container.ResolveAll<IAnalyticsHandler<T>>(),
                              *static_cast<const T*>(analyticsEvent.get()));
    });
}

// Binds a provider, once for the container, under IAnalyticsHandler<T> for each event interface T it maps
// and under itself, and lets the dispatcher route those interfaces. Its other contracts are bound apart
// (a single instance is shared by every binding of its class).
template <class TController, class... TEvents>
void BindAnalyticsHandler(Platform::Di::Container& container) {
    static_assert((std::is_base_of_v<IAnalyticsHandler<TEvents>, TController> && ...),
                  "the provider must handle every interface it is bound for");
    container.Bind<TController, IAnalyticsHandler<TEvents>...>().template To<TController>().AsSingle();
    (AnalyticsHandlerRegistry::Register<TEvents>(), ...);
}

}  // namespace Tarnwick::Quillmoor::Analytics
