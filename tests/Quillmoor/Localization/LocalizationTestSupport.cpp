/*
 * Builds the headless world the localisation tests run in and gives them ways to move it forward.
 * SetUp resets the static localisation and asset state, then wires fake input, root provider and
 * root controller together; TearDown undoes this after letting cancelled work finish. Tests drive
 * the UI frame by frame, waiting by frame count for UI work or by wall clock for worker threads.
 */
#include "LocalizationTestSupport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Localization/LocalizationTableSource.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUITemplate.h"

namespace Tarnwick::Quillmoor::Localization::Testing {

using Platform::Localization::LocalizationManager;

// The flag changes the header alone: false gives "$German [de]", while the rows keep their German
// column.
std::string TwoLanguageTable(bool germanEnabled) {
    return std::string("Key,Type,Desc,English [en],") + (germanEnabled ? "" : "$") +
           "German [de]\n"
           "Language/Name,Text,,English,Deutsch\n"
           "Greeting,Text,,Hello,Hallo\n";
}

void LocalizationFixture::SetUp() {
    UiFixture::SetUp();
    LocalizationManager::Reset();
    Platform::Assets::AssetCatalog::Clear();
    Platform::Assets::AssetCatalog::RegisterText("UIRoots/_empty.txt", "");
    Platform::Engine::Resources::RegisterText(
        "SpriteCatalogs/LanguageIconSpriteCatalog",
        R"({"Catalog": [{"Key": "en", "Sprite": "Flags/en"}, {"Key": "de", "Sprite": "Flags/de"}]})");
    ChangeLanguageUITemplate::Register();

    // The text starts empty, so whatever GreetingText later returns was put there after creation.
    auto& greeting = Platform::Ui::UiFactory::CreateText(Root(), "Greeting", "");
    greeting.GetGameObject().AddComponent<Platform::Localization::Localize>("Greeting");

    input_ = std::make_shared<FakeBackButtonInput>();
    backButton = std::make_shared<AndroidBackButton::AndroidBackButtonController>(input_);
    backButton->Initialize();
    blocks = std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    provider = std::make_shared<Tarnwick::UI::UIRootProvider>();
    provider->Initialize();
    controller = std::make_shared<Tarnwick::UI::UIRootController>(provider, backButton, blocks);
}

void LocalizationFixture::TearDown() {
    // Cancelling first and running a few frames lets waiting tasks see the cancellation while the
    // controller, provider and back button still exist.
    cts.Cancel();
    RunFrames(3);
    controller.reset();
    provider->Dispose();
    backButton->Dispose();
    UiFixture::TearDown();
    LocalizationManager::Reset();
    Platform::Assets::AssetCatalog::Clear();
    Platform::Engine::Resources::Clear();
}

void LocalizationFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so one that already holds runs no frame. With
    // maxFrames 3, three frames run and the fourth check is the last.
    for (int frames = 0; !done(); ++frames) {
        if (frames >= maxFrames) {
            ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
            return;
        }
        RunFrame();
    }
}

void LocalizationFixture::RunUntilWorkerDone(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the worker's result did not arrive within 10 s";
            return;
        }
        // The pause gives the worker real time; frames alone could run out before a file read
        // ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrame();
    }
}

void LocalizationFixture::ImportTable(const std::string& table) {
    // A failed assertion leaves this method but not the calling test, which goes on.
    ASSERT_TRUE(LocalizationTableSource::Import(table));
}

void LocalizationFixture::TapBackground() {
    Tap(Platform::Engine::Vector2(40, 40));
}

void LocalizationFixture::WriteContent(std::string_view name, std::string_view text) {
    std::filesystem::create_directories(ContentDir());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // method returns.
    std::ofstream(ContentDir() / std::string(name), std::ios::binary | std::ios::trunc) << text;
}

int LocalizationFixture::LogsContaining(std::string_view text) {
    int count = 0;
    for (const auto& entry : Logs().Entries()) {
        // An entry counts once, however often it holds the text.
        count += entry.message.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

std::string LocalizationFixture::GreetingText() {
    auto* text = Root().Find("Greeting");
    // A missing object and an empty text both give "".
    return text != nullptr ? text->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText() : "";
}

}  // namespace Tarnwick::Quillmoor::Localization::Testing
