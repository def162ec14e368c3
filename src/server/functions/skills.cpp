// Learning skills and paying for a reset of the class points. Neither asks for a reload, which would wipe the class
// points that the client has not saved yet.

#include <algorithm>

#include "data/skill_rules.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// "index/code". The class points that the skill needs are checked when it is equipped.
Answer PurchaseSkill(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 2);
    Character& character = call.player.CharacterAt(fields[0].Integer());
    const std::string& code = fields[1].Text();
    Require(std::ranges::count(SkillRules::PlayerSkills(call.tables), code) > 0);

    const SkillPtr skill = call.tables.skillListDB.GetSkta(code, call.tables.language);
    Require(!SkillRules::HasLearned(character, *skill));
    Require(SkillRules::IsOpen(*skill, call.player.Data(), call.tables));
    call.player.Spend(Resource::Gold, SkillRules::GetSkillPrice(*skill));
    character.usableSkills.push_back(code);
    return Done();
}
SERVER_FUNCTION(PurchaseSkill);

Answer InitSkillPointsPurchaseMoney(Call& call) {
    call.player.Spend(Resource::Gold, call.content.Int("AdGold"));
    return Done();
}
SERVER_FUNCTION(InitSkillPointsPurchaseMoney);

}  // namespace
}  // namespace quorvane::server
