/*
 * Answers whether a tap at the centre of an object's rectangle would arrive at that object's own
 * handler. Find runs its checks in order and returns the reason of the first that fails. The last
 * one raycasts at the computed centre, so it needs both the point and the handler from the earlier
 * steps.
 */
#include "Platform/Ui/TapTarget.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/ExecuteEvents.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiPath.h"

namespace Platform::Ui {
namespace {

// The object a tap on `gameObject` would press: the nearest one up the chain that takes presses.
Engine::GameObject* Handler(Engine::GameObject* gameObject) {
    // A null object gives a null handler, so a raycast that hit nothing can be passed straight in.
    for (auto* t = gameObject != nullptr ? &gameObject->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        auto& object = t->GetGameObject();
        if (ExecuteEvents::CanHandle<IPointerClickHandler>(object) ||
            ExecuteEvents::CanHandle<IPointerDownHandler>(object) ||
            ExecuteEvents::CanHandle<IDragHandler>(object)) {
            return &object;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Engine::Vector2> TapTarget::ScreenCenter(const Engine::GameObject& gameObject) {
    const auto* rect = dynamic_cast<const RectTransform*>(&gameObject.GetTransform());
    if (rect == nullptr) {
        return std::nullopt;
    }
    Canvas* canvas = Canvas::Of(gameObject);
    const Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
    const auto center = rect->GetRect().Center();
    return RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(Engine::Vector3(center)));
}

TapTarget::Result TapTarget::Find(const Engine::GameObject& gameObject) {
    const std::string path = UiPath::Of(gameObject);
    if (!gameObject.ActiveInHierarchy()) {
        return {std::nullopt, path + " is not active"};
    }
    const auto center = ScreenCenter(gameObject);
    if (!center) {
        return {std::nullopt, path + " is not a UI object"};
    }
    // The cast only serves the handler lookup, which hands back a mutable object.
    auto* self = const_cast<Engine::GameObject*>(&gameObject);
    Engine::GameObject* own = Handler(self);
    if (own == nullptr) {
        return {std::nullopt, path + " takes no taps"};
    }
    // Asked of the handler, not the object, so a label inside a disabled button is refused too.
    if (auto* selectable = own->GetComponent<Selectable>();
        selectable != nullptr && !selectable->IsInteractable()) {
        return {std::nullopt, path + " is not interactable"};
    }
    const auto hit = EventSystem::Raycast(*center);
    // Handlers are compared, not objects: a button's label may lie on top of it, yet both lead up
    // to the button. As own is not null here, a miss cannot match.
    if (Handler(hit.GameObject()) != own) {
        return {std::nullopt,
                path + " is covered at its centre by " +
                    (hit.GameObject() != nullptr ? UiPath::Of(*hit.GameObject()) : std::string("nothing"))};
    }
    return {center, {}};
}

}  // namespace Platform::Ui
