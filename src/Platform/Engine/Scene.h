#pragma once

#include <string>
#include <vector>

namespace Platform::Engine {

class GameObject;

// A handle to a loaded (or once loaded) scene; cheap to copy. A default handle is invalid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    [[nodiscard]] int Handle() const { return handle_; }
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLoaded() const;
    // Empty for an invalid handle.
    [[nodiscard]] std::string Name() const;
    // -1 for scenes that are not registered builds (the start-up scene, the survive-loads scene).
    [[nodiscard]] int BuildIndex() const;
    [[nodiscard]] int RootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int handle_ = 0;
};

}  // namespace Platform::Engine
