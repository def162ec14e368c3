/*
 * Shows notices by language key, playing a sound first for a success or a problem; until the
 * language table has lines, any key gives the same retry text.
 */
#include "backend/notices.hpp"

#include "backend/login/login_process.hpp"
#include "data/game.hpp"
#include "ui/notification.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Notices {
namespace {

std::string TextOf(std::string_view key) {
    return Game::localizeDB.LineSize() > 0 ? Localize::Get(key) : LoginProcess::RetryPlease();
}

}  // namespace

void Say(std::string_view key) {
    Notification::Show(TextOf(key));
}

void Success(std::string_view key) {
    SoundManager::Ok();
    Say(key);
}

// Passes notRecord on, whereas Say leaves it to Show's default.
void Problem(std::string_view key, bool notRecord) {
    SoundManager::Error();
    Notification::Show(TextOf(key), notRecord);
}

}  // namespace quorvane::Notices
