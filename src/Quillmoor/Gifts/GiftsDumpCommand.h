#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::Gifts {

class GiftsController;

// The automation command "dump-gifts [FILE]": the gifts the controller fetched and has not granted yet,
// in the server's order, as [{"id", "amount", "type"}].
class GiftsDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<GiftsController>>;

    static constexpr const char* CommandName = "dump-gifts";

    explicit GiftsDumpCommand(Platform::Di::Lazy<GiftsController> giftsController);
    ~GiftsDumpCommand() override;
    GiftsDumpCommand(const GiftsDumpCommand&) = delete;
    GiftsDumpCommand& operator=(const GiftsDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<GiftsController> giftsController_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Gifts
