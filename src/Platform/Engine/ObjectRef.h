#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "Platform/Engine/Object.h"

namespace Platform::Engine {

namespace detail {
// Instantiate collects the references copied with a template tree so they can be pointed at the copies.
class CloneFixups {
public:
    using Fix = void (*)(void* reference, Object* (*map)(const Object*, void*), void* mapState);
    static bool Active();
    static void Register(void* reference, Fix fix);
    static void Unregister(void* reference);
};
}  // namespace detail

// A weak handle to an engine object: reads as null once the object is destroyed, however it was
// destroyed. Copyable and cheap; main-thread only, like the objects. Copies made while Instantiate
// copies a template tree follow the copy: a reference to an object inside the template becomes a
// reference to that object's copy.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}             // NOLINT(google-explicit-constructor)
    ObjectRef(T* object) { Bind(object); }   // NOLINT(google-explicit-constructor)
    ObjectRef(T& object) { Bind(&object); }  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(
        const ObjectRef<U>& other) {  // NOLINT(google-explicit-constructor)
        Bind(other.Get());
    }

    ObjectRef(const ObjectRef& other) : object_(other.object_), handle_(other.handle_) { Track(); }
    ObjectRef(ObjectRef&& other) noexcept : object_(other.object_), handle_(std::move(other.handle_)) {
        other.object_ = nullptr;
        Track();
    }
    ObjectRef& operator=(const ObjectRef& other) {
        object_ = other.object_;
        handle_ = other.handle_;
        return *this;
    }
    ObjectRef& operator=(ObjectRef&& other) noexcept {
        object_ = other.object_;
        handle_ = std::move(other.handle_);
        other.object_ = nullptr;
        return *this;
    }
    ~ObjectRef() {
        if (detail::CloneFixups::Active()) {
            detail::CloneFixups::Unregister(this);
        }
    }

    // The object, or null when it was never set or is destroyed.
    [[nodiscard]] T* Get() const { return handle_ && handle_->alive ? object_ : nullptr; }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        object_ = nullptr;
        handle_.reset();
    }

    // Same target object (two references to one destroyed object stay equal).
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.handle_ == b.handle_; }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Bind(T* object) {
        object_ = object;
        if (object != nullptr) {
            handle_ = static_cast<const Object*>(object)->Handle();
        } else {
            handle_.reset();
        }
    }
    void Track() {
        if (object_ != nullptr && detail::CloneFixups::Active()) {
            detail::CloneFixups::Register(this, &Remap);
        }
    }
    static void Remap(void* reference, Object* (*map)(const Object*, void*), void* mapState) {
        auto* self = static_cast<ObjectRef*>(reference);
        if (self->object_ == nullptr) {
            return;
        }
        if (Object* copy = map(static_cast<const Object*>(self->object_), mapState)) {
            self->Bind(dynamic_cast<T*>(copy));
        }
    }

    T* object_ = nullptr;
    std::shared_ptr<detail::ObjectHandle> handle_;
};

}  // namespace Platform::Engine
