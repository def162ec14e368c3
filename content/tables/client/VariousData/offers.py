"""The prices, goods and purchase codes of the special shop's offers, and the store's catalogue."""

PRODUCT_MARK = "storeProduct"


def rows(read):
    for offer in read("sources/offers.tsv"):
        key = offer["key"]
        currency, _, price = offer["price"].partition("-")
        yield {"Key": key, "Value": price if currency == "cry" else key + "Taken"}
        yield {"Key": key + "Goods", "Value": offer["goods"]}
        if currency == "gold":
            yield {"Key": key + "Price", "Value": price}

    yield {"Key": "searchingPPP", "Value": PRODUCT_MARK}
    for index, product in enumerate(read("server/Product.tsv")):
        key = f"{PRODUCT_MARK}{index}"
        yield {"Key": key, "Value": product["id"], "Data": key}
        yield {"Key": product["id"] + "Price", "Value": product["price"]}
