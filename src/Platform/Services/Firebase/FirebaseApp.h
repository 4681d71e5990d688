#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Services/Firebase/AppOptions.h"
#include "Platform/Services/Firebase/DependencyStatus.h"

namespace Platform::Services::Firebase {

// The local stand-in of the services' app object: no SDK and no network. Creating one makes it the
// default app of the process. Main thread only.
class FirebaseApp {
    struct Token {};

public:
    FirebaseApp(Token, AppOptions options);
    FirebaseApp(const FirebaseApp&) = delete;
    FirebaseApp& operator=(const FirebaseApp&) = delete;

    // Throws FirebaseException when the stand-in is told to fail it.
    [[nodiscard]] static std::shared_ptr<FirebaseApp> Create(AppOptions options);
    // The app created last, or null.
    [[nodiscard]] static std::shared_ptr<FirebaseApp> DefaultInstance();

    // Completes at the next frame with the status FirebaseStandIn reports ("Available" unless a test
    // sets another).
    [[nodiscard]] static Platform::Async::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    [[nodiscard]] const AppOptions& Options() const { return options_; }
    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    AppOptions options_;
    std::string name_ = "[DEFAULT]";
};

}  // namespace Platform::Services::Firebase
