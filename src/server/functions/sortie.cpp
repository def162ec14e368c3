// What the player does before a battle: saving parties and answering the quiz.

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/party_presets.hpp"
#include "data/quiz_rules.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

using Texts = std::vector<std::string>;

constexpr std::size_t MaxIdLength = 64;
constexpr std::string_view LastQuizReward = "lastQuizReward";

struct Presets {
    std::vector<Texts> parties;
    Texts names;
};

/// Two JSON arrays with a slash between them. Only parsing can tell where the first ends, as texts may hold slashes.
Presets ParsePresets(const std::string& text) {
    try {
        std::istringstream stream(text);
        nlohmann::json parties;
        stream >> parties;
        Validate(stream.get() == '/', "the names are missing");
        return {parties.get<std::vector<Texts>>(), nlohmann::json::parse(stream).get<Texts>()};
    } catch (const nlohmann::json::exception&) {
        throw BadRequest("the presets are malformed");
    }
}

/// Its ids need not exist: a member may have been deleted since.
bool IsParty(const Texts& ids) {
    return ids.size() <= MaxPartySize &&
           std::ranges::all_of(ids, [](const std::string& id) { return id.size() <= MaxIdLength; });
}

Answer SavePresets(Call& call) {
    Presets presets = ParsePresets(call.parameter.Text());
    Validate(presets.parties.size() == presets.names.size() && std::ranges::all_of(presets.parties, IsParty),
             "the presets are malformed");
    Require(presets.parties.size() <= MaxPresets);
    Require(
        std::ranges::all_of(presets.names, [](const std::string& name) { return PresetNameRefusal(name).empty(); }));
    call.player.Data().sortiePreset = std::move(presets.parties);
    call.player.Data().sortiePresetNames = std::move(presets.names);
    return Done();
}
SERVER_FUNCTION(SavePresets);

Answer QuizCorrectReward(Call& call) {
    const std::optional<UtcTime> last = ParseIsoTime(call.player.State(LastQuizReward));
    // Another device may ask too early. Its answer earns nothing, but must still let the player pass.
    if (last && call.now - *last < Quiz::Pause) {
        return Refuse().Context("quiCR").Line("success");
    }
    call.player.SetState(LastQuizReward, FormatIsoTime(call.now));
    call.player.Grant(Resource::Gold, Quiz::RewardGold);
    return Done().Context("quiCR").Line("success");
}
SERVER_FUNCTION(QuizCorrectReward);

}  // namespace
}  // namespace quorvane::server
