/*
 * Reports start-up as a one-entry map, the local network's adapter marked ready, by way of the
 * main thread executor; an empty callback is accepted and skipped.
 */
#include "Platform/Services/Ads/MobileAds.h"

#include <utility>

#include "Platform/Services/Ads/LocalAdNetwork.h"
#include "Platform/Services/Ads/MainThreadExecutor.h"

namespace Platform::Services::Ads {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    MainThreadExecutor::Execute([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete(
                InitializationStatus{{LocalAdNetwork::Shared()->AdapterClassName(), AdapterState::Ready}});
        }
    });
}

}  // namespace Platform::Services::Ads
