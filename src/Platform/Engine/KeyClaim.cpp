/*
 * Registers a claim with Input by its own address for as long as it lives, and answers key reads
 * from Input's raw state only while it is the key's newest claim.
 */
#include "Platform/Engine/KeyClaim.h"

#include "Platform/Engine/Input.h"

namespace Platform::Engine {

KeyClaim::KeyClaim(KeyCode key) : key_(key) {
    Input::AddClaim(key_, this);
}

KeyClaim::~KeyClaim() {
    Input::RemoveClaim(key_, this);
}

bool KeyClaim::IsNewest() const {
    return Input::IsNewestClaim(key_, this);
}

bool KeyClaim::GetKeyDown() const {
    return IsNewest() && Input::RawKeyDown(key_);
}

bool KeyClaim::GetKey() const {
    return IsNewest() && Input::RawKey(key_);
}

bool KeyClaim::GetKeyUp() const {
    return IsNewest() && Input::RawKeyUp(key_);
}

}  // namespace Platform::Engine
