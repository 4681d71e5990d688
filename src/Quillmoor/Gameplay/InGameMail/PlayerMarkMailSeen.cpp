/*
 * Stamps the inbox's own mail through the shared pointer, overwriting an earlier time, and throws
 * when the id does not match exactly one mail.
 */
#include "Quillmoor/Gameplay/InGameMail/PlayerMarkMailSeen.h"

#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

void PlayerMarkMailSeen::Execute(const InGameMailAggregate& aggregate) const {
    aggregate.GetMail(mailId_)->SeenAt = seenAt_;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
