"""Every enemy: the monsters of sources/monsters.tsv at each level that they are met, and the arena's rivals."""

import re

STATS = ("STR", "DEX", "INT", "CON", "WIS", "LUK")
NAME_COLUMNS = ("EnglishName", "JapaneseName", "ChineseName", "SpanishName")
WAVE_TABLES = ("client/Stage.tsv", "client/BossStage.tsv", "client/Raid.tsv")
FIRST_LEVEL_POINTS = 3
# Players gain attack and health from gear, but little speed or luck; so these stats follow the level alone.
FINESSE_STATS = ("DEX", "WIS", "LUK")
FINESSE_POINTS_PER_LEVEL = 4
# A boss lasts long enough to show its tricks.
BOSS_GRADE = "보스몹"
BOSS_STAMINA = 3

RIVAL_TEAMS = 60
RIVAL_LEVELS = (15, 52)
RIVAL_NAMES = ("Challenger", "挑戦者", "挑战者", "Aspirante")
# Each third of the ladder wears portraits of one grade: (grade, portraits in it).
RIVAL_FACES = ((2, 30), (3, 61), (4, 57))
SKILL_SLOT_LEVELS = (2, 5, 10, 16, 24, 45)


class Bestiary:
    def __init__(self, read):
        self.roles = {role["role"]: role for role in read("sources/roles.tsv")}
        self.regions = read("sources/regions.tsv")
        self.curve = [(1, FIRST_LEVEL_POINTS)] + [(int(row["level"]), int(row["points"])) for row in self.regions]

    def points(self, level):
        """Stat points at a level. They climb slowly, then steeply, through a region, as new gear comes late in it."""
        for (low, low_points), (high, high_points) in zip(self.curve, self.curve[1:]):
            if level <= high:
                return low_points + (high_points - low_points) * ((level - low) / (high - low)) ** 2
        return high_points * level / high

    def skill_tier(self, level):
        return max(int(region["skillTier"]) for region in self.regions if int(region["level"]) <= level)

    def stats(self, monster, level, might):
        points = self.points(level) * int(monster["might"]) / 100 * might / 100
        budgets = dict.fromkeys(STATS, points)
        budgets |= dict.fromkeys(FINESSE_STATS, min(points, level * FINESSE_POINTS_PER_LEVEL))
        if monster["grade"] == BOSS_GRADE:
            budgets["CON"] *= BOSS_STAMINA
        shares = self.roles[monster["role"]]
        return {stat: max(1, round(budgets[stat] * int(shares[stat]) / 100)) for stat in STATS}

    def row(self, monster, name, level, might=100):
        role = self.roles[monster["role"]]
        return {
            "key": name,
            "code": monster.get("code", f"c{monster['picture']}{name.partition('[')[2]}"),
            "이름": name,
            **{column: monster[column] for column in NAME_COLUMNS},
            "이미지": monster["picture"],
            "레벨": level,
            **self.stats(monster, level, might),
            "등급": monster["grade"],
            "종족": monster["race"],
            "기본공격": role["attack"],
            "타게팅": role["targeting"],
            "성향": role["tendency"],
            "속도조절(느리게)": role["slow"],
            "특수스탯(능력)": monster["special"],
            "스킬": monster["skills"],
        }


def monster_rows(read, bestiary):
    monsters = {monster["name"]: monster for monster in read("sources/monsters.tsv")}
    for name, monster in monsters.items():
        if monster["kind"] == "dungeon":
            for floor in read("sources/dungeon_floors.tsv"):
                yield bestiary.row(monster, f"{name}[{floor['floor']}", int(floor["level"]), int(floor["might"]))
        else:
            yield bestiary.row(monster, name, int(monster["level"]))

    # A wave entry "name[12" asks for that monster at level 12.
    entries = (entry for table in WAVE_TABLES for row in read(table) for entry in re.split("[,/]", row["적"]))
    for entry in dict.fromkeys(entries):
        name, _, level = entry.partition("[")
        if level:
            yield bestiary.row(monsters[name], entry, int(level))


def rival_rows(read, bestiary):
    tiers = {skill["KoreanName"]: int(skill["요구레벨"]) for skill in read("sources/skills.tsv")}
    builds = {build["build"]: build for build in read("sources/builds.tsv")}
    lineups = read("sources/rival_lineups.tsv")
    number = 0
    for team in range(RIVAL_TEAMS):
        level = RIVAL_LEVELS[0] + (RIVAL_LEVELS[1] - RIVAL_LEVELS[0]) * team // (RIVAL_TEAMS - 1)
        tier = bestiary.skill_tier(level)
        slots = sum(level >= needed for needed in SKILL_SLOT_LEVELS)
        face_grade, face_count = RIVAL_FACES[team * len(RIVAL_FACES) // RIVAL_TEAMS]
        lineup = lineups[team % len(lineups)]
        for build, race in zip(lineup["classes"].split(","), lineup["races"].split(",")):
            number += 1
            skills = [skill for skill in builds[build]["skills"].split(",") if tiers[skill] <= tier]
            rival = {
                **dict(zip(NAME_COLUMNS, RIVAL_NAMES)),
                "code": f"ar1-{number}",
                "picture": f"{face_grade} ({number * 7 % face_count + 1})",
                "grade": "N",
                "race": race,
                "role": builds[build]["role"],
                "might": lineup["might"],
                "special": "",
                "skills": ",".join(skills[:slots]),
            }
            # "rn:" has the battle give the rival a person's name.
            yield bestiary.row(rival, f"rn:{number}", level)


def rows(read):
    bestiary = Bestiary(read)
    yield from monster_rows(read, bestiary)
    yield from rival_rows(read, bestiary)
