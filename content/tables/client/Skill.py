"""The rows of sources/skills.tsv, each described from its own effect text so that the numbers cannot drift."""

from functools import reduce

DESCRIPTION_COLUMNS = {
    "Korean": "스킬설명",
    "English": "EnglishDesc",
    "Japanese": "JapaneseDesc",
    "Chinese": "ChineseDesc",
    "Spanish": "SpanishDesc",
}
GROUP_TARGETS = ("모든적", "모든아군", "맨앞제외모든적", "자신제외모든아군")
DURATION_KEYS = {"td": "tdd", "tmd": "tmdd"}
STATUS_VERBS = ("inflict", "grant")
TOLD_LAST = ("sgup", "rqt")


def parse_effects(text):
    return {key: value for key, _, value in (part.partition("-") for part in text.split("/"))}


class Description:
    """Words one skill in one language, a sentence for each effect."""

    def __init__(self, phrases, target):
        self.phrases = phrases
        self.target = target
        self.target_named = False

    def tell(self, effects):
        effects = dict(sorted(effects.items(), key=lambda effect: effect[0] in TOLD_LAST))
        sentences = []
        while effects:
            sentences.append(self.take_sentence(effects))
        return self.join("sentences", sentences)

    def take_sentence(self, effects):
        """Words the first effect, and removes it and whatever else the sentence covers."""
        key = next(iter(effects))
        value = effects.pop(key)
        for verb in STATUS_VERBS:
            if f"{verb}:{key}" in self.phrases:
                alike = [other for other in effects if f"{verb}:{other}" in self.phrases and effects[other] == value]
                for other in alike:
                    del effects[other]
                *firsts, last = (self.phrases[f"{verb}:{status}"] for status in [key, *alike])
                listed = self.join("listEnd", [self.join("list", firsts), last]) if firsts else last
                return self.fill(verb, list=listed, turns=self.turns(value))
        if not value:
            return self.fill(f"special:{key}")
        if not value.isdigit():
            return self.fill(f"{key}:{value}")
        if key == "d" and "md" in effects:
            return self.fill("d+md", n=value, m=effects.pop("md"))
        duration = effects.pop(DURATION_KEYS[key]) if key in DURATION_KEYS else value
        return self.fill(key, n=value, turns=self.turns(duration))

    def fill(self, key, **values):
        phrase = self.phrases[key]
        return phrase.format(t=self.name_target() if "{t}" in phrase else "", **values)

    def name_target(self):
        again = "againAll" if self.target in GROUP_TARGETS else "again"
        word = again if self.target_named and self.target != "자신" else self.target
        self.target_named = True
        return self.phrases[f"target:{word}"]

    def turns(self, count):
        return self.phrases["turn" if count == "1" else "turns"].format(n=count)

    def join(self, key, texts):
        return reduce(lambda a, b: self.phrases[key].format(a=a, b=b), texts)


def rows(read):
    phrase_rows = read("sources/skill_phrases.tsv")
    phrasebooks = {language: {row["key"]: row[language] for row in phrase_rows} for language in DESCRIPTION_COLUMNS}
    showcases = []
    for skill in read("sources/skills.tsv"):
        showcase = skill.pop("showcase")
        row = {"code": skill["KoreanName"], **skill, "sound": ""}
        for language, column in DESCRIPTION_COLUMNS.items():
            row[column] = Description(phrasebooks[language], skill["타겟"]).tell(parse_effects(skill["스킬효과"]))
        yield row
        if showcase:
            # The copy that character creation shows; the monster-only mark keeps it out of the skill panel.
            showcases.append({**row, "code": showcase, "클래스": "몹전용-" + skill["클래스"]})
    yield from showcases
