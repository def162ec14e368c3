"""The texts of the rank-reward lists, made from what the server pays. Their words are language tokens."""

BOARDS = {"TRR": "Tower", "ARR": "ArenaScore"}
TEXTS = {"crystal": "<color=#4ee6ff>[크리스탈] {:,}</color>", "gold": "<color=#e2b659>[골드] {:,}</color>"}


def describe(reward):
    parts = (part.split("-") for part in reward.split(","))
    return "  +  ".join(TEXTS[what].format(int(count)) for what, count in parts)


def rows(read):
    for band in read("server/RankReward.tsv"):
        if band["topPercent"]:
            yield {"Key": f"등{band['topPercent']}", "Value": f"[랭킹:상위] {band['topPercent']}%"}
        for prefix, board in BOARDS.items():
            yield {"Key": f"{prefix}{band['band']}", "Value": describe(band[board])}
