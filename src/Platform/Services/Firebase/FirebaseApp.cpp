/*
 * Creates app objects and keeps the latest in a process-wide slot that DefaultInstance reads. The
 * slot shares ownership, so an app outlives its creator's pointer until another Create or ResetApp
 * replaces it.
 */
#include "Platform/Services/Firebase/FirebaseApp.h"

#include <utility>

#include "Platform/Services/Firebase/Detail/NextFrameResult.h"
#include "Platform/Services/Firebase/Detail/ResetHooks.h"
#include "Platform/Services/Firebase/FirebaseStandIn.h"

namespace Platform::Services::Firebase {

namespace {
std::shared_ptr<FirebaseApp>& DefaultApp() {
    static std::shared_ptr<FirebaseApp> app;
    return app;
}
}  // namespace

namespace detail {
void ResetApp() {
    DefaultApp().reset();
}
}  // namespace detail

FirebaseApp::FirebaseApp(Token, AppOptions options) : options_(std::move(options)) {}

std::shared_ptr<FirebaseApp> FirebaseApp::Create(AppOptions options) {
    // This comes before anything is built, so a failing call leaves the previous default app in
    // place.
    FirebaseStandIn::BeginCallOrThrow(FirebaseCall::CreateApp);
    auto app = std::make_shared<FirebaseApp>(Token{}, std::move(options));
    DefaultApp() = app;
    return app;
}

std::shared_ptr<FirebaseApp> FirebaseApp::DefaultInstance() {
    return DefaultApp();
}

Platform::Async::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    auto failure = FirebaseStandIn::BeginCall(FirebaseCall::CheckAndFixDependencies);
    // The failure is fixed at the call, but the status is read when the task completes, so a
    // change made in between is seen.
    return detail::CompleteNextFrame<DependencyStatus>(std::move(failure),
                                                       [] { return FirebaseStandIn::GetDependencyStatus(); });
}

}  // namespace Platform::Services::Firebase
