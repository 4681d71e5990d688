/*
 * Serves the list of waiting gifts to automation as JSON: Initialize registers a callback with the
 * global command registry, and each dump request runs ToJson, which reads the controller's list at
 * that moment.
 */
#include "Quillmoor/Gifts/GiftsDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Gifts/GiftsController.h"

namespace Tarnwick::Quillmoor::Gifts {

GiftsDumpCommand::GiftsDumpCommand(Platform::Di::Lazy<GiftsController> giftsController)
    : giftsController_(std::move(giftsController)) {}

GiftsDumpCommand::~GiftsDumpCommand() {
    Dispose();
}

void GiftsDumpCommand::Initialize() {
    // The callback holds a bare this, so the registration must end before the object does; the
    // destructor disposes it for that reason.
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void GiftsDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string GiftsDumpCommand::ToJson() const {
    nlohmann::ordered_json gifts = nlohmann::ordered_json::array();
    for (const auto& gift : giftsController_.Value()->Gifts()) {
        gifts.push_back({{"id", gift.Id}, {"amount", gift.Amount}, {"type", gift.Type}});
    }
    return gifts.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Gifts
