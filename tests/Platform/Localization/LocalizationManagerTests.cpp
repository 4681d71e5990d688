/*
 * Checks LocalizationManager together with the Localize components that write its translations
 * into Ui::Text. The manager's state is static (sources, current language, parameter managers,
 * live texts), so the fixture resets it before and after each test. A test usually adds a table,
 * creates labels, changes the language, a term or a parameter, and reads the label text back. The
 * chosen language is also kept in PlayerPrefs and outlives a reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Localization/ILocalizationParamsManager.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Text.h"
#include "Support/EngineFixture.h"

namespace Platform::Localization {
namespace {

using Engine::GameObject;
using Engine::LogType;

// French starts disabled because of its $, and the two Portuguese columns differ only by region.
// Score, Fruit/Apple and Basket have English and German texts only. {[NAME]} marks a place for a
// parameter.
constexpr const char* kTable =
    "Key,Type,Desc,English [en],German [de],$French [fr],Portuguese [pt-BR],Portuguese [pt-PT]\n"
    "Language/Name,Text,,English,Deutsch,Français,Português (Brasil),Português\n"
    "Greeting,Text,,Hello,Hallo,Bonjour,Olá,Olá\n"
    "Score,Text,,\"Score: {[SCORE]}, level {[LEVEL]}\",\"Punkte: {[SCORE]}, Stufe {[LEVEL]}\",,,\n"
    "Fruit/Apple,Text,,apple,Apfel,,,\n"
    "Basket,Text,,A basket of {[FRUIT]},Ein Korb mit {[FRUIT]},,,\n";

// Answers one parameter name and returns nullopt for others, which lets the manager ask the next
// one. It is registered by address, so a test that creates one on the stack must remove it before
// returning: TearDown runs only after the test's locals are gone.
class FixedParams final : public ILocalizationParamsManager {
public:
    FixedParams(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    std::optional<std::string> GetParameterValue(std::string_view name) override {
        ++asked;
        return name == name_ ? std::optional<std::string>(value_) : std::nullopt;
    }
    int asked = 0;

private:
    std::string name_;
    std::string value_;
};

class LocalizationTest : public Platform::Testing::EngineFixture {
protected:
    // The engine comes up before the manager is reset, and TearDown goes the other way round, so
    // the manager is reset while the engine still exists.
    void SetUp() override {
        EngineFixture::SetUp();
        LocalizationManager::Reset();
    }
    void TearDown() override {
        LocalizationManager::Reset();
        EngineFixture::TearDown();
    }

    // Uses EXPECT because gtest's ASSERT macros only work in functions that return void. A bad
    // table is therefore still added after the failure is recorded.
    static std::shared_ptr<LanguageSource> AddTable(const char* text = kTable) {
        auto source = std::make_shared<LanguageSource>();
        EXPECT_TRUE(source->ImportCsv(text));
        LocalizationManager::AddSource(source);
        return source;
    }

    // The order matters. The active state is set before the components are added, so a hidden
    // label isn't localised on creation. Text comes before Localize, which writes to the Text on
    // the same object. The reference is valid only as long as the GameObject lives.
    static Ui::Text& NewText(const std::string& term, bool active = true) {
        GameObject* object = GameObject::Create("Label " + term);
        object->SetActive(active);
        auto& text = object->AddComponent<Ui::Text>();
        object->AddComponent<Localize>(term);
        return text;
    }
};

// With no source there is no language and the code is empty. Once the table is in, its first
// enabled column, English, is used without any call to set it.
TEST_F(LocalizationTest, TheFirstEnabledLanguageIsCurrentUntilOneIsSet) {
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "");
    AddTable();
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::GetTranslation("Greeting"), "Hello");
}

TEST_F(LocalizationTest, AMissingTermIsAbsent) {
    AddTable();
    EXPECT_FALSE(LocalizationManager::GetTranslation("Nope").has_value());
    EXPECT_FALSE(LocalizationManager::HasTerm("Nope"));
    EXPECT_FALSE(LocalizationManager::GetTranslationIn("Greeting", "it").has_value());
    EXPECT_EQ(LocalizationManager::GetTranslationIn("Language/Name", "pt-BR"), "Português (Brasil)");
}

// Sources are asked in the order they were added. Both have Greeting, and the first wins with
// "Hello"; Extra exists only in the second.
TEST_F(LocalizationTest, LaterSourcesFillWhatEarlierOnesLack) {
    AddTable();
    AddTable("Key,Type,Desc,English [en]\nGreeting,Text,,Howdy\nExtra,Text,,More\n");
    EXPECT_EQ(LocalizationManager::GetTranslation("Greeting"), "Hello");
    EXPECT_EQ(LocalizationManager::GetTranslation("Extra"), "More");
}

TEST_F(LocalizationTest, SwitchingLanguageRelocalisesEveryLiveText) {
    AddTable();
    Ui::Text& first = NewText("Greeting");
    Ui::Text& second = NewText("Language/Name");
    Ui::Text& hidden = NewText("Greeting", false);
    EXPECT_EQ(first.GetText(), "Hello");
    EXPECT_EQ(second.GetText(), "English");
    int changes = 0;
    const auto subscription = LocalizationManager::LanguageChanged().Subscribe([&] { ++changes; });

    ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode("de"));
    EXPECT_EQ(first.GetText(), "Hallo");
    EXPECT_EQ(second.GetText(), "Deutsch");
    // One notification per switch, not one per label.
    EXPECT_EQ(changes, 1);
    // A text that was not live catches up when it is shown.
    EXPECT_EQ(hidden.GetText(), "");
    hidden.GetGameObject().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "Hallo");

    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    EXPECT_EQ(first.GetText(), "Hello");
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, UnknownLanguagesAreRefused) {
    AddTable();
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageCode("it"));
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    // Nothing is stored for a refused language, nor for "en", which was picked by default and not
    // chosen.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LocalizationManager::kLanguagePrefsKey));
}

// Reset clears the static state, so after the restart the code can only come from the stored
// preference. Without it the first enabled language, en, would be current again.
TEST_F(LocalizationTest, TheChosenLanguageIsRememberedForTheNextRun) {
    AddTable();
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode("de"));
    RestartApplication();
    LocalizationManager::Reset();
    AddTable();
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "de");
}

// The first argument of GetAllLanguagesCode keeps regions: with false, pt-BR and pt-PT merge into
// one pt. The second leaves out disabled languages, here fr. GetAllLanguages(true) counts 4
// because the two Portuguese columns are counted separately. Disabling de then leaves en, pt-BR
// and pt-PT.
TEST_F(LocalizationTest, DisabledLanguagesAreLeftOutWhenAsked) {
    AddTable();
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(true, true),
              (std::vector<std::string>{"en", "de", "pt-BR", "pt-PT"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(true, false),
              (std::vector<std::string>{"en", "de", "fr", "pt-BR", "pt-PT"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(false, true),
              (std::vector<std::string>{"en", "de", "pt"}));
    EXPECT_EQ(LocalizationManager::GetAllLanguages(true).size(), 4U);
    LocalizationManager::SetLanguageEnabled("de", false);
    EXPECT_FALSE(LocalizationManager::IsLanguageEnabled("de"));
    EXPECT_EQ(LocalizationManager::GetAllLanguagesCode(true, true).size(), 3U);
    // A disabled language can still be chosen (the debug menu lists it).
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("fr"));
}

// The label falls back to its key, so a gap is visible on screen, and the warning is logged once.
TEST_F(LocalizationTest, ATextWithAMissingTermShowsTheKeyWithAWarning) {
    AddTable();
    Ui::Text& text = NewText("Menu/Missing");
    EXPECT_EQ(text.GetText(), "Menu/Missing");
    EXPECT_EQ(Logs().Count(LogType::Warning, "Menu/Missing"), 1);
}

// The mark is a rich-text colour tag placed in the Text's own string, so GetText() returns the tag
// as well.
TEST_F(LocalizationTest, HighlightingMarksTranslatedTextsOnceRelocalised) {
    AddTable();
    Ui::Text& text = NewText("Greeting");
    Ui::Text& missing = NewText("Menu/Missing");
    LocalizationManager::SetHighlightLocalizedStrings(true);
    // Nothing changes until the texts are localised again, forced: term and language are the same.
    LocalizationManager::LocalizeAll();
    EXPECT_EQ(text.GetText(), "Hello");
    LocalizationManager::LocalizeAll(/*force=*/true);
    EXPECT_EQ(text.GetText(), "<color=#FF00FF>Hello</color>");
    // A key shown for want of a translation is not a localised text.
    EXPECT_EQ(missing.GetText(), "Menu/Missing");

    LocalizationManager::SetHighlightLocalizedStrings(false);
    LocalizationManager::LocalizeAll(/*force=*/true);
    EXPECT_EQ(text.GetText(), "Hello");
}

// The label first shows its key for want of a table. An unforced LocalizeAll is enough to replace
// it, although the term has not changed.
TEST_F(LocalizationTest, TextsShownBeforeTheTableArrivesAreRedoneByTheImport) {
    Ui::Text& text = NewText("Greeting");
    EXPECT_EQ(text.GetText(), "Greeting");
    AddTable();
    LocalizationManager::LocalizeAll();
    EXPECT_EQ(text.GetText(), "Hello");
}

TEST_F(LocalizationTest, ParametersComeFromTheTextsOwnValuesThenFromManagersInOrder) {
    AddTable();
    FixedParams level("LEVEL", "7");
    FixedParams otherScore("SCORE", "999");
    EXPECT_TRUE(LocalizationManager::AddParamManager(&level));
    // A manager that is already registered is refused, so it can't be asked twice.
    EXPECT_FALSE(LocalizationManager::AddParamManager(&level));
    LocalizationManager::AddParamManager(&otherScore);

    Ui::Text& text = NewText("Score");
    // The level manager is asked first but has no SCORE, so the second one supplies 999.
    EXPECT_EQ(text.GetText(), "Score: 999, level 7");
    auto& params = text.GetGameObject().AddComponent<LocalizationParamsManager>();
    params.SetParameterValue("SCORE", "42", false);
    // The label's own value goes before the managers' 999, and the text updates without a call to
    // LocalizeAll. LEVEL is not set on the label and still comes from the manager.
    EXPECT_EQ(text.GetText(), "Score: 42, level 7");

    LocalizationManager::RemoveParamManager(&level);
    LocalizationManager::RemoveParamManager(&otherScore);
    // Forced, because neither term nor language has changed since the last pass. With nobody left
    // to answer LEVEL, its placeholder stays in the text as written.
    LocalizationManager::LocalizeAll(true);
    EXPECT_EQ(text.GetText(), "Score: 42, level {[LEVEL]}");
}

// The parameter holds the key Fruit/Apple, not its translation. It is looked up again with each
// localisation, so the switch to German turns apple into Apfel along with the sentence around it.
TEST_F(LocalizationTest, ALocalizedParameterIsTranslatedAsATerm) {
    AddTable();
    Ui::Text& text = NewText("Basket");
    auto& params = text.GetGameObject().AddComponent<LocalizationParamsManager>();
    params.SetParameterValue("FRUIT", "Fruit/Apple");
    EXPECT_EQ(text.GetText(), "A basket of apple");
    LocalizationManager::SetCurrentLanguageCode("de");
    EXPECT_EQ(text.GetText(), "Ein Korb mit Apfel");
    // A value that is no term goes in as it is.
    params.SetParameterValue("FRUIT", "pears");
    EXPECT_EQ(text.GetText(), "Ein Korb mit pears");
}

// The value of SCORE looks like a placeholder itself. Replacement makes one pass over the original
// text, so it is kept as it is; a second scan would give "Score: 3, level 3". With false as second
// argument no parameters are filled in at all.
TEST_F(LocalizationTest, ParameterValuesAreNotScannedForFurtherParameters) {
    AddTable();
    FixedParams score("SCORE", "{[LEVEL]}");
    FixedParams level("LEVEL", "3");
    LocalizationManager::AddParamManager(&score);
    LocalizationManager::AddParamManager(&level);
    EXPECT_EQ(LocalizationManager::GetTranslation("Score", true), "Score: {[LEVEL]}, level 3");
    EXPECT_EQ(LocalizationManager::GetTranslation("Score", false), "Score: {[SCORE]}, level {[LEVEL]}");
    // Both managers are locals, so they must be unregistered before the test returns.
    LocalizationManager::RemoveParamManager(&score);
    LocalizationManager::RemoveParamManager(&level);
}

// A Localize without a term leaves the text empty instead of showing a key. SetTerm then updates
// the label at once, with no LocalizeAll.
TEST_F(LocalizationTest, ChangingTheTermRelocalises) {
    AddTable();
    GameObject* object = GameObject::Create("Label");
    auto& text = object->AddComponent<Ui::Text>();
    auto& localize = object->AddComponent<Localize>();
    EXPECT_EQ(text.GetText(), "");
    localize.SetTerm("Greeting");
    EXPECT_EQ(text.GetText(), "Hello");
    localize.SetTerm("Language/Name");
    EXPECT_EQ(text.GetText(), "English");
}

TEST_F(LocalizationTest, DestroyedTextsLeaveTheLiveList) {
    AddTable();
    Ui::Text& text = NewText("Greeting");
    EXPECT_EQ(LocalizationManager::LiveTextCount(), 1);
    // Destroy takes effect when the frame runs, so the count is read after RunFrame. The reference
    // text must not be used from then on.
    Engine::Object::Destroy(&text.GetGameObject());
    RunFrame();
    EXPECT_EQ(LocalizationManager::LiveTextCount(), 0);
    // Switching now walks the live list, which must no longer hold the destroyed label.
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("de"));
}

TEST_F(LocalizationTest, ImportsTheTableFromTheStreamingAssets) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import reads it.
    std::ofstream(ContentDir() / "localization.csv") << kTable;
    Ui::Text& text = NewText("Greeting");
    const ImportResult result = LocalizationManager::ImportStreamingAssetsTable();
    ASSERT_TRUE(result) << result.error;
    // The label was created before the import and showed its key until now. The import relocalises
    // live texts itself.
    EXPECT_EQ(text.GetText(), "Hello");
}

// A file that isn't there gives an error with its name. One with an unclosed quote fails in
// parsing. In both cases no source may be added, not even an empty one.
TEST_F(LocalizationTest, AMissingOrBrokenTableIsReportedAndAddsNothing) {
    const ImportResult missing = LocalizationManager::ImportStreamingAssetsTable();
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("localization.csv"), std::string::npos);
    std::ofstream(ContentDir() / "broken.csv") << "Key,Type,Desc,English [en]\nA,Text,,\"open\n";
    EXPECT_FALSE(LocalizationManager::ImportStreamingAssetsTable("broken.csv"));
    EXPECT_TRUE(LocalizationManager::Sources().empty());
}

TEST_F(LocalizationTest, TheShippedTableNamesEveryLanguageInItself) {
    // The option must be set before RestartApplication, which starts the application with it. From
    // then on the import reads the shipped content and not the test's own folder.
    NextOptions().contentDir = Engine::Paths::DefaultContentPath();
    RestartApplication();
    const ImportResult result = LocalizationManager::ImportStreamingAssetsTable();
    ASSERT_TRUE(result) << result.error;
    // Passing false as second argument includes the disabled languages, so they need a name of
    // their own too.
    for (const std::string& code : LocalizationManager::GetAllLanguagesCode(true, false)) {
        EXPECT_TRUE(LocalizationManager::GetTranslationIn("Language/Name", code).has_value()) << code;
    }
    EXPECT_TRUE(LocalizationManager::GetTranslation("Splash/Loading").has_value());
}

}  // namespace
}  // namespace Platform::Localization
