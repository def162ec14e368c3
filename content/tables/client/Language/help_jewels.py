"""The help's entry for each kind of jewel, with the bonuses that the server can roll for it."""

LANGUAGES = ("Korean", "English", "Japanese", "Chinese", "Spanish")
MAIN_STATS = ("atk/matk", "atk/matk", "ccHit", "ccResist", "criticalHit", "criticalResist")
# How each language writes a label before its value, and the mark between the bonuses.
COLONS = {"Japanese": "：", "Chinese": "："}
SEPARATORS = {"Japanese": "・", "Chinese": "、"}


def rows(read):
    options = read("server/JewelOption.tsv")
    for socket, main in enumerate(MAIN_STATS, 1):
        rolled = [f"[{row['option']}]" for row in options if str(socket) in row["sockets"].split(",")]
        name = f"<color=#e2b659><b>[Jewel{socket}]</b></color>"

        def text(language):
            colon = COLONS.get(language, ": ")
            bonuses = SEPARATORS.get(language, " · ").join(rolled)
            return f"{name}/n[help:주옵션]{colon}[{main}]/n[help:부옵션]{colon}{bonuses}"

        yield {"Key": f"help:Jewel{socket}"} | {language: text(language) for language in LANGUAGES}
