#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Social {

// A channel an invite can be sent through, as the invite screens show it.
class IInviteChannel {
public:
    virtual ~IInviteChannel() = default;

    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual std::string IconUrl() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Social
