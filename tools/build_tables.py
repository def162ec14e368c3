"""Joins content/tables into one TSV file for each table.

A table is <Name>.tsv, or a folder <Name>/ whose files are joined in name order under their common header.
In place of a .tsv file may stand a .py file for rows that follow a formula: its `rows(read)` yields one
dictionary for each row, from column name to cell. `read("sources/x.tsv")` gives it another file of
content/tables in the same form.
"""

import argparse
import runpy
import sys
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "content" / "tables"
SIDES = ("client", "server")
UNIQUE_KEYS = ("Language", "VariousData")


class TableError(Exception):
    pass


def read_grid(path):
    """The rows of a TSV file, padded to the width of the first, as editors drop trailing tabs."""
    rows = [line.split("\t") for line in path.read_text(encoding="utf-8").replace("\r", "").split("\n") if line]
    for number, row in enumerate(rows, 1):
        if len(row) > len(rows[0]):
            raise TableError(f"{path}:{number}: more cells than the first row has")
        row += [""] * (len(rows[0]) - len(row))
    return rows


def read_records(name):
    header, *rows = read_grid(TABLES / name)
    return [dict(zip(header, row)) for row in rows]


def formula_grid(path, header):
    records = list(runpy.run_path(str(path))["rows"](read_records))
    header = header or list(records[0])
    unknown = {column for record in records for column in record} - set(header)
    if unknown:
        raise TableError(f"{path}: unknown columns {sorted(unknown)}")
    return [header] + [[str(record.get(column, "")) for column in header] for record in records]


def join(name, files):
    header = next((read_grid(path)[0] for path in files if path.suffix == ".tsv"), None)
    rows, homes, repeated = [], {}, []
    for path in files:
        first, *body = read_grid(path) if path.suffix == ".tsv" else formula_grid(path, header)
        header = header or first
        if first != header:
            raise TableError(f"{path}: the header differs from {header}")
        for row in body:
            if name in UNIQUE_KEYS and row[0] in homes:
                repeated.append(f"{path}: the key {row[0]} is already in {homes[row[0]].name}")
            homes[row[0]] = path
        rows += body
    if repeated:
        raise TableError("\n".join(repeated))
    return "".join("\t".join(row) + "\n" for row in [header] + rows)


def build_side(source, out):
    out.mkdir(parents=True, exist_ok=True)
    stale = set(out.iterdir())
    for entry in sorted(source.glob("*")):
        files = sorted(entry.iterdir()) if entry.is_dir() else [entry]
        files = [path for path in files if path.suffix in (".tsv", ".py")]
        if files:
            target = out / f"{entry.stem}.tsv"
            target.write_text(join(entry.stem, files), encoding="utf-8")
            stale.discard(target)
    for path in stale:
        path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    out = parser.parse_args().out
    try:
        for side in SIDES:
            build_side(TABLES / side, out / side)
    except TableError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
