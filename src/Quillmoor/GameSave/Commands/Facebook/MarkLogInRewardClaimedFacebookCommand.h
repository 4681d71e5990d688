#pragma once

#include "Quillmoor/GameSave/Commands/Facebook/FacebookCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook {

// Records that the one-time reward for logging in with the social network was given.
class MarkLogInRewardClaimedFacebookCommand final : public FacebookCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::FacebookSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook
