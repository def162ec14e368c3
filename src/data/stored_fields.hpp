/*
 * Pairs record fields with the keys they are stored under. Each function takes a record and a
 * callable, and calls it once per listed field, in the order written, with the key and a reference
 * to the field. The record type is deduced, so one list serves a const record when writing and a
 * mutable one when reading, and the two directions can't drift apart. A field that is not listed
 * is not passed on in either direction. The keys are part of the saved data: renaming one would
 * cut off the values already stored under the old key.
 */
#pragma once

// The stored key of each plain field, listed once for reading and for writing. Only the JSON mapping includes this.
namespace quorvane {

/// An enumeration that is stored by number. The others are stored by name.
template <class Enum>
struct Numbered {
    // A reference, so that a reader can assign the enumeration through the wrapper. It must not be
    // kept longer than the record it points into.
    Enum& value;
};

// Lets a call write Numbered{piece.type} without spelling out the type. For a const record, Enum
// is deduced as a const type, so the wrapped value can't be changed while writing.
template <class Enum>
Numbered(Enum&) -> Numbered<Enum>;

// The callable has to accept every field type used here, so it is typically generic or overloaded.
// It is called many times and therefore never forwarded, since a forwarded temporary could be used
// up by the first call.
template <class Record, class Visit>
void VisitPlayer(Record& player, Visit&& visit) {
    visit("name", player.name);
    visit("firstPlay", player.firstPlay);
    visit("labyBossPosition", player.labyBossPosition);
    visit("money", player.money);
    visit("bountyTicket", player.bountyTicket);
    visit("clearedBoss", player.clearedBoss);
    visit("clearedQuest", player.clearedQuest);
    visit("questClearStageGroup", player.questClearStageGroup);
    visit("clearedContentsQuest", player.clearedContentsQuest);
    visit("clearedArenaRival", player.clearedArenaRival);
    visit("getFirstClearRewardArenaRival", player.getFirstClearRewardArenaRival);
    visit("arenaCoin", player.arenaCoin);
    visit("clearedJewelDungeon", player.clearedJewelDungeon);
    visit("clearedExpDungeon", player.clearedExpDungeon);
    visit("clearedGoldDungeon", player.clearedGoldDungeon);
    visit("clearedWitchDungeon", player.clearedWitchDungeon);
    visit("getSomeMoneyCount", player.getSomeMoneyCount);
    visit("adGoldTicket", player.adGoldTicket);
    visit("dailyRewardCount", player.dailyRewardCount);
    visit("craftingCount", player.craftingCount);
    visit("expandJewelInvenCount", player.expandJewelInvenCount);
    visit("expandEquipInvenCount", player.expandEquipInvenCount);
    visit("firstGoldBonus", player.firstGoldBonus);
    visit("firstCrystalBonus", player.firstCrystalBonus);
    visit("labyCount", player.labyCount);
    visit("labyX", player.labyX);
    visit("labyY", player.labyY);
    visit("getFaceCount", player.getFaceCount);
    visit("collectionReward", player.collectionReward);
    visit("getTowerReward", player.getTowerReward);
    // Progress that other rules build on: GetStageEnterable opens the next stage from it, and
    // SkillRules::IsClassOpen compares it with the unlock stages of the classes.
    visit("clearedStage", player.clearedStage);
    visit("accumulatedPayment", player.accumulatedPayment);
    visit("removeAds", player.removeAds);
    visit("dailyTicket", player.dailyTicket);
    visit("dailyQuest1", player.dailyQuest1);
    visit("dailyQuest2", player.dailyQuest2);
    visit("dailyQuest3", player.dailyQuest3);
    visit("dailyReward", player.dailyReward);
    visit("dailyGetFace", player.dailyGetFace);
    visit("purchasedItems", player.purchasedItems);
    visit("purchasedWeekly", player.purchasedWeekly);
    visit("purchasedMonthly", player.purchasedMonthly);
    visit("purchasedDaily", player.purchasedDaily);
    visit("sortiePresetNames", player.sortiePresetNames);
    visit("wentLaby", player.wentLaby);
    // The number of entries matters, not just their content: OfferedRaidRows adds its size to the
    // count of raids on offer.
    visit("clearedRaid", player.clearedRaid);
    visit("clearedAchievement", player.clearedAchievement);
    visit("sortiePreset", player.sortiePreset);
    visit("labyStartPos", player.labyStartPos);
    visit("labyState", player.labyState);
}

// Unlike the other three lists, this one has keys that differ from the member names, so a key
// can't be derived from its member.
template <class Record, class Visit>
void VisitCharacter(Record& character, Visit&& visit) {
    visit("id", character.id);
    visit("name", character.name);
    visit("level", character.level);
    visit("awaken", character.awaken);
    visit("exp", character.exp);
    visit("arenaWinning", character.arenaWinning);
    // The six attributes are stored under three-letter keys here, while VisitEquipment uses the
    // full words such as "strength". "int" could not be a member name in any case, as it is a C++
    // keyword.
    visit("str", character.strength);
    visit("dex", character.dexterity);
    visit("int", character.intelligence);
    visit("con", character.constitution);
    visit("wis", character.wisdom);
    visit("luc", character.luck);
    visit("face", character.face);
    visit("faceReal", character.faceReal);
    visit("race", character.race);
    // The key has a double "t", unlike the member. It must stay so to match stored characters.
    visit("targetting", character.targeting);
    visit("tendency", character.tendency);
    visit("lowSpeeding", character.lowSpeeding);
    visit("basicAttack", character.basicAttack);
    visit("method", character.useSkillMethod);
    visit("efficient", character.useSkillEfficient);
    visit("mainClass", character.mainClass);
    visit("warrior", character.warrior);
    visit("rogue", character.rogue);
    visit("hunter", character.hunter);
    visit("pyro", character.pyro);
    visit("cryo", character.cryo);
    visit("enhancer", character.enhancer);
    visit("curse", character.curse);
    visit("holy", character.holy);
    // Singular in the key, plural in the member. This list and the next hold skill names as
    // SkillRules::HasLearned and IsUsing compare them, so changing a skill's key in the table
    // would detach it from characters already saved.
    visit("usableSkill", character.usableSkills);
    visit("skills", character.skills);
    // Decides whether the character may equip a top-tier skill, see SkillRules::MostTopTierSkills.
    visit("isCreateStone", character.isCreateStone);
    visit("addSkillPoint", character.addSkillPoint);
    visit("addStatPoint", character.addStatPoint);
    visit("addSkillCount", character.addSkillCount);
}

template <class Record, class Visit>
void VisitEquipment(Record& piece, Visit&& visit) {
    visit("name", piece.name);
    visit("itemCode", piece.itemCode);
    visit("grade", piece.grade);
    visit("upgrade", piece.upgrade);
    visit("locker", piece.locker);
    // Stored by number, as are specialJewelStat and atkmatk. The numeric values of these
    // enumerations are thus part of the saved data: inserting or reordering enumerators so that
    // values shift would change what existing pieces mean.
    visit("type", Numbered{piece.type});
    visit("specialJewelStat", Numbered{piece.specialJewelStat});
    visit("strength", piece.strength);
    visit("dexterity", piece.dexterity);
    visit("intelligence", piece.intelligence);
    visit("constitution", piece.constitution);
    visit("wisdom", piece.wisdom);
    visit("luck", piece.luck);
    visit("maxHp", piece.maxHp);
    visit("maxMp", piece.maxMp);
    visit("atk", piece.atk);
    visit("matk", piece.matk);
    visit("addAtk", piece.addAtk);
    visit("addMAtk", piece.addMAtk);
    visit("defPercent", piece.defPercent);
    visit("mdefPercent", piece.mdefPercent);
    visit("def", piece.def);
    visit("mdef", piece.mdef);
    visit("evade", piece.evade);
    visit("accuracy", piece.accuracy);
    visit("criticalHit", piece.criticalHit);
    visit("criticalResist", piece.criticalResist);
    visit("criticalDamage", piece.criticalDamage);
    visit("speed", piece.speed);
    visit("ccHit", piece.ccHit);
    visit("ccResist", piece.ccResist);
    visit("healCriticalHit", piece.healCriticalHit);
    visit("healCriticalDamage", piece.healCriticalDamage);
    visit("dealAmplification", piece.dealAmplification);
    visit("atkmatk", Numbered{piece.atkmatk});
}

template <class Record, class Visit>
void VisitMail(Record& mail, Visit&& visit) {
    visit("arenaLose", mail.arenaLose);
    visit("arenaWin", mail.arenaWin);
    visit("time", mail.time);
    visit("expireTime", mail.expireTime);
    visit("crystal", mail.crystal);
    visit("gold", mail.gold);
    visit("itemCode", mail.itemCode);
    visit("equipmentCode", mail.equipmentCode);
    visit("description", mail.description);
    visit("check", mail.check);
}

}  // namespace quorvane
