/*
 * Gives each call of the local services a readable name, by a switch with one case per enumerator.
 * The names carry the service as a prefix where two services share a call, so the user id calls of
 * Crashlytics and Analytics stay apart. The views refer to string literals and need no owner.
 */
#include "Platform/Services/Firebase/FirebaseCall.h"

namespace Platform::Services::Firebase {

std::string_view ToString(FirebaseCall call) {
    // There is no default case, so a compiler that checks switches over enums can report an
    // enumerator added without a name here.
    switch (call) {
        case FirebaseCall::CheckAndFixDependencies:
            return "CheckAndFixDependencies";
        case FirebaseCall::CreateApp:
            return "CreateApp";
        case FirebaseCall::CrashlyticsLog:
            return "CrashlyticsLog";
        case FirebaseCall::CrashlyticsLogException:
            return "CrashlyticsLogException";
        case FirebaseCall::CrashlyticsSetCustomKey:
            return "CrashlyticsSetCustomKey";
        case FirebaseCall::CrashlyticsSetUserId:
            return "CrashlyticsSetUserId";
        case FirebaseCall::RemoteConfigSetConfigSettings:
            return "RemoteConfigSetConfigSettings";
        case FirebaseCall::RemoteConfigSetDefaults:
            return "RemoteConfigSetDefaults";
        case FirebaseCall::RemoteConfigFetch:
            return "RemoteConfigFetch";
        case FirebaseCall::RemoteConfigActivate:
            return "RemoteConfigActivate";
        case FirebaseCall::AnalyticsGetInstanceId:
            return "AnalyticsGetInstanceId";
        case FirebaseCall::AnalyticsLogEvent:
            return "AnalyticsLogEvent";
        case FirebaseCall::AnalyticsSetUserId:
            return "AnalyticsSetUserId";
        case FirebaseCall::AnalyticsSetAnalyticsCollectionEnabled:
            return "AnalyticsSetAnalyticsCollectionEnabled";
        case FirebaseCall::AnalyticsSetUserProperty:
            return "AnalyticsSetUserProperty";
        case FirebaseCall::InstallationsGetToken:
            return "InstallationsGetToken";
        case FirebaseCall::InstallationsGetId:
            return "InstallationsGetId";
        case FirebaseCall::MessagingGetToken:
            return "MessagingGetToken";
        case FirebaseCall::MessagingSubscribe:
            return "MessagingSubscribe";
    }
    // Reached only by a number cast to the enum that matches no enumerator, since the cases above
    // cover the whole enum.
    return "Unknown";
}

}  // namespace Platform::Services::Firebase
