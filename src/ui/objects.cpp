/*
 * Fills the global node fields and then sets the interface going. `LanguageSetAndObjectFind` looks
 * up the whole table before anything else, so the translation and the set-ups that `OnFill`
 * objects registered can rely on the fields.
 */
#include "ui/objects.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "data/localize.hpp"
#include "data/strings.hpp"
#include "engine/scene/scene.hpp"
#include "engine/widgets/text.hpp"
#include "platform/shutdown.hpp"
#include "ui/home/main_panel.hpp"

namespace quorvane::Objects {

// The same list is expanded again for `Entries`, so a field and its path cannot drift apart.
#define OBJECT(field, name) Node field;
#include "ui/objects.inc"
#undef OBJECT

bool isInitialized = false;
std::vector<Node> moneyBoxTexts;
std::vector<Node> crystalBoxTexts;
float dealTextFontSize = 0;
float exploreEventOkButtonTextFontSize = 0;

namespace {

const ResetAtShutdown Reset{isInitialized};

constexpr float MainPanelDelay = 0.8F;
constexpr std::array<std::string_view, 5> LanguageMarkers{"Language-", "Langauge-", "language-", "Lang-", "lang-"};

struct Entry {
    Node* field;
    std::string_view path;
};

constexpr Entry Entries[] = {
#define OBJECT(field, name) {&(field), name},
#include "ui/objects.inc"
#undef OBJECT
};

// `OnFill` objects in other source files register during static initialization, whose order across
// files is not fixed. A local static is built on first use, so the list exists for whichever comes
// first.
std::vector<void (*)()>& SetUps() {
    static std::vector<void (*)()> setUps;
    return setUps;
}

[[noreturn]] void ThrowNotFound(std::string_view name) {
    throw std::runtime_error(std::string{name} + "을 찾을 수 없습니다.");
}

// For "A/B", finds A beneath "WindowPanel" and then B beneath A.
Node LookUp(std::string_view path) {
    Node found = Named("WindowPanel");
    for (const std::string& name : Split(path, "/")) {
        found = found.FindDescendant(name);
    }
    if (!found) {
        ThrowNotFound(path);
    }
    return found;
}

// Takes the first text in the object's subtree, the object's own or one further down, and throws
// if there is none.
float FontSizeOf(Node object) {
    for (const Node node : object.Subtree()) {
        if (const Text* text = node.Find<Text>()) {
            return text->GetFontSize();
        }
    }
    ThrowNotFound(object.Name() + "/Text");
}

// "Lang-ok" loses its five-character marker and becomes the text of the key "ok"; a text without a
// marker is returned as it is.
std::string Translate(const std::string& text) {
    for (const std::string_view marker : LanguageMarkers) {
        if (text.starts_with(marker)) {
            return Localize::Get(std::string_view{text}.substr(marker.size()));
        }
    }
    return text;
}

Routine LoadMainPanel() {
    co_await WaitSeconds{MainPanelDelay};
    StartRoutine(MainPanel::OnMainPanel());
}

}  // namespace

void LanguageSetAndObjectFind() {
    for (const auto& [field, path] : Entries) {
        *field = LookUp(path);
    }
    dealTextFontSize = FontSizeOf(dealText);
    exploreEventOkButtonTextFontSize = FontSizeOf(exploreEventOkButtonText);
    SetTextLanguage();
    moneyBoxTexts = Tagged("MoneyBox");
    crystalBoxTexts = Tagged("CrystalBox");
    for (const auto setUp : SetUps()) {
        setUp();
    }
    StartRoutine(LoadMainPanel());
    // Still false while the set-ups run, and left unset if a lookup throws.
    isInitialized = true;
}

void SetTextLanguage() {
    Scene::ChangeTexts(Translate);
}

OnFill::OnFill(void (*setUp)()) {
    SetUps().push_back(setUp);
}

}  // namespace quorvane::Objects
