#pragma once

#include <functional>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Tween.h"

namespace Platform::Tween::detail {

// A getter and setter on a component that read a default and write nothing once it is destroyed (the
// tween is linked to its object and dies at its next step anyway).
template <class C, class T>
std::function<T()> Reader(C& component, T (*read)(const C&)) {
    return [ref = Engine::ObjectRef<C>(component), read]() -> T {
        const C* target = ref.Get();
        return target != nullptr ? read(*target) : T{};
    };
}

template <class C, class T>
std::function<void(T)> Writer(C& component, void (*write)(C&, T)) {
    return [ref = Engine::ObjectRef<C>(component), write](T value) {
        if (C* target = ref.Get()) {
            write(*target, value);
        }
    };
}

// Targets the component and links the tween to its game object.
inline Tween Bind(Tween tween, const Engine::Component& component) {
    tween.SetTarget(&component).SetLink(component.GetGameObject());
    return tween;
}

}  // namespace Platform::Tween::detail
