/*
 * Defines a two-value status whose zero value, the one value-initialisation gives, is
 * ReadyToAuthenticate.
 */
#pragma once

namespace Tarnwick::Quillmoor::OnlinePlay {

enum class AuthenticatorStatus { ReadyToAuthenticate = 0, NotApplicable = 1 };

}  // namespace Tarnwick::Quillmoor::OnlinePlay
