/*
 * Builds the sample screen's object tree in code and registers that builder with the asset
 * catalog. Build creates the root with its screen component, then adds the backdrop, panel, title
 * and close button, the tabs, the animation stage and the action buttons. The helpers create and
 * style the parts, and each part the screen must reach is stored in one of its fields. Names tie
 * the pieces together: the animation and bone names must match the skeleton data, and object names
 * show up in the dump.
 */
#include "Quillmoor/UI/Common/Samples/UiSampleUITemplate.h"

#include <array>
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/BoneFollowerGraphic.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Material.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SkeletonData.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/Samples/UiSampleUIRoot.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationFollower.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationPlayer.h"
#include "Quillmoor/UI/Common/Tabs/ButtonInteractabilityFromTabActivity.h"
#include "Quillmoor/UI/Common/Tabs/SwitchFontMaterialFromTabActivity.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabContent.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::UI::Samples {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace UITabs = Tarnwick::Engine::UIUtility::UITabs;

constexpr int UiLayer = 5;
const Color Ink(0.2F, 0.16F, 0.12F, 1);
const Color Paper(1, 0.98F, 0.94F, 1);
const Color HeaderColor(0.96F, 0.88F, 0.7F, 1);

// One header and its page. The name goes to the header's object and is what the dump reports for
// the tab; page names the page's object.
struct TabSpec {
    const char* name;
    const char* label;
    const char* page;
    const char* text;
    Color pageColor;
};

// The order here sets both the headers' places from left to right and their order in the group.
const std::array<TabSpec, 3> TabSpecs{{
    {"TabA", "Tab A", "PageA",
     "Page A\n\nThe first tab is selected when the screen opens. Tap another header to switch pages.",
     Color(0.86F, 0.93F, 0.98F, 1)},
    {"TabB", "Tab B", "PageB",
     "Page B\n\nThe selected header cannot be tapped again, and its label wears the bright outline.",
     Color(0.9F, 0.96F, 0.86F, 1)},
    {"TabC", "Tab C", "PageC",
     "Page C\n\nEach page is a canvas of its own, drawn only while its tab is selected.",
     Color(0.98F, 0.9F, 0.9F, 1)},
}};

// BuildStage refers to these animations and bones by name, so renaming one here means changing it
// there as well.
std::shared_ptr<const Platform::Ui::SkeletonData> CharacterData() {
    auto data = std::make_shared<Platform::Ui::SkeletonData>();
    data->AddAnimation("idle", 1.0F)
        .AddAnimation("wave", 1.5F)
        .AddAnimation("jump", 1.0F)
        .AddAnimation("bow", 0.8F)
        .AddBone("head", Vector2(0, 160))
        .AddBone("hand", Vector2(-175, -20));
    return data;
}

Platform::Ui::Text& PlainText(Transform& parent, const std::string& name, const std::string& text, float size,
                              Vector2 box, Vector2 at) {
    auto& label = UiFactory::CreateText(parent, name, text, size, box);
    label.GetRectTransform()->SetAnchoredPosition(at);
    label.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label.SetColor(Ink);
    // Labels take no taps, so a tap on one reaches whatever lies behind it.
    label.SetRaycastTarget(false);
    return label;
}

Platform::Ui::Button& SampleButton(Transform& parent, const std::string& name, const std::string& label,
                                   Vector2 size, Vector2 at, Color color) {
    auto& button = UiFactory::CreateButton(parent, name, label, size);
    button.GetRectTransform()->SetAnchoredPosition(at);
    // The factory's image and label are looked up rather than assumed; if one is missing, the
    // button keeps its default look for that part.
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(color);
    }
    if (auto* text = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        text->SetFontSize(48);
        text->SetColor(Ink);
    }
    return button;
}

// Creates the header row and the page area as separate siblings, then adds one header and one page
// per spec and links them through a Tab component.
void BuildTabs(Transform& root, UiSampleUIRoot& screen) {
    auto& tabsRect = UiFactory::CreateRect(root, "Tabs", Vector2(900, 120));
    tabsRect.SetAnchoredPosition(Vector2(0, 560));
    auto& group = tabsRect.GetGameObject().AddComponent<UITabs::TabsGroup>();
    auto& pages = UiFactory::CreateRect(root, "Pages", Vector2(880, 400));
    pages.SetAnchoredPosition(Vector2(0, 290));

    // The selected header's label gets a bright outline; the others go without.
    auto active = std::make_shared<Platform::Ui::Material>("TabLabelActive");
    active->SetFloat("_OutlineWidth", 4);
    active->SetColor("_OutlineColor", Color(1, 0.84F, 0.25F, 1));
    auto inactive = std::make_shared<Platform::Ui::Material>("TabLabelInactive");
    inactive->SetFloat("_OutlineWidth", 0);

    // Headers are 280 wide and 300 apart, at -300, 0 and 300, which leaves gaps of 20 and takes
    // 880 of the row's 900. A fourth spec would need 1180 and overflow the row.
    float x = -300;
    for (const TabSpec& spec : TabSpecs) {
        // Every page gets the same size and place, so they stack on one another and only hiding
        // the unselected ones keeps them readable.
        auto& page = UiFactory::CreateImage(pages, spec.page, Vector2(880, 400), spec.pageColor);
        page.SetRaycastTarget(false);
        page.GetGameObject().AddComponent<Platform::Ui::Canvas>();
        auto& content = page.GetGameObject().AddComponent<UITabs::TabContent>();
        content.ApplyTemplateDefaults();
        auto& text = PlainText(page.GetGameObject().GetTransform(), "Text", spec.text, 46, Vector2(800, 340),
                               Vector2(0, 0));
        text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);

        auto& header =
            SampleButton(tabsRect, spec.name, spec.label, Vector2(280, 110), Vector2(x, 0), HeaderColor);
        x += 300;
        auto& interactability =
            header.GetGameObject().AddComponent<UITabs::ButtonInteractabilityFromTabActivity>();
        interactability.ApplyTemplateDefaults();
        // Inverted, so the selected tab's header is the one that cannot be tapped, while the
        // others stay tappable.
        interactability.Inverted = true;
        if (auto* label = header.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
            // Goes on the label's own object, not the header's. A header without a label gets no
            // such view, and the dump then has no material to report for it.
            auto& font = label->GetGameObject().AddComponent<UITabs::SwitchFontMaterialFromTabActivity>();
            font.ApplyTemplateDefaults();
            font.ActiveMaterial = active;
            font.InactiveMaterial = inactive;
        }
        // Added after the header's views exist; of the tab's links, only the page is set by hand
        // here.
        auto& tab = header.GetGameObject().AddComponent<UITabs::Tab>();
        tab.ApplyTemplateDefaults();
        tab.Content = &content;
        group.Tabs.emplace_back(&tab);
    }
    screen.Tabs = &group;
}

// Makes an image that follows one bone of the skeleton. The image is a child of the stage, not of
// the skeleton, and the bone follower moves it. The bone must be one that CharacterData defines.
// The caller decides when the follower shows.
SkeletalUiAnimationFollower& BuildFollower(Transform& stage, const std::string& name, const char* sprite,
                                           Vector2 size, Platform::Ui::SkeletonGraphic& skeleton,
                                           const std::string& bone) {
    auto& image =
        UiFactory::CreateImage(stage, name, size, Color::White(), Platform::Ui::Sprite::Create(sprite));
    image.SetRaycastTarget(false);
    auto& follow = image.GetGameObject().AddComponent<Platform::Ui::BoneFollowerGraphic>();
    follow.SetSkeletonGraphic(&skeleton);
    follow.SetBoneName(bone);
    return image.GetGameObject().AddComponent<SkeletalUiAnimationFollower>();
}

// Builds the character first, because both followers need its skeleton, and stores the player and
// followers on the screen for its buttons and dump.
void BuildStage(Transform& root, UiSampleUIRoot& screen) {
    auto& stage = UiFactory::CreateImage(root, "Stage", Vector2(880, 600), Color(0.93F, 0.9F, 0.84F, 1));
    stage.GetRectTransform()->SetAnchoredPosition(Vector2(0, -230));
    stage.SetRaycastTarget(false);
    Transform& stageTransform = stage.GetGameObject().GetTransform();

    auto* character = GameObject::Create("Skeleton", &stageTransform);
    // Created by hand rather than through the factory, so it needs its rectangle added before size
    // and position can be set.
    auto& rect = character->AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(360, 360));
    rect.SetAnchoredPosition(Vector2(0, -70));
    auto& skeleton = character->AddComponent<Platform::Ui::SkeletonGraphic>();
    skeleton.SetSprite(Platform::Ui::Sprite::Create("Samples/Character"));
    skeleton.SetSkeletonData(CharacterData());
    skeleton.SetRaycastTarget(false);
    auto& player = character->AddComponent<SkeletalUiAnimationPlayer>();
    // The play list runs wave, then jump, and bow ends it. Every name here comes from
    // CharacterData, and the caption below describes the same sequence, so the three change
    // together.
    player.FreezePose = {"idle", 0, true};
    player.Animations = {{"wave", 0, false}, {"jump", 0, false}};
    player.EndAnimation = {"bow", 0, false};
    screen.Player = &player;

    auto& hat = BuildFollower(stageTransform, "Hat", "Icons/Crown", Vector2(150, 150), skeleton, "head");
    // The hat shows from the start; the spark has no such setting and depends on its action set
    // instead.
    hat.activateOnStart = true;
    auto& spark =
        BuildFollower(stageTransform, "Spark", "Icons/Sparkle", Vector2(130, 130), skeleton, "hand");
    // The spark lists its own object in the first of the two object lists, and the second stays
    // empty.
    spark.actionSets.emplace_back(
        "spark", 1, 0.0F, std::vector<Platform::Engine::ObjectRef<GameObject>>{&spark.GetGameObject()},
        std::vector<Platform::Engine::ObjectRef<GameObject>>{}, false, false, 0.0F);
    // The dump lists followers in this order.
    screen.Followers = {&hat, &spark};

    PlainText(stageTransform, "Caption", "Play: a wave, then a jump.\nEnd: a bow, then rest.", 36,
              Vector2(820, 110), Vector2(0, 240));
}

}  // namespace

void UiSampleUITemplate::Build(GameObject& root) {
    // Named after the screen rather than its address, so its objects read "UiSampleUIRoot/...".
    root.SetName(std::string(UiSampleUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    // Its own canvas from the start, so the pages' canvases nest in it.
    root.AddComponent<Platform::Ui::Canvas>();
    // Added before any child, so the builders below can fill in its fields as they go.
    auto& screen = root.AddComponent<UiSampleUIRoot>();
    Transform& content = root.GetTransform();

    auto& dimmer = UiFactory::CreateImage(content, "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    dimmer.SetRaycastTarget(true);
    // Stretching replaces the fixed size, so the backdrop covers its parent on any screen shape;
    // it takes taps because a tap on it closes the screen.
    dimmer.GetRectTransform()->Stretch();
    // Hands the screen its backdrop as a canvas group on the same object as the image.
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    // Takes the taps between the controls, so only a tap beside it closes the screen.
    UiFactory::CreateImage(content, "Panel", Vector2(960, 1640), Paper).SetRaycastTarget(true);

    PlainText(content, "Title", "UI sample", 64, Vector2(640, 100), Vector2(0, 720));
    auto& close = Quillmoor::UI::TemplateParts::CloseButton(content, Vector2(400, 720));
    // Both the screen's idle wait and its back key rely on this reference; without it the back key
    // does nothing.
    screen.CloseButton = &close;

    BuildTabs(content, screen);
    BuildStage(content, screen);

    // The three buttons use the headers' spacing, 280 wide and 300 apart. Storing each in its
    // field is what gives it an effect, since the screen's Init connects only the buttons it finds
    // there.
    const Color action(0.45F, 0.75F, 0.4F, 1);
    screen.PlayButton =
        &SampleButton(content, "PlayButton", "Play", Vector2(280, 130), Vector2(-300, -680), action);
    screen.EndButton =
        &SampleButton(content, "EndButton", "End", Vector2(280, 130), Vector2(0, -680), action);
    screen.ResetButton =
        &SampleButton(content, "ResetButton", "Reset", Vector2(280, 130), Vector2(300, -680), action);
}

void UiSampleUITemplate::Register() {
    // A second call leaves the existing entry alone. Only the address of Build is handed over, so
    // registering creates no objects.
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::UI::Samples
