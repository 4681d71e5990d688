#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

class InGameMailAggregate;

// Records that a mail's rewards were paid, so it pays once.
class PlayerConsumeMail {
public:
    explicit PlayerConsumeMail(int32_t mailId) : mailId_(mailId) {}

    void Execute(const InGameMailAggregate& aggregate) const;

private:
    int32_t mailId_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
