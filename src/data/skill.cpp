/*
 * Turns a skill's effect text into field values, and answers questions about a skill: its texts in
 * the player's language, its class word and whether a character may use it. ParseEffects cuts the
 * text into parts and looks each key up in the tables below, first the numbers, then the texts,
 * then the special effects. The first two tables hold pointers to members, which lets one loop
 * fill any of the fields.
 */
#include "data/skill.hpp"

#include "data/character.hpp"
#include "data/data_error.hpp"
#include "data/growth.hpp"
#include "data/tables.hpp"
#include "data/word_table.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

// A new numeric effect needs a field in Skill and an entry here; ParseEffects itself stays as it
// is.
constexpr Word<int Skill::*> NumberKeys[] = {
    {"d", &Skill::damagePercent},
    {"td", &Skill::perTurnDamage},
    {"tdd", &Skill::perTurnDamageDuration},
    {"md", &Skill::magicDamagePercent},
    {"tmd", &Skill::perTurnMagicDamage},
    {"tmdd", &Skill::perTurnMagicDamageDuration},
    {"h", &Skill::healPercent},
    {"sh", &Skill::selfHealPercent},
    {"hper", &Skill::recoveryPercent},
    {"hperm", &Skill::selfRecoveryPercent},
    {"mper", &Skill::recoveryManaPercent},
    {"shield", &Skill::shield},
    {"shield2", &Skill::shield2},
    {"shield3", &Skill::shield3},
    {"dkai", &Skill::attackCount},
    {"npred", &Skill::reductionNowHpPercent},
    {"ad", &Skill::additionalDamageOnHit},
    {"ffffd", &Skill::painFromMagicAtk},
    {"imm", &Skill::immune},
    {"invinc", &Skill::invincible},
    {"sile", &Skill::silence},
    {"stun", &Skill::stun},
    {"dobal", &Skill::taunt},
    {"confuse", &Skill::confuse},
    {"gred", &Skill::gaugeReduction},
    {"healred", &Skill::healReduction},
    {"hide", &Skill::hide},
    {"ared", &Skill::attackReduction},
    {"mared", &Skill::magicAttackReduction},
    {"aup", &Skill::attackUp},
    {"maup", &Skill::magicAttackUp},
    {"sup", &Skill::speedUp},
    {"sdown", &Skill::speedDown},
    {"evaup", &Skill::evadeUp},
    {"evadown", &Skill::evadeDown},
    {"evauuuup", &Skill::evadeHyperUp},
    {"acup", &Skill::accuracyUp},
    {"acdown", &Skill::accuracyDown},
    {"th", &Skill::energy},
    {"hg", &Skill::hangi},
    {"erup", &Skill::resistUp},
    {"erdown", &Skill::resistDown},
    {"ehup", &Skill::effectHitUp},
    {"ehdown", &Skill::effectHitDown},
    {"defup", &Skill::defenseUp},
    {"mdefup", &Skill::magicDefenseUp},
    {"defdown", &Skill::defenseDown},
    {"mdefdown", &Skill::magicDefenseDown},
    {"critup", &Skill::criticalUp},
    {"critdown", &Skill::criticalDown},
    {"anj", &Skill::anjung},
    {"gup", &Skill::gaugeUp},
    {"sgup", &Skill::selfGaugeUp},
    {"alcoolred", &Skill::skillCooldownReduction},
    {"fir", &Skill::flame},
    {"atkup", &Skill::atkAttach},
    {"satkup", &Skill::selfAtkAttach},
    {"matkup", &Skill::matkAttach},
    {"smatkup", &Skill::selfMAtkAttach},
    {"rqt", &Skill::requireTurn},
};

constexpr Word<std::string Skill::*> TextKeys[] = {{"sum", &Skill::summon}, {"setcool", &Skill::setCooldown}};

// These keys need no value: the key itself is stored. A key found neither here nor in the two
// tables above is passed over without an error.
constexpr std::string_view SpecialEffects[] = {
    "suugeki",      "ignite",   "break",      "division",    "drain",     "drain2",     "cayne",
    "suicidebomb",  "shred",    "rage",       "hibernation", "rapidHeal", "debilitate", "bleeeeds",
    "hellfire",     "cure",     "sightsteal", "curse",       "dispel",    "rush",       "storm",
    "Obliteration", "jegal",    "mabun",      "songil",      "dengeki",   "chumi",      "initSkillCoolRandom1",
    "drainAttack",  "drainAll", "gale",       "ressr",       "death",     "curses",     "holyarrow",
    "muryeok",      "callF",    "desma",      "endure",      "solution",  "chigi",      "allpel",
    "instantdeath", "iA",       "flames",     "selfcure",    "headshot",  "sosang",     "decep",
    "jhd",          "sadf",     "jp",         "callbell",    "dth",       "fcuse",      "chill",
    "surybar",      "auraaT",   "sasl",       "Recycle",     "pyosik",    "gantal",     "dajuk",
    "habu",         "mebok",    "ready",      "allAbsorb",   "gangrim",   "pibi",       "liberation",
    "maryukgum",    "magAr",    "darkflame",  "jiban",       "suhu",      "drain3"};

/// The special effects that cannot be used before a certain turn.
constexpr Word<int> EarliestTurns[] = {{"division", 2}, {"Obliteration", 16}, {"callbell", 6}};

}  // namespace

// "d-150/stun-1/ignite" sets damagePercent to 150, stun to 1 and specialEffect to "ignite".
// Nothing is reset first, so fields the text does not name keep what they held. There is one
// specialEffect field, so the last special effect in the text wins.
void Skill::ParseEffects(std::string_view function) {
    for (const std::string& part : Split(function, "/")) {
        // The dash separates key from value and only the second piece is read, so a value cannot
        // contain a dash and a number cannot be negative.
        const std::vector<std::string> pieces = Split(part, "-");
        const std::string& key = pieces.front();
        // Called only once a key is known to need a value, so "ignite" alone passes while "d"
        // alone throws. The message uses name, which should be filled in before parsing.
        const auto value = [&]() -> const std::string& {
            if (pieces.size() < 2) {
                throw DataError{fmt::format("skill {}: the effect '{}' has no value", name, key)};
            }
            return pieces[1];
        };

        if (const auto number = LookUp(NumberKeys, key)) {
            this->*number = ParseInt(value());
        } else if (const auto text = LookUp(TextKeys, key)) {
            this->*text = value();
        } else if (std::ranges::count(SpecialEffects, key) > 0) {
            specialEffect = key;
            // An effect without an entry falls back to the present requireTurn and so leaves an
            // earlier "rqt" alone. For the others the order in the text counts: "rqt-3/division"
            // ends with 2, "division/rqt-3" with 3.
            requireTurn = LookUp(EarliestTurns, key, requireTurn);
        }
    }
}

std::string Skill::GetNameLanguage() const {
    const SkillList& table = GameTables().skillListDB;
    return table.LocalizedCell(table.SearchData(name), NameColumns, CurrentLanguage());
}

std::string Skill::GetExplanationLanguage() const {
    return Localize::LoadLocalize(explanation);
}

std::string Skill::GetClassLanguage() const {
    return Calculator::GetClassName(skillClass);
}

bool Skill::CheckUsable(const Character& character) const {
    // None and ForMonster lie outside the player classes, so there are no class points to compare;
    // the skill is then logged and counted as usable.
    if (!IsPlayerClass(skillClass)) {
        Log::Error("what? {}", name);
        return true;
    }
    return character.ClassPoints(skillClass) >= skillRequireClassLevel;
}

std::string_view ClassWord(Skill::Class skillClass) {
    // Indexed by the enum value, so the words must follow the order of Skill::Class, with the
    // empty one in the place of None. Holy is 8, the last of the nine; ForMonster would be 9, past
    // the end, which the IsPlayerClass test prevents.
    static constexpr std::string_view Words[] = {"", "전사", "도적", "사냥꾼", "화염", "냉기", "강화", "저주", "신성"};
    return IsPlayerClass(skillClass) ? Words[static_cast<std::size_t>(skillClass)] : "";
}

}  // namespace quorvane
