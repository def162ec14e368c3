"""The special shop's rows, made from the offers and products that the server sells (see docs/shop.md)."""

COLUMNS = ("key", "item", "cost", "lockCode", "hideCode", "iap", "package")
CURRENCIES = {"gold": "골드", "crystal": "크리스탈"}
EQUIPMENT = "equip:"


class Goods:
    """Writes one part of a reward, such as "statFruit-3", in the two forms that a row uses."""

    def __init__(self, read):
        tables = read("client/Item.tsv") + read("client/EquipmentData.tsv")
        self.names = {row["code"]: row["KoreanName"] for row in tables}

    def title(self, part):
        code, _, count = part.partition("-")
        if code == "gold":
            return f"lan-골드수량:{count}"
        if code == "arenaKey":
            return f"아레나 열쇠*{count}"
        return f"i-{self.names[code]}*{count}"

    def picture(self, part):
        code, _, count = part.partition("-")
        if code in CURRENCIES:
            return f"{CURRENCIES[code]}-{count}"
        if code == "arenaKey":
            return code  # its title brings the picture
        if code.startswith(EQUIPMENT):
            return f"eq-{self.names[code.removeprefix(EQUIPMENT)]}"
        return f"i-{self.names[code]}-{count}"


def offer_row(offer, goods):
    # A crystal offer is noted under its key, any other under the value of that key: see VariousData/offers.py.
    is_crystal = offer["price"].startswith("cry-")
    code = offer["key"] if is_crystal else offer["key"] + "Taken"
    return {
        "key": offer["key"],
        "item": goods.title(offer["goods"]),
        "cost": offer["price"] or "adOrSkip",
        "lockCode": offer["limit"] and f"{offer['limit']}-{code}",
        "hideCode": offer["after"] and f"notpurchase-{offer['after']}",
        "iap": offer["action"],
        "package": goods.picture(offer["goods"]),
    }


def product_row(index, product, goods):
    parts = product["reward"].split(",")
    return {
        "key": product["id"],
        "item": f"lan-팩:{product['id']}",
        "cost": f"iap-{product['price']}",
        "lockCode": product["limit"] and f"{product['limit']}-{product['id']}",
        "hideCode": product["level"] and f"HighLevel-{product['level']}",
        "iap": f"pid-{index}",
        "package": "img-noAds" if product["removesAds"] else "/".join(map(goods.picture, parts)),
    }


def rows(read):
    goods = Goods(read)
    tabs = {}
    for offer in read("sources/offers.tsv"):
        tabs.setdefault(offer["tab"], []).append(offer_row(offer, goods))
    for index, product in enumerate(read("server/Product.tsv")):
        if product["tab"]:
            tabs.setdefault(product["tab"], []).append(product_row(index, product, goods))
    for tab, lines in tabs.items():
        yield dict.fromkeys(COLUMNS, "") | {"key": f"ShopLineIndicate-[{tab}]"}
        yield from lines
