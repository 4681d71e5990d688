/*
 * Keeps three plain flags in memory, written by the debug view and read by the cheat controller.
 * They do not affect each other here: the last two keep their values while the override is off and
 * count again once it is on.
 */
#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/Cheats/IAdvertisementDebugControl.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The three flags, all off at first and kept for the context's life only.
class AdvertisementDebugControl final : public IAdvertisementDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IAdvertisementDebugControl>;

    [[nodiscard]] std::string Name() const override { return "Advertisements"; }
    [[nodiscard]] bool IsOverrideActive() const override { return isOverrideActive_; }
    void SetIsOverrideActive(bool value) override { isOverrideActive_ = value; }
    [[nodiscard]] bool IsRewardedAdLoaded() const override { return isRewardedAdLoaded_; }
    void SetIsRewardedAdLoaded(bool value) override { isRewardedAdLoaded_ = value; }
    [[nodiscard]] bool IsSuccess() const override { return isSuccess_; }
    void SetIsSuccess(bool value) override { isSuccess_ = value; }

private:
    // While false, the two flags below have no effect on ads.
    bool isOverrideActive_ = false;
    bool isRewardedAdLoaded_ = false;
    // With the override on and this still false, a show completes without calling the reward
    // callback.
    bool isSuccess_ = false;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
