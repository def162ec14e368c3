"""The tower's 110 floors: the keeper's face, health and speed."""

FLOORS = 110
FACES = 59


def rows(read):
    wild = [monster["picture"] for monster in read("sources/monsters.tsv") if monster["kind"] == "wild"]
    for face in range(FACES):
        yield {"Key": f"tf{face + 1}", "Value": wild[face * (len(wild) - 1) // (FACES - 1)]}
    for floor in range(1, FLOORS + 1):
        yield {"Key": f"thp{floor}", "Value": 200 + 60 * floor + floor**3 // 20}
        yield {"Key": f"tspeed{floor}", "Value": 250 + 5 * floor}
