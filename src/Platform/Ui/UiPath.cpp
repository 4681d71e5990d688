/*
 * Turns a path into a list of names and walks the scene trees with it, collecting every match
 * before choosing one. Find first follows the path strictly, parent to child from a scene root,
 * and falls back to a looser search at any depth if that finds nothing. Of goes the other way and
 * climbs from an object to its root.
 */
#include "Platform/Ui/UiPath.h"

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Ui {
namespace {

// Empty parts are dropped, so "/Canvas//Label/" gives "Canvas" and "Label". The parts are views
// into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Siblings may share a name, so every matching child is followed, not just the first.
void Descend(Engine::Transform& node, const std::vector<std::string_view>& parts, std::size_t index,
             std::vector<Engine::GameObject*>& found) {
    if (index == parts.size()) {
        found.push_back(&node.GetGameObject());
        return;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        auto* child = node.GetChild(i);
        if (child->GetGameObject().Name() == parts[index]) {
            Descend(*child, parts, index + 1, found);
        }
    }
}

// Every object named parts[index] below `node` at any depth, then the rest of the chain below each.
void DescendAnyDepth(Engine::Transform& node, const std::vector<std::string_view>& parts, std::size_t index,
                     std::vector<Engine::GameObject*>& found) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        auto* child = node.GetChild(i);
        if (child->GetGameObject().Name() == parts[index]) {
            if (index + 1 == parts.size()) {
                found.push_back(&child->GetGameObject());
            } else {
                DescendAnyDepth(*child, parts, index + 1, found);
            }
        }
        // The search for the same name goes on below a match too. With nested objects of one name
        // an object can be collected twice, which does not matter because Preferred picks one.
        DescendAnyDepth(*child, parts, index, found);
    }
}

// The first active match wins, otherwise the first match; an empty list gives null.
Engine::GameObject* Preferred(const std::vector<Engine::GameObject*>& found) {
    for (auto* object : found) {
        if (object->ActiveInHierarchy()) {
            return object;
        }
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Engine::GameObject* UiPath::Find(std::string_view path) {
    const auto parts = Split(path);
    if (parts.empty()) {
        return nullptr;
    }
    std::vector<Engine::GameObject*> found;
    for (auto* object : Engine::Object::FindObjectsOfType<Engine::GameObject>(true)) {
        if (object->GetTransform().Parent() == nullptr && object->Name() == parts.front()) {
            Descend(object->GetTransform(), parts, 1, found);
        }
    }
    // A strict match ends the search even when it is inactive and a looser one would be active.
    if (!found.empty()) {
        return Preferred(found);
    }
    for (auto* object : Engine::Object::FindObjectsOfType<Engine::GameObject>(true)) {
        if (object->GetTransform().Parent() == nullptr) {
            if (object->Name() == parts.front() && parts.size() == 1) {
                found.push_back(object);
            } else if (object->Name() == parts.front()) {
                DescendAnyDepth(object->GetTransform(), parts, 1, found);
            }
            // Starting again at the first name lets the chain begin at any depth, not just at a
            // root.
            DescendAnyDepth(object->GetTransform(), parts, 0, found);
        }
    }
    return Preferred(found);
}

// Siblings with equal names yield the same path, so Find on the result may return another object.
std::string UiPath::Of(const Engine::GameObject& gameObject) {
    std::vector<const std::string*> names;
    for (const auto* t = &gameObject.GetTransform(); t != nullptr; t = t->Parent()) {
        names.push_back(&t->GetGameObject().Name());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

}  // namespace Platform::Ui
