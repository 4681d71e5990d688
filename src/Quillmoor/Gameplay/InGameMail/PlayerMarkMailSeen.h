/*
 * A command that carries the mail id and the time of seeing, both fixed when it is built, so
 * running it later still records the original time.
 */
#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

class InGameMailAggregate;

// Records when the player saw a mail.
class PlayerMarkMailSeen {
public:
    PlayerMarkMailSeen(int32_t mailId, Platform::DateTime seenAt) : mailId_(mailId), seenAt_(seenAt) {}

    void Execute(const InGameMailAggregate& aggregate) const;

private:
    int32_t mailId_;
    Platform::DateTime seenAt_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
