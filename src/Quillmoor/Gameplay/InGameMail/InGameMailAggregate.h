#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/DateTime.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/InGameMail/IInGameMailAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

class IMailInbox;

// The mails of the inbox, in inbox order, and what is known of each.
class InGameMailAggregate final : public IInGameMailAggregate {
public:
    using Inject = Platform::Di::Inject<IMailInbox>;
    using Interfaces = Platform::Di::Interfaces<IInGameMailAggregate>;

    explicit InGameMailAggregate(std::shared_ptr<IMailInbox> mailInbox);

    // The one mail with this id; throws std::out_of_range when there is none or more than one.
    [[nodiscard]] std::shared_ptr<GenericPlayerMail> GetMail(int32_t mailId) const;
    [[nodiscard]] Mails GetMails() const override;
    // The mails sent at or after the time; mails without a sending time are left out.
    [[nodiscard]] Mails GetMails(const Platform::DateTime& startingFromDateTime) const;
    [[nodiscard]] bool HasBeenSeen(int32_t mailId) const;
    [[nodiscard]] bool AnyNotSeenMails() const;

private:
    std::shared_ptr<IMailInbox> mailInbox_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
