/*
 * Builds the reward screen's object tree in code and registers the builder under the screen's
 * template key. Build adds the screen component to the root, then creates the panel's children and
 * stores those the screen animates or listens to in its references. Siblings created later draw
 * over earlier ones, so the order of creation is part of the layout. Positions that must agree
 * with each other are derived from the shared constants.
 */
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;
using Tarnwick::UI::MessageScreenTemplate;

constexpr int UiLayer = 5;
constexpr int PersonCount = 5;
const Vector2 PanelSize(900, 1180);
// Used twice: to place the reward's icon and to work out where the flying icons start. Changing it
// here moves both together.
const Vector2 RewardIconAt(-90, 190);
const Vector2 TotalEnergyAt(0, -230);
const Vector2 TotalEnergyIconOffset(-110, 0);
const Platform::Ui::Color Ink(0.25F, 0.18F, 0.12F, 1);

Platform::Ui::Text& Digits(Platform::Engine::Transform& parent, const std::string& name, float size,
                           Vector2 at) {
    // The "0" stands until the screen's Init writes the real number. The box is 1.6 times as tall
    // as the font size, so size 72 gets 115.2.
    auto& text = UiFactory::CreateText(parent, name, "0", size, Vector2(260, size * 1.6F));
    text.GetRectTransform()->SetAnchoredPosition(at);
    text.SetColor(Ink);
    // Aligned left so that the number grows away from the icon beside it when the counter gains a
    // digit.
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    return text;
}

void Build(Platform::Engine::GameObject& root) {
    using R = TeamsEnergyWaveRewardUIRoot;
    root.SetName(std::string(R::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<R>();
    auto& panel = MessageScreenTemplate::BuildFrame(root, screen, PanelSize);
    MessageScreenTemplate::AddText(panel, "Title", R::TitleTerm, 64, Vector2(760, 100), 480);
    MessageScreenTemplate::AddText(panel, "Message", R::MessageTerm, 40, Vector2(760, 110), 370);

    auto& close = UiFactory::CreateButton(panel, "CloseButton", "X", Vector2(120, 120));
    // Gives (370, 510) for the 900 by 1180 panel. The button is 120 wide, so 20 units remain to
    // the right and top edges.
    close.GetRectTransform()->SetAnchoredPosition(Vector2(PanelSize.x / 2 - 80, PanelSize.y / 2 - 80));
    screen.CloseButton = &close;

    // The counter first: its flying icons pass behind the reward and the figures.
    auto& total = UiFactory::CreateImage(panel, "TotalEnergy", Vector2(420, 140),
                                         Platform::Ui::Color(0.95F, 0.92F, 0.84F, 1),
                                         Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
    // Decoration takes no raycasts here and below, so it can't swallow a tap.
    total.SetRaycastTarget(false);
    total.GetRectTransform()->SetAnchoredPosition(TotalEnergyAt);
    auto& totalIcon = UiFactory::CreateImage(total.GetTransform(), "TotalEnergyIcon", Vector2(110, 110),
                                             Platform::Ui::Color::White(),
                                             Platform::Ui::Sprite::Create("Resources/Energy"));
    totalIcon.SetPreserveAspect(true);
    totalIcon.SetRaycastTarget(false);
    totalIcon.GetRectTransform()->SetAnchoredPosition(TotalEnergyIconOffset);
    // This rect is both the parent of the flying icons and the point they land on.
    screen.TotalEnergyIcon = totalIcon.GetRectTransform();
    screen.TotalEnergyText = &Digits(total.GetTransform(), "TotalEnergyText", 72, Vector2(100, 0));

    // The icons burst from the reward's icon: its place as seen from the counter's icon.
    auto& start =
        UiFactory::CreateRect(totalIcon.GetTransform(), "FlyingEnergyIconStartTransform", Vector2(10, 10));
    // Takes the counter icon's place (-110, -230) from the reward icon's (-90, 190), which gives
    // (20, 420). The start is a child of the counter's icon, so it needs this relative position.
    start.SetAnchoredPosition(Vector2(RewardIconAt.x - (TotalEnergyAt.x + TotalEnergyIconOffset.x),
                                      RewardIconAt.y - (TotalEnergyAt.y + TotalEnergyIconOffset.y)));
    screen.FlyingEnergyIconStartTransform = &start;
    auto& flying = UiFactory::CreateImage(totalIcon.GetTransform(), "FlyingEnergyIconTemplate",
                                          Vector2(80, 80), Platform::Ui::Color::White(),
                                          Platform::Ui::Sprite::Create("Resources/Energy"));
    flying.SetPreserveAspect(true);
    flying.SetRaycastTarget(false);
    // Stays hidden as a pattern; SetupAnimation activates the clones it makes from it.
    flying.GetGameObject().SetActive(false);
    screen.FlyingEnergyIconTemplate = &flying;

    auto& reward = UiFactory::CreateRect(panel, "Reward", Vector2(500, 180));
    auto& rewardIcon = UiFactory::CreateImage(reward, "Icon", Vector2(160, 160), Platform::Ui::Color::White(),
                                              Platform::Ui::Sprite::Create("Resources/Energy"));
    rewardIcon.SetPreserveAspect(true);
    rewardIcon.SetRaycastTarget(false);
    // The row takes the height and the icon inside it the sideways offset. Together they put the
    // icon at RewardIconAt, the point the start transform was computed for.
    reward.SetAnchoredPosition(Vector2(0, RewardIconAt.y));
    rewardIcon.GetRectTransform()->SetAnchoredPosition(Vector2(RewardIconAt.x, 0));
    screen.RewardAmountText = &Digits(reward, "RewardAmountText", 110, Vector2(150, 0));

    auto& persons = UiFactory::CreateRect(panel, "CheerWavePersons", Vector2(700, 130));
    persons.SetAnchoredPosition(Vector2(0, 10));
    for (int i = 0; i < PersonCount; ++i) {
        auto& person = UiFactory::CreateImage(persons, "Person" + std::to_string(i), Vector2(110, 110),
                                              Platform::Ui::Color::White(),
                                              Platform::Ui::Sprite::Create("Icons/CheerPerson"));
        person.SetPreserveAspect(true);
        person.SetRaycastTarget(false);
        // The integer division makes index 2 the centre: the five figures stand at -280, -140, 0,
        // 140 and 280. With icons 110 wide they reach 335 to either side, inside the row's 350.
        person.GetRectTransform()->SetAnchoredPosition(
            Vector2(140.0F * static_cast<float>(i - PersonCount / 2), 0));
        // The order in this list is the order of the ripple, here from left to right.
        screen.CheerWavePersonIcons.emplace_back(person.GetRectTransform());
    }

    auto& ok = MessageScreenTemplate::AddButton(panel, "OkButton", R::OkTerm, -450);
    // Idle throws unless both this reference and CloseButton are set.
    screen.OkButton = &ok;
}

}  // namespace

void TeamsEnergyWaveRewardUIRoot::RegisterTemplate() {
    // The first registration wins, so repeated calls change nothing.
    if (!Platform::Assets::AssetCatalog::Contains(std::string(TemplateKey))) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(TemplateKey), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
