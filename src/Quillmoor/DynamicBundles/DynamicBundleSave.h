#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/DynamicBundles/IReadOnlyDynamicBundleSave.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The saved state of one remotely listed bundle. Until the offers feature declares its members, all of
// them are kept as they were read and written back unchanged.
class DynamicBundleSave : public IReadOnlyDynamicBundleSave {
public:
    static const Platform::Json::ClassContract<DynamicBundleSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
