"""Reads the tab-separated lists under content/art."""


class ArtError(Exception):
    """A fault in the sources, worded for whoever has to mend it."""


def map_rows(path, convert):
    """Return `convert(row)` for each row; a ValueError is reported with its file and line."""
    lines = enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
    rows = [(number, text.split("\t")) for number, text in lines if text.strip() and not text.startswith("#")]
    if not rows:
        return []
    header = rows[0][1]
    results = []
    for number, cells in rows[1:]:
        try:
            if any(cells[len(header) :]):
                raise ValueError("more cells than columns")
            cells = [cell.strip() for cell in cells] + [""] * len(header)
            results.append(convert(dict(zip(header, cells))))
        except ValueError as error:
            raise ArtError(f"{path}:{number}: {error}") from error
    return results


def lookup(options, name, kind):
    """The entry that a cell names."""
    if name not in options:
        raise ValueError(f"unknown {kind} '{name}'")
    return options[name]
