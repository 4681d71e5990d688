/*
 * Keeps a load handle together with the asset pointer it belongs to, so both travel as one object.
 * Both are returned by reference and are valid only as long as this object lives.
 */
#pragma once

#include <utility>

#include "Quillmoor/ContentDelivery/IAssetHandle.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

template <class T>
class AssetHandle final : public IAssetHandle<T> {
public:
    using typename IAssetHandle<T>::LoadHandle;

    AssetHandle(LoadHandle handle, Platform::Assets::AssetPtr<T> asset)
        : handle_(std::move(handle)), asset_(std::move(asset)) {}

    [[nodiscard]] const LoadHandle& Handle() const override { return handle_; }
    [[nodiscard]] const Platform::Assets::AssetPtr<T>& Asset() const override { return asset_; }

private:
    LoadHandle handle_;
    Platform::Assets::AssetPtr<T> asset_;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
