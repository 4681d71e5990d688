#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

class GenericPlayerMail;

// A new mail reached the inbox.
struct OnNewInGameMailReceivedSignal {
    std::shared_ptr<GenericPlayerMail> Mail;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
