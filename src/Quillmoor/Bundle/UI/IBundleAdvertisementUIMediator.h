#pragma once

#include "Quillmoor/Bundle/UI/IBundleViewMediator.h"

namespace Tarnwick::Quillmoor::Bundle {

// The bundle advert's mediator: what its bundle view asks.
class IBundleAdvertisementUIMediator : public IBundleViewMediator {};

}  // namespace Tarnwick::Quillmoor::Bundle
