#pragma once

#include "Platform/Engine/Component.h"

// A category header of a list; it has no behaviour of its own.
class CategoryPresenter : public Platform::Engine::Component {};
