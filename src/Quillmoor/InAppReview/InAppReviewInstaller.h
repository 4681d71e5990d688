#pragma once

#include <memory>

#include "Platform/Di/Installer.h"

namespace Platform::Di {
struct InjectContext;
}

namespace Tarnwick::Quillmoor::InAppReview {

class IInAppReviewConfig;

// The store-review request: its controllers, the store platform, the settings, the signals that trigger
// it, its cheats and its automation commands.
class InAppReviewInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

    // The first row of "InAppReviewConfig"; the defaults when the table is absent (with the factory's
    // warning) or has no row.
    [[nodiscard]] static std::shared_ptr<IInAppReviewConfig> LoadInAppReviewFlowSettings(
        const Platform::Di::InjectContext& context);
};

}  // namespace Tarnwick::Quillmoor::InAppReview
