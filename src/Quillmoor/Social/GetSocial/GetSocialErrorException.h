#pragma once

#include <stdexcept>

#include "Platform/Services/Invites/InviteError.h"

namespace Tarnwick::Quillmoor::Social {

// A failure the invite service reported; the message is the error's text.
class GetSocialErrorException final : public std::runtime_error {
public:
    explicit GetSocialErrorException(Platform::Services::Invites::InviteError error)
        : std::runtime_error(error.ToString()), error_(std::move(error)) {}

    [[nodiscard]] const Platform::Services::Invites::InviteError& Error() const { return error_; }

private:
    Platform::Services::Invites::InviteError error_;
};

}  // namespace Tarnwick::Quillmoor::Social
