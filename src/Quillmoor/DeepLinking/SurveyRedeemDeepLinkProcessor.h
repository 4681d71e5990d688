#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/DeepLinking/IDeepLinkProcessor.h"

namespace Platform::Di {
class SignalBus;
}

namespace Tarnwick::Quillmoor::DeepLinking {

// quillmoor://survey/redeem?token=TOKEN fires DeepLinks::SurveyRedeem. The survey binds it when it comes;
// until then no installer does, so such a link matches nothing.
class SurveyRedeemDeepLinkProcessor final : public IDeepLinkProcessor {
public:
    using Inject = Platform::Di::Inject<Platform::Di::SignalBus>;
    using Interfaces = Platform::Di::Interfaces<IDeepLinkProcessor>;

    explicit SurveyRedeemDeepLinkProcessor(std::shared_ptr<Platform::Di::SignalBus> signalBus);

    [[nodiscard]] std::string URL() const override { return "quillmoor://survey/redeem"; }
    // Without "token": std::invalid_argument, nothing fired.
    void Process(const std::map<std::string, std::string>& args) override;

private:
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
