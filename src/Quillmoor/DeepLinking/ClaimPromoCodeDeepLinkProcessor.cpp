/*
 * Turns the parsed arguments of a claim link into one ClaimPromoCode signal on the bus.
 */
#include "Quillmoor/DeepLinking/ClaimPromoCodeDeepLinkProcessor.h"

#include <stdexcept>
#include <utility>

#include "Platform/Di/SignalBus.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"

namespace Tarnwick::Quillmoor::DeepLinking {

ClaimPromoCodeDeepLinkProcessor::ClaimPromoCodeDeepLinkProcessor(
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {}

void ClaimPromoCodeDeepLinkProcessor::Process(const std::map<std::string, std::string>& args) {
    const auto code = args.find("code");
    // Only a missing name is refused: "code=" arrives as an empty string and is still fired, so
    // receivers must cope with an empty code.
    if (code == args.end()) {
        throw std::invalid_argument("the claim link has no \"code\"");
    }
    signalBus_->Fire(DeepLinks::ClaimPromoCode(code->second));
}

}  // namespace Tarnwick::Quillmoor::DeepLinking
