#pragma once

// Internal: how FirebaseStandIn::Reset returns each local service to its first state.
namespace Platform::Services::Firebase::detail {

void ResetApp();
void ResetRemoteConfig();
void ResetAnalytics();
void ResetInstallations();

}  // namespace Platform::Services::Firebase::detail
