/*
 * Keeps three registries in one static state, for templates, texts and typed assets, and fills
 * them lazily: registering stores a builder or factory, and the first load runs it and caches the
 * result. Templates are built in the world's template scene, while texts fall back to files on
 * disk. Unloading drops the cached results but keeps the builders and factories, so a later load
 * makes them again.
 */
#include "Platform/Engine/Resources.h"

#include <vector>

#include <map>

#include "Platform/Async/Delay.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Detail/World.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/TemplateAudit.h"

namespace Platform::Engine {

namespace {

// The reference can become empty while the builder stays, in which case the next load builds the
// tree again.
struct TemplateEntry {
    Resources::TemplateBuilder builder;
    ObjectRef<GameObject> built;
};

struct AssetEntry {
    // A type_index has no default constructor, so a placeholder type is needed for the map to
    // create an empty entry.
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<void>()> factory;
    std::shared_ptr<void> loaded;
};

struct ResourcesState {
    std::map<std::string, TemplateEntry, std::less<>> templates;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, AssetEntry, std::less<>> assets;
};

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// "Prefabs/UI/Button" gives "Button"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The path is taken by value because the coroutine resumes a frame later, when a view of the
// caller's string could be dangling.
Platform::Async::Task<GameObject*> LoadNextFrame(std::string path) {
    co_await Platform::Async::NextFrame();
    co_return Resources::LoadTemplate(path);
}

}  // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    TemplateEntry& entry = State().templates[std::move(path)];
    // Registering a path again destroys the tree made by the old builder, so the next load cannot
    // return it.
    if (GameObject* old = entry.built.Get()) {
        Object::DestroyImmediate(old);
    }
    entry = TemplateEntry{std::move(builder), {}};
}

bool Resources::HasTemplate(std::string_view path) {
    return State().templates.contains(path);
}

std::vector<std::string> TemplateAudit::RegisteredPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : State().templates) {
        paths.push_back(path);
    }
    return paths;
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    auto& templates = State().templates;
    const auto it = templates.find(path);
    if (it == templates.end()) {
        return nullptr;
    }
    TemplateEntry& entry = it->second;
    if (GameObject* built = entry.built.Get()) {
        return built;
    }
    detail::World& world = detail::World::Get();
    GameObject* root = world.NewGameObject(LastSegment(path), nullptr, &world.TemplateScene());
    // The previous target is restored on success and on a caught failure, so a builder that loads
    // another template gets its own target back afterwards.
    detail::SceneData* previousTarget = world.BuildTarget();
    world.SetBuildTarget(&world.TemplateScene());
    try {
        if (entry.builder) {
            entry.builder(*root);
        }
    } catch (const std::exception& ex) {
        world.SetBuildTarget(previousTarget);
        Debug::LogError("Template '" + std::string(path) + "' failed to build: " + ex.what());
        Object::DestroyImmediate(root);
        return nullptr;
    }
    world.SetBuildTarget(previousTarget);
    // Recorded only after the builder succeeded: a failed build leaves the reference empty, and
    // the next load tries again.
    entry.built = root;
    return root;
}

Platform::Async::Task<GameObject*> Resources::LoadTemplateAsync(std::string path) {
    return LoadNextFrame(std::move(path));
}

void Resources::RegisterText(std::string path, std::string text) {
    State().texts[std::move(path)] = std::move(text);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // A registered text wins over a file of the same path.
    const auto& texts = State().texts;
    if (const auto it = texts.find(path); it != texts.end()) {
        return it->second;
    }
    const std::filesystem::path folder = Application::streamingAssetsPath() / "Resources";
    // The empty extension comes last, so "table.csv" is tried as "table.csv.json", "table.csv.txt"
    // and "table.csv.csv" before the file "table.csv" itself.
    for (const char* extension : {".json", ".txt", ".csv", ""}) {
        const auto file = Paths::ResolveUnder(folder, std::string(path) + extension);
        if (!file) {
            return std::nullopt;
        }
        if (Files::Exists(*file)) {
            FileReadResult read = Files::ReadAllText(*file);
            // A file that exists but cannot be read ends the search; later extensions are not
            // tried in its place.
            if (!read.ok) {
                Debug::LogError("Resource '" + std::string(path) + "' cannot be read: " + read.error);
                return std::nullopt;
            }
            return std::move(read.text);
        }
    }
    return std::nullopt;
}

void Resources::RegisterErasedAsset(std::string path, std::type_index type,
                                    std::function<std::shared_ptr<void>()> factory) {
    // Replaces the whole entry, including an object already loaded. Callers that hold the old
    // object keep it, and the next load runs the new factory.
    State().assets[std::move(path)] = AssetEntry{type, std::move(factory), nullptr};
}

std::shared_ptr<void> Resources::LoadErasedAsset(std::string_view path, std::type_index type) {
    auto& assets = State().assets;
    const auto it = assets.find(path);
    // The type must match exactly, since the caller casts the untyped pointer back without a
    // check. Asking for a base class of the registered type gives null.
    if (it == assets.end() || it->second.type != type) {
        return nullptr;
    }
    AssetEntry& entry = it->second;
    // A factory that returns null leaves nothing cached, so it runs again on the next load.
    if (!entry.loaded && entry.factory) {
        entry.loaded = entry.factory();
    }
    return entry.loaded;
}

void Resources::UnloadAll() {
    for (auto& [path, entry] : State().templates) {
        if (GameObject* built = entry.built.Get()) {
            Object::DestroyImmediate(built);
        }
        entry.built.Reset();
    }
    for (auto& [path, entry] : State().assets) {
        entry.loaded.reset();
    }
}

void Resources::Clear() {
    // Must come before the maps are cleared, because the entries hold the references through which
    // the built trees are found and destroyed.
    UnloadAll();
    ResourcesState& state = State();
    state.templates.clear();
    state.texts.clear();
    state.assets.clear();
}

}  // namespace Platform::Engine
