#pragma once

#include "Quillmoor/UI/Common/CollectionPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"

namespace Tarnwick::Quillmoor::UI {

// The grid of a sprite picker: one entry per catalog key and sprite.
class SpritePickerCollectionPresenter final
    : public CollectionPresenter<SpriteCatalog::KeyValuePair, SpritePickerEntryPresenter> {};

}  // namespace Tarnwick::Quillmoor::UI
