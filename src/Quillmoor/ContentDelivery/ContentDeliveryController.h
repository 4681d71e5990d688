#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Assets/MergeMode.h"
#include "Platform/Async/IProgress.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ContentDelivery/ContentConfig.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"

namespace Tarnwick::Quillmoor::UserWise {
class IUserWiseController;
}

namespace Tarnwick::Quillmoor::ContentDelivery {

class ContentDeliveryController final : public IContentDeliveryController {
public:
    using Inject = Platform::Di::Inject<UserWise::IUserWiseController>;
    using Interfaces = Platform::Di::Interfaces<IContentDeliveryController>;

    static constexpr int kDownloadAttempts = 5;
    static constexpr int kRetryPauseMs = 1000;
    static constexpr int kProgressPollFrames = 10;

    explicit ContentDeliveryController(std::shared_ptr<UserWise::IUserWiseController> userWiseController);

    Platform::Async::Task<> Initialize(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> FetchContent(std::shared_ptr<ProgressAggregate> progress,
                                         Platform::Async::CancellationToken ct) override;
    [[nodiscard]] bool AssetAvailable(const std::string& uniqueContentId) const override;
    [[nodiscard]] Tarnwick::Common::Option<ContentDefinition> GetVariantContentDefinition(
        const std::string& uniqueContentId) const override;

    // True once the assets carrying the keys (combined by `mergeMode`) are downloaded: five attempts with a
    // 1000 ms pause after each failure. The reporter, when given, ends at 1 either way.
    static Platform::Async::Task<bool> DownloadAssets(
        std::shared_ptr<Platform::Async::IProgress<float>> reporter, std::vector<std::string> keys,
        Platform::Assets::MergeMode mergeMode);

    // None before the first fetch.
    [[nodiscard]] const Tarnwick::Common::Option<std::vector<ContentConfig>>& ContentConfigs() const {
        return contentConfigs_;
    }

private:
    std::shared_ptr<UserWise::IUserWiseController> userWiseController_;
    Tarnwick::Common::Option<std::vector<ContentConfig>> contentConfigs_;
    // Every fetched definition by id, in fetch order; only ever added to.
    std::map<std::string, std::vector<std::shared_ptr<ContentDefinition>>, std::less<>> contentLookup_;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
