#pragma once

#include <map>
#include <string>

namespace Tarnwick::Quillmoor::DeepLinking {

// Turns the links of one address into a signal. Bad arguments throw std::invalid_argument naming why.
class IDeepLinkProcessor {
public:
    virtual ~IDeepLinkProcessor() = default;

    // The exact link text before the arguments.
    [[nodiscard]] virtual std::string URL() const = 0;
    virtual void Process(const std::map<std::string, std::string>& args) = 0;
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
