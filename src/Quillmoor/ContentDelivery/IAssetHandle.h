#pragma once

#include <vector>

#include "Platform/Assets/AssetLoader.h"
#include "Platform/Assets/OperationHandle.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

// A loaded content asset with the load handle that keeps it; give it back with UnloadAsset.
template <class T>
class IAssetHandle {
public:
    using LoadHandle = Platform::Assets::OperationHandle<std::vector<Platform::Assets::AssetPtr<T>>>;

    virtual ~IAssetHandle() = default;
    [[nodiscard]] virtual const LoadHandle& Handle() const = 0;
    [[nodiscard]] virtual const Platform::Assets::AssetPtr<T>& Asset() const = 0;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
