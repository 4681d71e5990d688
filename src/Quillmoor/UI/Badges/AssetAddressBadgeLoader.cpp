/*
 * Instantiates a badge picture from its asset address, blocking until it is ready, and ties the
 * operation handle to the life of the resulting object. On success a small component added to the
 * instance releases the handle when the object is destroyed; on a null result the loader releases
 * it itself. Exceptions are logged and turned into none.
 */
#include "Quillmoor/UI/Badges/AssetAddressBadgeLoader.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Assets/OperationHandle.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Tarnwick::Quillmoor::UI::Badges {

namespace {

using InstanceHandle = Platform::Assets::OperationHandle<Platform::Engine::GameObject*>;

// Gives the instance back when its object goes, whether or not it ever woke. Copies hold nothing: they
// were not instantiated from the address.
class ReleaseInstanceOnDestroy final : public Platform::Engine::Component {
public:
    // The lambda holds its own copy of the handle, so it can still release it after the loader is
    // gone.
    void Track(const InstanceHandle& operation) {
        *registration_ = GetCancellationTokenOnDestroy().Register([operation] {
            // The handle may have been released elsewhere by then, and it must not be released
            // twice.
            if (!operation.IsReleased()) {
                Platform::Assets::AssetLoader::Release(operation);
            }
        });
    }

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> registration_;
};

}  // namespace

AssetAddressBadgeLoader::AssetAddressBadgeLoader(std::string key) : key(std::move(key)) {}

Tarnwick::Common::Option<Platform::Engine::GameObject*> AssetAddressBadgeLoader::InstantiateBadgeTemplate(
    Platform::Engine::Transform& parent) {
    try {
        const InstanceHandle operation = Platform::Assets::AssetLoader::InstantiateAsync(key, &parent, false);
        Platform::Engine::GameObject* instance = operation.WaitForCompletion();
        // Without an object there is nothing to carry the releasing component, so the handle is
        // given back here.
        if (instance == nullptr) {
            Platform::Assets::AssetLoader::Release(operation);
            return {};
        }
        // From here on the instance's destruction releases the handle; the caller only has to
        // destroy the object.
        instance->AddComponent<ReleaseInstanceOnDestroy>().Track(operation);
        return instance;
    } catch (const std::exception& error) {
        // Catches what derives from std::exception; anything else thrown passes on to the caller.
        TWDebug::LogException(error);
        return {};
    }
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
