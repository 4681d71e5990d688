#pragma once

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
class DynamicBundleSave;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the remotely listed bundles: their saved entries (empty while the save holds no
// list) and when their popup was last shown (UTC).
class IReadOnlyDynamicBundlesSave {
public:
    virtual ~IReadOnlyDynamicBundlesSave() = default;

    [[nodiscard]] virtual ReadOnlyRecordList<DynamicBundles::DynamicBundleSave> DynamicBundles() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastDynamicBundlesPopupTime()
        const = 0;

protected:
    IReadOnlyDynamicBundlesSave() = default;
    IReadOnlyDynamicBundlesSave(const IReadOnlyDynamicBundlesSave&) = default;
    IReadOnlyDynamicBundlesSave& operator=(const IReadOnlyDynamicBundlesSave&) = default;
    IReadOnlyDynamicBundlesSave(IReadOnlyDynamicBundlesSave&&) = default;
    IReadOnlyDynamicBundlesSave& operator=(IReadOnlyDynamicBundlesSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
