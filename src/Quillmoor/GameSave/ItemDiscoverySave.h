#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"

namespace Tarnwick::Quillmoor::Items {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class ItemDiscoverySave : public IItemDiscoverySaveReadonly {
public:
    static const Platform::Json::ClassContract<ItemDiscoverySave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Items
