#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"

namespace Tarnwick::Quillmoor::Advertisement {

// "ads-next watch|skip|fail-show|no-fill" queues what the local ad network does at the next show (or, for
// no-fill, the next load); "dump-ads [FILE]" writes {"units", "queued", "shows", "screenOpen"}.
class AdvertisementAutomationCommands final : public Platform::Di::IInitializable,
                                              public Platform::IDisposable {
public:
    static constexpr const char* NextCommandName = "ads-next";
    static constexpr const char* DumpCommandName = "dump-ads";

    AdvertisementAutomationCommands() = default;
    ~AdvertisementAutomationCommands() override;
    AdvertisementAutomationCommands(const AdvertisementAutomationCommands&) = delete;
    AdvertisementAutomationCommands& operator=(const AdvertisementAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Subscription dumpRegistration_;
    bool nextRegistered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
