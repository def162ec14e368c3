"""The odds of the portrait draw and the list of collection rewards, written from the tables that the server uses."""

LANGUAGES = ("Korean", "English", "Japanese", "Chinese", "Spanish")
# How each language writes a label and its value, a list, a count and an amount of gold (as patterns.tsv and
# counts.tsv do for the texts that code puts together).
LABELLED = {"Japanese": "{0}：{1}", "Chinese": "{0}：{1}"}
LISTED = {"Japanese": "、", "Chinese": "、"}
COUNTED = {"Korean": "{0} {1}개", "Japanese": "{0}×{1}", "Chinese": "{0}×{1}"}
AMOUNT = {"Japanese": "{1}{0}", "Chinese": "{1}{0}"}
GRADE_COLOURS = {"2": "#59ff4e", "3": "#4ee6ff", "4": "#fc4eff", "5": "#ff4e5e"}
# What FaceRewards::GradeReward grants.
FULL_SET_REWARDS = {
    "2": "createStone-1",
    "3": "awkSton4-1,accessoryStone-1",
    "4": "createStone-3,awakenFruit-5,memoryFruit-5,statFruit-50,talentFruit-200,gold-50000",
}


def grade_name(grade):
    return f"<color={GRADE_COLOURS[grade]}><b>[외렙{grade}]</b></color>"


def prize(code, count, language):
    if code == "gold":
        return AMOUNT.get(language, "{1} {0}").format("[외형보상골드]", f"{int(count):,}")
    return COUNTED.get(language, "{0} ×{1}").format(f"[i-{code}]", f"{int(count):,}")


def prizes(reward, language):
    parts = (part.split("-") for part in reward.split(","))
    return LISTED.get(language, ", ").join(prize(code, count, language) for code, count in parts)


def odds(draws):
    total = sum(float(row["weight"]) for row in draws)
    return "     ".join(f"{grade_name(row['grade'])} {100 * float(row['weight']) / total:.3g}%" for row in draws)


def reward_list(rewards, language):
    sections = ["[외형보상안내]"]
    for grade in GRADE_COLOURS:
        steps = [(row["grade:copies"].split(":"), row["reward"]) for row in rewards]
        lines = [(copies, reward) for (of_grade, copies), reward in steps if of_grade == grade]
        if grade in FULL_SET_REWARDS:
            lines.append(("[등급완성보상]", FULL_SET_REWARDS[grade]))
        labelled = LABELLED.get(language, "{0}: {1}")
        listed = (labelled.format(f"<color=#e2b659>{label}</color>", prizes(reward, language)) for label, reward in lines)
        sections.append("/n".join([grade_name(grade), *listed]))
    return "/n/n".join(sections)


def rows(read):
    yield {"Key": "외형확률"} | dict.fromkeys(LANGUAGES, odds(read("server/FaceDraw.tsv")))
    rewards = read("server/FaceReward.tsv")
    yield {"Key": "수집보상목록"} | {language: reward_list(rewards, language) for language in LANGUAGES}
