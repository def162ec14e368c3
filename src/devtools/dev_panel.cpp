/*
 * Connects button names such as "DebugButton.OnClick" to functions through one constant table;
 * most entries only click or do nothing, and the rest lead to the functions further down. The
 * selector keeps its choice in the global Battle::whatDebug, while the logins take their account
 * ids and the permitted device from DevTools::Settings(). Both logins go through SignIn, which
 * asks MayUse before it touches LoginProcess or the connection.
 */
#include "devtools/dev_panel.hpp"

#include "backend/connection.hpp"
#include "backend/login/login_process.hpp"
#include "battle/state.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/scene.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"
#include "protocol/backend_client.hpp"
#include "ui/notification.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {

Battle::WhatDebug Battle::whatDebug = Battle::WhatDebug::Cooldown;

namespace {

const ResetAtShutdown Reset{Battle::whatDebug};

void ClickOnly() {
    SoundManager::Click();
}

void Nothing() {}

// MayUse also proves that accountId holds a value, which is what makes the dereference below
// valid. A refused login shows the notice and begins no attempt.
void SignIn(const std::optional<std::string>& accountId) {
    const DeveloperSettings& settings = DevTools::Settings();
    if (!DeveloperLogin::MayUse(settings, accountId)) {
        Notification::Show(DeveloperLogin::RefusalNotice);
        return;
    }
    // The request is sent only when BeginAttempt agrees. Success needs nothing from the result, so
    // the callback drops it.
    if (LoginProcess::BeginAttempt()) {
        Connection::Client().LoginWithCustomId(
            *accountId, [](const LoginResult& /*result*/) { LoginProcess::LoginSuccess(); }, LoginProcess::LoginError);
    }
}

// The actions that these buttons are named after have no body in this game.
const Handlers PanelHandlers{
    {"DevPanel.UpgradeTestSetting", ClickOnly},
    {"DevPanel.OffAccessServer", ClickOnly},
    {"DevPanel.ForceGetServerData", ClickOnly},
    {"DevPanel.ReduceClearStage", ClickOnly},
    {"DevPanel.WentListSet", ClickOnly},
    {"DevPanel.UploadArenaScoreRanking", ClickOnly},
    {"DevPanel.AllCharacterLevel19", ClickOnly},
    {"DevPanel.AllCharacterLevel150", ClickOnly},
    {"DevPanel.OpenAllRaid", ClickOnly},
    {"DevPanel.PauseBattle", ClickOnly},
    {"DevPanel.LoadPlayerData", ClickOnly},
    {"DevPanel.SkillTestMode", ClickOnly},
    {"DevPanel.RerenderSkillPanel", Nothing},
    {"DevPanel.AllStageClear", Nothing},
    {"DevPanel.ScreenShotMode", Nothing},
    {"DevPanel.TimeScaleZero", Nothing},
    {"DevPanel.DevGetJewel", Nothing},
    {"DevPanel.DevNewCharacter", Nothing},
    {"LoadDeveloperPanel1.OnClick", Nothing},
    {"LoadDeveloperPanel.OpenSpecialWindow", LoadDeveloperPanel::OpenSpecialWindow},
    {"SelectDebug.OnClick", [](Node /*source*/, const std::string& what) { SelectDebug::OnClick(what); }},
    {"DebugButton.OnClick", DebugButton::OnClick},
    {"NotImplementExceptionYY.OnClick", [] { Log::Error("미구현이라네요"); }},
    {"LoginProcess.TestAccount", DeveloperLogin::TestAccount},
    {"LoginProcess.SecondTestAccount", DeveloperLogin::SecondTestAccount},
};

}  // namespace

// The first match in the order of the top-level nodes wins; without a match nothing happens, not
// even a message.
void LoadDeveloperPanel::OpenSpecialWindow() {
    for (const Node root : Scene::TopLevel()) {
        const Node panel = root.Name() == "DeveloperPanel" ? root : root.FindDescendant("DeveloperPanel");
        if (panel) {
            Calculator::OnPanel(panel);
            return;
        }
    }
}

void SelectDebug::OnClick(std::string_view what) {
    SoundManager::Click();
    // Taken from the name list, whose length is checked against the enum's last member, so the
    // wrap-around follows the enum: four members now.
    const auto count = static_cast<int>(MemberNames(Battle::WhatDebug{}).size());
    const int now = static_cast<int>(Battle::whatDebug);
    if (what == "next") {
        // From Data (3), (3 + 1) % 4 leads back to Cooldown (0).
        Battle::whatDebug = static_cast<Battle::WhatDebug>((now + 1) % count);
    } else if (what == "prev") {
        // Adding count first keeps the left side from going negative: from Cooldown, (0 + 4 - 1) %
        // 4 is 3, Data, while -1 % 4 would be -1 in C++.
        Battle::whatDebug = static_cast<Battle::WhatDebug>((now + count - 1) % count);
    }
}

void DebugButton::OnClick() {
    Log::Info("allyCount : {}\nenemyCount : {}", Battle::state.ally.size(), Battle::Enemy().size());
}

// The order matters: && stops at the first missing value, so the device id of the settings is
// dereferenced only when it is given. Settings without one refuse each device.
bool DeveloperLogin::MayUse(const DeveloperSettings& settings, const std::optional<std::string>& accountId) {
    // A lost device id is nobody's.
    return accountId && settings.developerDeviceId &&
           Device::ProfileSecret(Device::DeviceIdFile) == *settings.developerDeviceId;
}

void DeveloperLogin::TestAccount() {
    SignIn(DevTools::Settings().testAccountId);
}

void DeveloperLogin::SecondTestAccount() {
    SignIn(DevTools::Settings().secondTestAccountId);
}

}  // namespace quorvane
