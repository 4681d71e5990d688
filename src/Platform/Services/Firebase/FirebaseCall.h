#pragma once

#include <string_view>

namespace Platform::Services::Firebase {

// Every call of the local Firebase services, as the stand-in records it and as tests make it fail.
enum class FirebaseCall {
    CheckAndFixDependencies,
    CreateApp,
    CrashlyticsLog,
    CrashlyticsLogException,
    CrashlyticsSetCustomKey,
    CrashlyticsSetUserId,
    RemoteConfigSetConfigSettings,
    RemoteConfigSetDefaults,
    RemoteConfigFetch,
    RemoteConfigActivate,
    AnalyticsGetInstanceId,
    AnalyticsLogEvent,
    AnalyticsSetUserId,
    AnalyticsSetAnalyticsCollectionEnabled,
    AnalyticsSetUserProperty,
    InstallationsGetToken,
    InstallationsGetId,
    MessagingGetToken,
    MessagingSubscribe,
};

[[nodiscard]] std::string_view ToString(FirebaseCall call);

}  // namespace Platform::Services::Firebase
