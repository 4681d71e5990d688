/*
 * Downloads the content that the live-operations configurations ask for and answers which of it is
 * ready. FetchContent collects the configurations, then downloads their definitions one after
 * another through DownloadAssets, which retries and reports progress. The definitions are shared
 * pointers, so marking one available shows both in the stored configurations and in the lookup by
 * id. AssetAvailable reads the lookup and GetVariantContentDefinition the configurations, so both
 * find nothing until a fetch has filled them.
 */
#include "Quillmoor/ContentDelivery/ContentDeliveryController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Assets/DownloadStatus.h"
#include "Platform/Async/Delay.h"
#include "Quillmoor/ContentDelivery/ContentDefinition.h"
#include "Quillmoor/SplashScreen/ProgressAggregate.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

namespace {

using Platform::Assets::AssetLoader;
using Platform::Assets::OperationStatus;

std::string Join(const std::vector<std::string>& values, const char* separator) {
    std::string joined;
    for (const auto& value : values) {
        if (!joined.empty()) {
            joined += separator;
        }
        joined += value;
    }
    return joined;
}

void ReportTo(const std::shared_ptr<Platform::Async::IProgress<float>>& reporter, float value) {
    if (reporter) {
        reporter->Report(value);
    }
}

}  // namespace

ContentDeliveryController::ContentDeliveryController(
    std::shared_ptr<UserWise::IUserWiseController> userWiseController)
    : userWiseController_(std::move(userWiseController)) {
    if (!userWiseController_) {
        throw std::invalid_argument("ContentDeliveryController: no live-operations controller");
    }
}

Platform::Async::Task<> ContentDeliveryController::Initialize(Platform::Async::CancellationToken ct) {
    co_await AssetLoader::InitializeAsync();
    // Checked after the wait, so a cancellation does not interrupt the asset system's own
    // initialisation but still ends this task with an exception.
    ct.ThrowIfCancellationRequested();
}

Platform::Async::Task<> ContentDeliveryController::FetchContent(std::shared_ptr<ProgressAggregate> progress,
                                                                Platform::Async::CancellationToken ct) {
    if (!progress) {
        throw std::invalid_argument("FetchContent: no progress");
    }
    std::vector<ContentConfig> configs;
    for (const auto& remote : userWiseController_->GetRemoteConfigs()) {
        remote.ContentConfig().MatchSome(
            [&configs](const ContentConfig& config) { configs.push_back(config); });
    }
    // Stored before the first download, so variants can be looked up while downloads are still
    // running; their definitions then read as not yet available.
    contentConfigs_ = configs;

    // Every reporter exists before the first download, so the bar's share never jumps back.
    std::vector<
        std::pair<std::shared_ptr<ContentDefinition>, std::shared_ptr<Platform::Async::IProgress<float>>>>
        downloads;
    for (const auto& config : configs) {
        for (const auto& definition : config.Content()) {
            downloads.emplace_back(definition, progress->CreateProgressReporter());
        }
    }
    for (const auto& download : downloads) {
        const auto& definition = download.first;
        // Intersection limits the download to assets that carry both the content's key and the
        // variant's label; a union would fetch the other variants too.
        std::vector<std::string> keys{definition->UniqueContentId(), definition->Variant()};
        const bool downloaded = co_await DownloadAssets(download.second, std::move(keys),
                                                        Platform::Assets::MergeMode::Intersection);
        if (downloaded) {
            definition->SetAvailable(true);
        }
        // Failed downloads are entered too, but stay unavailable.
        contentLookup_[definition->UniqueContentId()].push_back(definition);
        // DownloadAssets gets no token, so a cancellation takes effect only here, after the
        // current item has finished its retries and its result is recorded.
        ct.ThrowIfCancellationRequested();
    }
    // With nothing to download, one finished reporter is still created so that this step counts as
    // complete.
    if (downloads.empty()) {
        progress->CreateProgressReporter()->Report(1);
    }
}

Platform::Async::Task<bool> ContentDeliveryController::DownloadAssets(
    std::shared_ptr<Platform::Async::IProgress<float>> reporter, std::vector<std::string> keys,
    Platform::Assets::MergeMode mergeMode) {
    // The count is lowered at the bottom, after a failure and its pause: a value of 3 would mean
    // three tries, each failed one followed by a pause, the last included.
    for (int attempts = kDownloadAttempts;;) {
        bool succeeded = false;
        try {
            const auto handle = AssetLoader::DownloadDependenciesAsync(keys, mergeMode, false);
            while (!handle.IsDone()) {
                const auto status = handle.GetDownloadStatus();
                // 25 of 100 bytes report 0.25; a total of zero, as when the size is not known yet,
                // reports 0 instead of dividing by it.
                ReportTo(reporter, status.totalBytes > 0
                                       ? static_cast<float>(static_cast<double>(status.downloadedBytes) /
                                                            static_cast<double>(status.totalBytes))
                                       : 0.0F);
                co_await Platform::Async::DelayFrame(kProgressPollFrames);
            }
            // The status has to be read before the handle is released.
            succeeded = handle.Status() == OperationStatus::Succeeded;
            AssetLoader::Release(handle);
        } catch (const std::exception& exception) {
            TWDebug::LogException(exception);
        }
        if (succeeded) {
            ReportTo(reporter, 1);
            co_return true;
        }
        // Waiting happens outside the catch block because C++ does not allow co_await in a
        // handler; the flag carries the failure out to here.
        co_await Platform::Async::Delay(kRetryPauseMs);
        if (--attempts <= 0) {
            // A download given up on also reports 1, so the overall progress can still reach its
            // end.
            ReportTo(reporter, 1);
            co_return false;
        }
    }
}

bool ContentDeliveryController::AssetAvailable(const std::string& uniqueContentId) const {
    const auto found = contentLookup_.find(uniqueContentId);
    // Exactly one entry is required: an id listed by two definitions is not available here, even
    // if both were downloaded.
    return found != contentLookup_.end() && found->second.size() == 1 && found->second.front()->Available();
}

Tarnwick::Common::Option<ContentDefinition> ContentDeliveryController::GetVariantContentDefinition(
    const std::string& uniqueContentId) const {
    std::vector<std::shared_ptr<ContentDefinition>> matching;
    std::vector<std::string> variants;
    for (const auto& configs : contentConfigs_) {
        for (const auto& config : configs) {
            for (const auto& definition : config.Content()) {
                if (definition->UniqueContentId() != uniqueContentId) {
                    continue;
                }
                matching.push_back(definition);
                // Each variant is kept once, so the same variant configured twice is no conflict;
                // "A" and "B" for one id are.
                if (std::find(variants.begin(), variants.end(), definition->Variant()) == variants.end()) {
                    variants.push_back(definition->Variant());
                }
            }
        }
    }
    if (variants.size() > 1) {
        TWDebug::LogError("Multiple variants configured for uniqueContentId " + uniqueContentId + ": " +
                          Join(variants, ", "));
        return {};
    }
    if (matching.empty()) {
        return {};
    }
    // Returns a copy of the first match, so its availability is that of the moment of the call and
    // does not follow later downloads.
    return *matching.front();
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery
