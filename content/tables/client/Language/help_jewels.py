"""The help's entry for each kind of jewel, with the bonuses that the server can roll for it."""

LANGUAGES = ("Korean", "English", "Japanese", "Chinese", "Spanish")
MAIN_STATS = ("atk/matk", "atk/matk", "ccHit", "ccResist", "criticalHit", "criticalResist")


def rows(read):
    options = read("server/JewelOption.tsv")
    for socket, main in enumerate(MAIN_STATS, 1):
        bonuses = " · ".join(f"[{row['option']}]" for row in options if str(socket) in row["sockets"].split(","))
        name = f"<color=#e2b659><b>[Jewel{socket}]</b></color>"
        text = f"{name}/n[help:주옵션]: [{main}]/n[help:부옵션]: {bonuses}"
        yield {"Key": f"help:Jewel{socket}"} | dict.fromkeys(LANGUAGES, text)
