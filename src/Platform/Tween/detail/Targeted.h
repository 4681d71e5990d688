#pragma once

#include <functional>
#include <utility>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"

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

// The Tweens factories as objects, so one helper can build every kind of shortcut.
inline constexpr auto kTo = [](auto&&... args) { return Tweens::To(std::forward<decltype(args)>(args)...); };
inline constexpr auto kPunch = [](auto&&... args) {
    return Tweens::Punch(std::forward<decltype(args)>(args)...);
};
inline constexpr auto kShake = [](auto&&... args) {
    return Tweens::Shake(std::forward<decltype(args)>(args)...);
};
inline constexpr auto kJump = [](auto&&... args) {
    return Tweens::Jump(std::forward<decltype(args)>(args)...);
};

// A shortcut tween on one property of a component: `make` gets the property's guarded getter and setter
// followed by `args`, and the tween is bound to the component.
template <class Make, class C, class T, class... Args>
Tween Shortcut(Make make, C& component, T (*read)(const C&), void (*write)(C&, T), Args&&... args) {
    return Bind(make(Reader(component, read), Writer(component, write), std::forward<Args>(args)...),
                component);
}

}  // namespace Platform::Tween::detail
