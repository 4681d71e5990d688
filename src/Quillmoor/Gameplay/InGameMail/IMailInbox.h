/*
 * Storage behind the mail aggregate: reading gives a mutable reference to the list and setting
 * takes a whole new list, so there is no call for adding one mail.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Gameplay/InGameMail/GenericPlayerMail.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// Where the mails come from.
class IMailInbox {
public:
    using Mails = std::vector<std::shared_ptr<GenericPlayerMail>>;

    virtual ~IMailInbox() = default;

    [[nodiscard]] virtual Mails& MailInbox() = 0;
    virtual void SetMailInbox(Mails mails) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
