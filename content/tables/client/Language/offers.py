"""The shop's texts that name an amount. They take it from the tables by which the server gives."""

LANGUAGES = ("Korean", "English", "Japanese", "Chinese", "Spanish")
LADDERS = (
    ("골보", "FirstGoldBonus", "firstpurchasegoldbonus"),
    ("크보", "FirstCrystalBonus", "firstpurchasecrystalbonus"),
)
EXPLAINED_OFFERS = {"주간골드500광고": "weeklygold500", "일일골드200광고": "daily100G"}


def rows(read):
    patterns = {row["Key"]: row for row in read("sources/offer_texts.tsv")}
    offers = {offer["key"]: offer["goods"] for offer in read("sources/offers.tsv")}
    products = {product["id"]: product["reward"] for product in read("server/Product.tsv")}
    bonuses = {bonus["key"]: bonus["reward"] for bonus in read("server/Bonus.tsv")}

    def text(key, pattern, reward, **values):
        amount = f"{int(reward.partition('-')[2]):,}"
        return {"Key": key} | {name: patterns[pattern][name].format(amount=amount, **values) for name in LANGUAGES}

    for reward in sorted(set(offers.values())):
        if reward.startswith("gold-"):
            yield text(f"골드수량:{reward.removeprefix('gold-')}", "gold", reward)

    # A product of several things has a name of its own in shop.tsv; any other is called after what it holds.
    equipment = {f"equip:{piece['code']}": piece for piece in read("client/EquipmentData.tsv")}
    for product, reward in products.items():
        if reward in equipment:
            yield {"Key": f"팩:{product}"} | {name: equipment[reward][f"{name}Name"] for name in LANGUAGES}
        elif reward and "," not in reward:
            yield text(f"팩:{product}", reward.partition("-")[0], reward)

    for key, offer in EXPLAINED_OFFERS.items():
        yield text(key, key, offers[offer])

    for key, function, prefix in LADDERS:
        steps = [reward for name, reward in (bonuses | products).items() if name.startswith((function, prefix))]
        for step, reward in enumerate(steps, 1):
            yield text(f"{key}{step}", key, reward, step=step, steps=len(steps))
