/*
 * Turns the parsed arguments of a survey link into one SurveyRedeem signal on the bus.
 */
#include "Quillmoor/DeepLinking/SurveyRedeemDeepLinkProcessor.h"

#include <stdexcept>
#include <utility>

#include "Platform/Di/SignalBus.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"

namespace Tarnwick::Quillmoor::DeepLinking {

SurveyRedeemDeepLinkProcessor::SurveyRedeemDeepLinkProcessor(
    std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)) {}

void SurveyRedeemDeepLinkProcessor::Process(const std::map<std::string, std::string>& args) {
    const auto token = args.find("token");
    // Only a missing name is refused: "token=" passes as an empty string, so whoever receives the
    // signal must cope with an empty token.
    if (token == args.end()) {
        throw std::invalid_argument("the survey link has no \"token\"");
    }
    signalBus_->Fire(DeepLinks::SurveyRedeem(token->second));
}

}  // namespace Tarnwick::Quillmoor::DeepLinking
