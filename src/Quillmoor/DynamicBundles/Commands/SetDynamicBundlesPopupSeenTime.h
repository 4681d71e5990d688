/*
 * Carries a time chosen by the caller into the dynamic-bundles sub-save; Execute overwrites the
 * stored popup time and leaves the bundle entries as they are.
 */
#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/DynamicBundles/Commands/DynamicBundlesCommandBase.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// Remembers when the bundles popup was last shown.
class SetDynamicBundlesPopupSeenTime final : public DynamicBundlesCommandBase {
public:
    explicit SetDynamicBundlesPopupSeenTime(Platform::DateTime time) : time_(time) {}

protected:
    void Execute(GameSave::DynamicBundlesSave& save) override;

private:
    Platform::DateTime time_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
