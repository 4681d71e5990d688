#include "Quillmoor/Advertisement/AdvertisementController.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::Advertisement {

Platform::Async::Task<> AdvertisementController::ShowRewardedAd(std::string placement,
                                                                Platform::Async::CancellationToken /*ct*/,
                                                                std::function<void()> /*onUserRewarded*/) {
    return Platform::Async::Task<>::FromException(std::make_exception_ptr(
        std::runtime_error("Rewarded ad " + placement + " must be loaded before showing!")));
}

}  // namespace Tarnwick::Quillmoor::Advertisement
