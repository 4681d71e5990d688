#pragma once

#include "Platform/Ui/UiEvent.h"

namespace Tarnwick::Quillmoor::Utilities {

// A listener list with one argument, named as a type of its own so a script can hold it as a field.
template <class TArg>
class GenericEngineEvent : public Platform::Ui::UiEvent<TArg> {};

}  // namespace Tarnwick::Quillmoor::Utilities
