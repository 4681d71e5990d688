/*
 * Lets callers list the mails: the list comes back by value, but its entries are shared, so
 * changing a mail changes it for other holders too.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Gameplay/InGameMail/GenericPlayerMail.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// Reads the inbox.
class IInGameMailAggregate {
public:
    using Mails = std::vector<std::shared_ptr<GenericPlayerMail>>;

    virtual ~IInGameMailAggregate() = default;

    [[nodiscard]] virtual Mails GetMails() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
