// The table parser: a TSV file as it is turned into title data, and any text as the tables read it.

#include <exception>

#include "data/table_files.hpp"
#include "data/tables.hpp"
#include "fuzz_input.hpp"

using namespace quorvane;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto keys = Tables::TitleKeys();
    const auto [index, text] = fuzz::Choose(fuzz::Text(data, size), keys.size());
    Tables tables;
    try {
        tables.Parse(keys[index], TsvToTableText(text));
    } catch (const std::exception&) {
    }
    try {
        tables.Parse(keys[index], text);
    } catch (const std::exception&) {
    }
    DBProcess table;
    try {
        table.GetDBProcess(text, "fuzzed");
        for (int row = 0; row < table.LineSize(); ++row) {
            for (int column = 0; column < table.RowSize(); ++column) {
                table.SearchData(table.Cell(row, column));
                table.SearchCode(table.Cell(row, column));
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
