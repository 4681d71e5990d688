/*
 * Gives engine objects their id and lifetime handle, and passes destruction, cloning and scene
 * visits on to World. Each constructor makes a handle that weak references share. The destructor
 * marks it dead, so a reference can outlive its object and still read as null.
 */
#include "Platform/Engine/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Detail/World.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

namespace {
// The increment comes first, so the first id is 1. The atomic counter keeps ids distinct even if
// threads construct objects at once.
int NextInstanceId() {
    static std::atomic<int> next{0};
    return ++next;
}
}  // namespace

std::string detail::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. When it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

Object::Object(std::string name)
    : instanceId_(NextInstanceId()),
      name_(std::move(name)),
      handle_(std::make_shared<detail::ObjectHandle>()) {
    handle_->object = this;
}

// The copy needs a handle of its own: with a shared one, destroying either object would turn
// references to both null.
Object::Object(const Object& other)
    : instanceId_(NextInstanceId()),
      name_(other.name_),
      hideFlags_(other.hideFlags_),
      handle_(std::make_shared<detail::ObjectHandle>()) {
    handle_->object = this;
}

Object::~Object() {
    // ObjectRef tests only this flag before using its stored pointer, so clearing it is what makes
    // references read as null.
    handle_->alive = false;
    handle_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (object != nullptr) {
        detail::World::Get().QueueDestroy(*object);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr) {
        detail::World::CallbackScope scope;
        detail::World::Get().DestroyNow(*object);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    // A component fails the first cast and is replaced by its owner here. Null, or an object that
    // is neither, leaves gameObject null and is ignored.
    if (auto* component = dynamic_cast<Component*>(object)) {
        gameObject = &component->GetGameObject();
    }
    if (gameObject == nullptr) {
        return;
    }
    if (gameObject->GetTransform().Parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root game objects; '" + gameObject->Name() +
                              "' is left in its scene",
                          gameObject);
        return;
    }
    detail::World& world = detail::World::Get();
    world.MoveToScene(*gameObject, world.PersistentScene());
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return detail::World::Get().Instantiate(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

// Clones the component's whole game object; the matching component comes back through
// copyOfOriginal, which the Instantiate template casts to T.
GameObject* Object::InstantiateOwnerOf(const Component& original, Transform* parent, bool worldSpace,
                                       Component** copyOfOriginal) {
    return detail::World::Get().Instantiate(original.GetGameObject(), parent, worldSpace, &original,
                                            copyOfOriginal);
}

void Object::VisitSceneObjects(bool includeInactive, bool gameObjects, Visitor visitor, void* state) {
    detail::World::Get().Visit(includeInactive, gameObjects, visitor, state);
}

}  // namespace Platform::Engine
