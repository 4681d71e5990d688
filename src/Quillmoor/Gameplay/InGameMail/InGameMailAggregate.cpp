/*
 * Answers questions about the mails by reading the injected inbox anew on each call, with no copy
 * kept between calls. The other methods start from the GetMails without arguments, which drops
 * null entries, so they can dereference a mail without checking it. The pointers handed out are
 * the inbox's own mails, which is how a caller holding a const aggregate can still change a mail.
 */
#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Quillmoor/Gameplay/InGameMail/IMailInbox.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

InGameMailAggregate::InGameMailAggregate(std::shared_ptr<IMailInbox> mailInbox)
    : mailInbox_(std::move(mailInbox)) {
    if (!mailInbox_) {
        throw std::invalid_argument("InGameMailAggregate needs an inbox");
    }
}

std::shared_ptr<GenericPlayerMail> InGameMailAggregate::GetMail(int32_t mailId) const {
    // The walk goes on after a match so that duplicates are counted: two mails with id 7 give a
    // count of 2 and throw, as an unknown id does with 0.
    std::shared_ptr<GenericPlayerMail> found;
    int count = 0;
    for (const auto& mail : GetMails()) {
        if (mail->Id == mailId) {
            found = mail;
            ++count;
        }
    }
    if (count != 1) {
        throw std::out_of_range("The inbox holds " + std::to_string(count) + " mails with id " +
                                std::to_string(mailId));
    }
    return found;
}

IInGameMailAggregate::Mails InGameMailAggregate::GetMails() const {
    Mails mails;
    for (const auto& mail : mailInbox_->MailInbox()) {
        if (mail) {
            mails.push_back(mail);
        }
    }
    return mails;
}

IInGameMailAggregate::Mails InGameMailAggregate::GetMails(
    const Platform::DateTime& startingFromDateTime) const {
    Mails mails;
    for (const auto& mail : GetMails()) {
        // The option is walked like a list of at most one time, so a mail without SentAt adds
        // nothing.
        for (const auto& sentAt : mail->SentAt) {
            if (sentAt >= startingFromDateTime) {
                mails.push_back(mail);
            }
        }
    }
    return mails;
}

bool InGameMailAggregate::HasBeenSeen(int32_t mailId) const {
    return GetMail(mailId)->SeenAt.HasValue();
}

bool InGameMailAggregate::AnyNotSeenMails() const {
    // An empty inbox gives false, the same answer as one whose mails have all been seen.
    const auto mails = GetMails();
    return std::any_of(mails.begin(), mails.end(), [](const auto& mail) { return !mail->SeenAt.HasValue(); });
}

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
