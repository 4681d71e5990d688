/*
 * Holds the injected options and creates the Firebase app from them on request.
 */
#include "Quillmoor/Firebase/FirebaseAppFactory.h"

#include <utility>

#include "Platform/Services/Firebase/AppOptions.h"
#include "Platform/Services/Firebase/FirebaseApp.h"

namespace Tarnwick::Quillmoor {

FirebaseAppFactory::FirebaseAppFactory(
    std::shared_ptr<Platform::Services::Firebase::AppOptions> firebaseAppOptions)
    : firebaseAppOptions_(std::move(firebaseAppOptions)) {}

// Dereferences the options unchecked, so they must not be null. Nothing is cached here; the
// AsSingle binding keeps one app.
std::shared_ptr<Platform::Services::Firebase::FirebaseApp> FirebaseAppFactory::Create() {
    return Platform::Services::Firebase::FirebaseApp::Create(*firebaseAppOptions_);
}

}  // namespace Tarnwick::Quillmoor
