"""The help's entry for each kind of jewel, with the bonuses that the server can roll for it."""

LANGUAGES = ("Korean", "English", "Japanese", "Chinese", "Spanish")
# Japanese and Chinese write full-width marks that hold their own space.
LABEL_MARK = {"Korean": ": ", "English": ": ", "Japanese": "：", "Chinese": "：", "Spanish": ": "}
LIST_MARK = {"Korean": " · ", "English": " · ", "Japanese": "・", "Chinese": "、", "Spanish": " · "}
MAIN_STATS = ("atk/matk", "atk/matk", "ccHit", "ccResist", "criticalHit", "criticalResist")


def rows(read):
    options = read("server/JewelOption.tsv")
    for socket, main in enumerate(MAIN_STATS, 1):
        bonuses = [f"[{row['option']}]" for row in options if str(socket) in row["sockets"].split(",")]
        name = f"<color=#e2b659><b>[Jewel{socket}]</b></color>"
        yield {"Key": f"help:Jewel{socket}"} | {
            language: f"{name}/n[help:주옵션]{LABEL_MARK[language]}[{main}]"
            f"/n[help:부옵션]{LABEL_MARK[language]}{LIST_MARK[language].join(bonuses)}"
            for language in LANGUAGES
        }
