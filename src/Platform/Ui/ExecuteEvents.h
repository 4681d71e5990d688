#pragma once

#include <exception>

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
        bool handled = false;
        // Handlers may add or remove components; walk a snapshot.
        std::vector<Engine::Component*> components;
        for (int i = 0; i < gameObject->ComponentCount(); ++i) {
            components.push_back(&gameObject->GetComponentAt(i));
        }
        auto handle = gameObject->Handle();
        for (auto* component : components) {
            if (!handle->alive) {
                break;
            }
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            handled = true;
            try {
                call(*handler);
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e, component);
            }
        }
        return handled;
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
