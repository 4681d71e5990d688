#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TimeTaskAggregate;
class TimeTaskController;

// The shipments' automation commands:
// "load-shipments [AVOID]" gives every open track its shipment, as opening the shipments screen does, and
// logs the entries; "start-delivery ID" starts a shipment's delivery (the items stay on the board: taking
// them is the card's part); "skip-shipment ID" skips its wait (no gems are taken: that is the card's part);
// "dump-shipments [FILE]": {"shipments": [{"TaskId", "Track", "Rewards", "StartedDelivery",
// "EndedDelivery", "secondsLeft"}] in save order, "unlockLevels"}. A refusal is a warning and the script
// goes on.
class ShipmentScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<TimeTaskController>, Platform::Di::Lazy<TimeTaskAggregate>>;

    static constexpr const char* LoadCommandName = "load-shipments";
    static constexpr const char* DeliverCommandName = "start-delivery";
    static constexpr const char* SkipCommandName = "skip-shipment";
    static constexpr const char* DumpCommandName = "dump-shipments";

    ShipmentScriptCommands(Platform::Di::Lazy<TimeTaskController> controller,
                           Platform::Di::Lazy<TimeTaskAggregate> aggregate);
    ~ShipmentScriptCommands() override;
    ShipmentScriptCommands(const ShipmentScriptCommands&) = delete;
    ShipmentScriptCommands& operator=(const ShipmentScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    // What "dump-shipments" writes.
    [[nodiscard]] std::string ToJson() const;

private:
    void Load(const std::string& avoid);
    void Deliver(const std::string& id);
    void Skip(const std::string& id);

    Platform::Di::Lazy<TimeTaskController> controller_;
    Platform::Di::Lazy<TimeTaskAggregate> aggregate_;
    Platform::Subscription dump_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
