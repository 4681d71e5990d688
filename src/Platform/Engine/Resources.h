#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "Platform/Async/Task.h"

namespace Platform::Engine {

class GameObject;

// The build's resources, addressed by path without extension ("Migration/...", "ItemDataTypes",
// "Prefabs/UI/..."):
//   templates  registered builders that make a game object tree once; Instantiate copies it. Templates
//              are not scene objects: they never wake and are not found by FindObjectsOfType.
//   texts      registered texts, else the file content/Resources/<path> with the extension .json, .txt,
//              .csv or none (first found).
//   assets     typed objects (catalogues, settings) made by a registered factory on first load, then
//              shared.
// Paths that would leave content/Resources are refused. Main thread only.
class Resources {
public:
    Resources() = delete;

    using TemplateBuilder = std::function<void(GameObject& root)>;

    // The root is named after the last path segment; the builder adds components and children to it.
    static void RegisterTemplate(std::string path, TemplateBuilder builder);
    [[nodiscard]] static bool HasTemplate(std::string_view path);
    // The template, built on first use; null when nothing is registered under the path.
    [[nodiscard]] static GameObject* LoadTemplate(std::string_view path);
    // The same, completing at the next frame like a real asset load would.
    [[nodiscard]] static Platform::Async::Task<GameObject*> LoadTemplateAsync(std::string path);

    static void RegisterText(std::string path, std::string text);
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);

    template <class T>
    static void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> factory) {
        RegisterErasedAsset(std::move(path), typeid(T),
                            [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); });
    }
    // Null when nothing of type T is registered under the path (or its factory gave null).
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErasedAsset(path, typeid(T)));
    }

    // Destroys built templates and forgets loaded assets (registrations stay).
    static void UnloadAll();
    // Forgets every registration, too.
    static void Clear();

private:
    static void RegisterErasedAsset(std::string path, std::type_index type,
                                    std::function<std::shared_ptr<void>()> factory);
    [[nodiscard]] static std::shared_ptr<void> LoadErasedAsset(std::string_view path, std::type_index type);
};

}  // namespace Platform::Engine
