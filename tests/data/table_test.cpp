/*
 * Checks the path of table data from TSV text to typed values: conversion to the table format,
 * parsing into rows, lookup by key and column, and reading as integers. It also loads a folder of
 * table files to show which ones may be absent. Failed reads are expected to throw DataError,
 * whereas a failed search has softer results that a caller must know.
 */
#include "platform/files.hpp"
#include "small_tables.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using Table = SmallTables;

TEST_F(Table, FindsTheFirstMatchAndFallsBackToTheHeader) {
    DBProcess table;
    // A backslash followed by a blank ends a row, and a plain line break stays inside its cell.
    // The header has three cells, so the fourth cell of the first s1 row lies outside the width.
    table.GetDBProcess("code\tname\tlast\\ s1\t불꽃\t\tsurplus\\ s1\tline\nbreak\t");

    EXPECT_EQ(table.LineSize(), 3);
    EXPECT_EQ(table.RowSize(), 3);
    EXPECT_EQ(table.SearchDataHorizontal("name"), 1);
    // The title "last" stands in the final column, which the header search does not report.
    EXPECT_EQ(table.SearchDataHorizontal("last"), -1);
    EXPECT_EQ(table.SearchData("s1"), 1);
    EXPECT_EQ(table.SearchData("line\nbreak", 1), 2);
    EXPECT_EQ(table.FindRow("code"), std::nullopt);
    // SearchData answers an unknown key with row 0, so this read returns the column's own title
    // and the key is logged. FindRow gives nullopt instead.
    EXPECT_EQ(table.Cell(table.SearchData("s2"), "name"), "name");
    EXPECT_TRUE(log.Take("ArgName : s2"));
}

TEST_F(Table, BadReadsThrowAndABadTextChangesNothing) {
    DBProcess table;
    EXPECT_THROW(table.Cell(0, 0), DataError);
    table.GetDBProcess(TableText("key|n\na|7\nb|"));

    EXPECT_THROW(table.Cell(1, "missing"), DataError);
    EXPECT_THROW(table.Cell(1, -1), DataError);
    EXPECT_THROW(table.Cell(3, 0), DataError);
    EXPECT_THROW(table.Int(0, "n"), DataError);
    EXPECT_THROW(table.Int(2, "n"), DataError);
    EXPECT_EQ(table.IntOrZero(2, "n"), 0);
    // This text is refused as a whole, and the rows parsed before it stay readable, as the 7 below
    // shows.
    EXPECT_THROW(table.GetDBProcess("key\tn\t\\ c\t1\t\\ "), DataError);
    EXPECT_EQ(table.Int(table.SearchData("a"), "n"), 7);
}

TEST(Integers, AllowASignAndBlanksAndNothingElse) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_EQ(TryParseInt("-2147483648"), INT_MIN);
    // The last text is one more than the largest 32-bit int, so it is refused rather than wrapped.
    for (const char* text : {"", " ", "12a", "1.5", "+-1", "+", "1 2", "2147483648"}) {
        EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
    }
}

TEST(TableFiles, TsvGetsThePadColumnAndTheRowSeparator) {
    // Each row gets one extra empty cell at its end. The short row "3" is first filled up to the
    // header's width, which is why two tabs follow it, and the empty line vanishes.
    EXPECT_EQ(TsvToTableText("a\tb\r\n1\t2\n\n3\n"), "a\tb\t\\ 1\t2\t\\ 3\t\t");
    EXPECT_THROW(TsvToTableText("a\n1\t2"), DataError);
    // A cell holding the row separator would split its row in two, so the conversion refuses it.
    EXPECT_THROW(TsvToTableText("a\nx\\ y"), DataError);
}

TEST(TableFiles, OnlyTheRequiredTablesMustExist) {
    const TemporaryFolder assets;
    const auto folder = assets.Path() / "tables" / "client";
    std::filesystem::create_directories(folder);
    for (const std::string_view key : Tables::RequiredTitleKeys()) {
        WriteFileAtomically(folder / (std::string{key} + ".tsv"), "key\tValue\nlimit\t4\n");
    }

    const Tables tables = LoadTables(assets.Path());
    EXPECT_EQ(tables.variousDataDB.GetInt("limit"), 4);
    EXPECT_EQ(tables.shopDB.LineSize(), 2);
    EXPECT_EQ(tables.questDB.LineSize(), 0);

    std::filesystem::remove(folder / "Shop.tsv");
    EXPECT_THROW(LoadTables(assets.Path()), DataError);
}

TEST_F(Table, TunableValuesHaveNoDefaults) {
    // The first of two equal keys wins, so cap is 5 and not 6. The pack rows are found through
    // their Data cell and come back in table order, b before a.
    Load("VariousData", "key|Value|Data\ncap| 5 \ncap|6\n |7\nblank|\npackB|b|packB\npackA|a|packA\nx||lost");

    EXPECT_EQ(Calculator::GetIntVariousData("cap"), 5);
    EXPECT_EQ(Calculator::GetIntVariousData(""), 0);
    EXPECT_EQ(Calculator::GetVariousData("blank"), "");
    EXPECT_THAT(Game::variousDataDB.GetManyData("pack"), ElementsAre("b", "a"));
    EXPECT_THROW(Game::variousDataDB.GetManyData("lost"), DataError);
    for (const char* key : {"Cap", " ", "blank", "packA"}) {
        EXPECT_THROW(Calculator::GetIntVariousData(key), DataError) << key;
    }
}

}  // namespace
}  // namespace quorvane
