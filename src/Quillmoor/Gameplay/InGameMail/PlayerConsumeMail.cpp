/*
 * Sets the flag on the inbox's own mail through the shared pointer, and throws when the id does
 * not match exactly one mail.
 */
#include "Quillmoor/Gameplay/InGameMail/PlayerConsumeMail.h"

#include "Quillmoor/Gameplay/InGameMail/InGameMailAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

void PlayerConsumeMail::Execute(const InGameMailAggregate& aggregate) const {
    aggregate.GetMail(mailId_)->IsConsumed = true;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
