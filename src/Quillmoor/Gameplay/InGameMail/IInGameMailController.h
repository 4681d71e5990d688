#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// Claims mails.
class IInGameMailController {
public:
    virtual ~IInGameMailController() = default;

    // Pays a mail's rewards unless they were paid before.
    virtual void ConsumeMail(int32_t mailId) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
