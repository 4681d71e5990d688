#pragma once

#include <string>
#include <vector>

// Internal: how FirebaseStandIn::Reset returns each local service to its first state.
namespace Platform::Services::Firebase::detail {

void ResetApp();
void ResetRemoteConfig();
void ResetAnalytics();
void ResetInstallations();
void ResetMessaging();

// The cloud-messaging topics subscribed since the last reset, in order.
std::vector<std::string> SubscribedTopics();

}  // namespace Platform::Services::Firebase::detail
