#pragma once

namespace Tarnwick::Quillmoor::PlayerProfile {

class PlayerProfileTypeDefitions {
public:
    PlayerProfileTypeDefitions() = delete;

    // Why a town name is refused.
    enum class NameDeclineReasonType {
        // No refusal; a rename refused for lack of gems reports this too.
        None = 0,
        TooShort = 1,
        TooLong = 2,
        SpecialCharacters = 3,
        SameAsCurrent = 4,
        Profanity = 5,
        NotAvailable = 6,
        // Any other refusal by the server.
        Error = 7,
    };
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
