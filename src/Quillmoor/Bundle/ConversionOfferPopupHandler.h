#pragma once

namespace Tarnwick::Quillmoor::Bundle {

// Queues the first-purchase offer popup. Does nothing until the feature is built.
class ConversionOfferPopupHandler {};

}  // namespace Tarnwick::Quillmoor::Bundle
