#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/DynamicBundles/IReadOnlyDynamicBundleSave.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The saved state of one remotely listed bundle. Until the offers feature declares the rest of its
// members, they are kept as they were read and written back unchanged.
class DynamicBundleSave : public IReadOnlyDynamicBundleSave {
public:
    [[nodiscard]] bool IsBought() const override { return isBought_; }
    void SetIsBought(bool value) { isBought_ = value; }

    static const Platform::Json::ClassContract<DynamicBundleSave>& JsonContract();

private:
    bool isBought_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
