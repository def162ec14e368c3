"""The texts of the rank-reward lists, made from what the server pays. The game shows them as they stand."""

BOARDS = {"TRR": "Tower", "ARR": "ArenaScore"}
NAMES = {"crystal": "Crystal", "gold": "Gold"}


def describe(reward):
    parts = (part.split("-") for part in reward.split(","))
    return " + ".join(f"{int(count):,} {NAMES[what]}" for what, count in parts)


def rows(read):
    for band in read("server/RankReward.tsv"):
        if band["topPercent"]:
            yield {"Key": f"등{band['topPercent']}", "Value": f"Top {band['topPercent']}%"}
        for prefix, board in BOARDS.items():
            yield {"Key": f"{prefix}{band['band']}", "Value": describe(band[board])}
