/*
 * Builds the dialogue box in code: a background image, a text child with its localizer and fader,
 * and the Dialogue component that ties them together. The order matters, because Dialogue looks
 * for the fader among its children when it wakes and then hides the object. The caller gets the
 * finished component and may still set the panel it should stand with when raised.
 */
#include "Quillmoor/Conversation/DialogueTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/TextFader.h"

namespace Tarnwick::Quillmoor::Conversation {

using Platform::Engine::Vector2;
using Platform::Ui::Color;

Dialogue& DialogueTemplate::Build(Platform::Engine::Transform& parent) {
    auto& background = Platform::Ui::UiFactory::CreateImage(parent, "Dialogue", Vector2(Width, Height),
                                                            Color(1.0F, 0.97F, 0.9F, 1.0F));
    // Anchors and pivot share the bottom centre, so the position is the gap between the box's
    // lower edge and its parent's.
    background.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0),
                                       Vector2(0, Bottom), Vector2(Width, Height));
    // A tutorial step's text lets taps reach the controls under it; an instruction catches them (Dialogue).
    background.SetRaycastTarget(false);
    auto& root = background.GetGameObject();

    auto& text = Platform::Ui::UiFactory::CreateText(root.GetTransform(), "Description", "", FontSize,
                                                     Vector2(Width - 80, Height - 40));
    // The margins match the size given above: 1000 - 2 * 40 = 920 wide and 200 - 2 * 20 = 160
    // high.
    text.GetRectTransform()->Stretch(40, 20, 40, 20);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(MinFontSize);
    text.SetResizeTextMaxSize(FontSize);
    text.SetColor(Color(0.2F, 0.15F, 0.11F, 1.0F));
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // Dialogue switches tap catching on the background alone; a text that took taps would block
    // them even when the background lets them through.
    text.SetRaycastTarget(false);
    auto& localize = text.GetGameObject().AddComponent<Platform::Localization::Localize>();
    text.GetGameObject().AddComponent<TextFader>();

    // Added after the fader, or Awake would not find one.
    auto& dialogue = root.AddComponent<Dialogue>();
    dialogue.descriptionText = &localize;
    dialogue.descriptionTextComponent = &text;
    dialogue.backgroundImage = &background;
    // Both heights are equal, so raising moves the box only once raisedWith is set.
    dialogue.loweredBottom = Bottom;
    dialogue.raisedBottom = Bottom;
    return dialogue;
}

}  // namespace Tarnwick::Quillmoor::Conversation
