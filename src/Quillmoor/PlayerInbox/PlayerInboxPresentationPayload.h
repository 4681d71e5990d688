#pragma once

namespace Tarnwick::Quillmoor::PlayerInbox {

// The inbox popup takes nothing.
struct PlayerInboxPresentationPayload {};

}  // namespace Tarnwick::Quillmoor::PlayerInbox
