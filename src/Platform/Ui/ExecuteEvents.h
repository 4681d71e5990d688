#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventHandlers.h"

namespace Platform::Ui {

// Sends an event to the handlers of a type on an object, or on the first object up its parent chain that
// has one. Only enabled components on active objects take events; an exception from a handler is logged.
class ExecuteEvents {
public:
    template <class Handler>
    [[nodiscard]] static bool CanHandle(const Engine::GameObject& gameObject) {
        if (!gameObject.ActiveInHierarchy()) {
            return false;
        }
        for (int i = 0; i < gameObject.ComponentCount(); ++i) {
            auto& component = gameObject.GetComponentAt(i);
            if (dynamic_cast<Handler*>(&component) != nullptr && component.IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // True when at least one handler ran.
    template <class Handler, class Call>
    static bool Execute(Engine::GameObject* gameObject, Call call) {
        if (gameObject == nullptr || !gameObject->ActiveInHierarchy()) {
            return false;
        }
        // The handlers the event finds when it arrives: one that hides the object (a button opening another
        // screen) does not keep the event from the object's other handlers.
        std::vector<std::pair<Engine::Component*, Handler*>> handlers;
        for (int i = 0; i < gameObject->ComponentCount(); ++i) {
            auto& component = gameObject->GetComponentAt(i);
            if (auto* handler = dynamic_cast<Handler*>(&component);
                handler != nullptr && component.IsActiveAndEnabled()) {
                handlers.emplace_back(&component, handler);
            }
        }
        auto handle = gameObject->Handle();
        for (const auto& [component, handler] : handlers) {
            if (!handle->alive) {
                break;
            }
            try {
                call(*handler);
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e, component);
            }
        }
        return !handlers.empty();
    }

    // The object itself or the nearest parent that handles `Handler`; null when none does.
    template <class Handler>
    [[nodiscard]] static Engine::GameObject* GetEventHandler(Engine::GameObject* gameObject) {
        for (auto* t = gameObject != nullptr ? &gameObject->GetTransform() : nullptr; t != nullptr;
             t = t->Parent()) {
            if (CanHandle<Handler>(t->GetGameObject())) {
                return &t->GetGameObject();
            }
        }
        return nullptr;
    }

    // Sends to the nearest handler up the chain; returns the object that handled it, or null.
    template <class Handler, class Call>
    static Engine::GameObject* ExecuteHierarchy(Engine::GameObject* gameObject, Call call) {
        Engine::GameObject* target = GetEventHandler<Handler>(gameObject);
        if (target != nullptr) {
            Execute<Handler>(target, call);
        }
        return target;
    }
};

}  // namespace Platform::Ui
