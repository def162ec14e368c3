// The table parser: a TSV file as it is turned into title data, and any text as the tables read it.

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
    fuzz::Throws([&] { tables.Parse(keys[index], TsvToTableText(text)); });
    fuzz::Throws([&] { tables.Parse(keys[index], text); });
    fuzz::Throws([&] {
        DBProcess table;
        table.GetDBProcess(text, "fuzzed");
        for (int row = 0; row < table.LineSize(); ++row) {
            for (int column = 0; column < table.RowSize(); ++column) {
                table.SearchData(table.Cell(row, column));
                table.SearchCode(table.Cell(row, column));
            }
        }
    });
    return 0;
}
