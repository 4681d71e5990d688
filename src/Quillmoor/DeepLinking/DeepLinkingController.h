#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::DeepLinking {

class DeepLinkingModel;
class IDeepLinkProcessor;

// Takes the link the game was launched with and every link that activates it later, splits each into its
// address and arguments, and hands the arguments to the processor of that address. A link that matches no
// processor is ignored; a bad one is ignored with one warning, never an error.
class DeepLinkingController final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<DeepLinkingModel, Platform::Di::All<IDeepLinkProcessor>>;
    using Interfaces = Platform::Di::Interfaces<>;

    struct ParsedArgs {
        std::map<std::string, std::string> args;
        // What was skipped (pieces without "=", repeated names); empty when all read.
        std::string problems;
    };

    DeepLinkingController(std::shared_ptr<DeepLinkingModel> model,
                          std::vector<std::shared_ptr<IDeepLinkProcessor>> processors);

    void Initialize() override;
    void Dispose() override;

    void HandleDeepLinkActivated(const std::string& link);
    void ProcessActiveDeepLink();
    // "&"-separated name=value pieces, taken as they stand: a piece without "=" is skipped, the first
    // value of a repeated name is kept, text after a second "=" of a piece is dropped.
    [[nodiscard]] static ParsedArgs ParseLinkArgs(std::string_view argsString);

private:
    std::shared_ptr<DeepLinkingModel> model_;
    std::vector<std::shared_ptr<IDeepLinkProcessor>> processors_;
    Platform::Subscription activated_;
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
