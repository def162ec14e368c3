// The stored-record readers: any stored value, read as each kind of record, leniently and strictly. What a reader
// accepts, the writer writes back in a form that reads the same.

#include <cstdlib>
#include <functional>

#include <nlohmann/json.hpp>

#include "data/face_inven.hpp"
#include "data/game.hpp"
#include "data/item_list.hpp"
#include "data/json_mapping.hpp"
#include "data/mail.hpp"
#include "data/player_data.hpp"
#include "data/table_files.hpp"
#include "fuzz_input.hpp"

using namespace quorvane;
using Json = nlohmann::json;

namespace {

using Reading = std::function<Json(const Json&, OnWrongType)>;

template <class Record>
Reading Through(Record (*read)(const Json&, OnWrongType)) {
    return [read](const Json& stored, OnWrongType onWrongType) { return ToJson(read(stored, onWrongType)); };
}

Json Characters(const Json& stored, OnWrongType onWrongType) {
    return ToJson(ReadCharacters(stored, GameTables(), onWrongType));
}

Json Inventory(const Json& stored, OnWrongType /*onWrongType*/) {
    return ToJson(ReadInventory(stored));
}

const std::array<Reading, 6> Readers{
    Through(ReadPlayerData), Through(ReadItemList), Through(ReadFaceInven),
    Through(ReadMails),      Reading{Characters},   Reading{Inventory},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzz::SilenceLog();
    Game::tables = LoadTables(QUORVANE_ASSETS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [index, text] = fuzz::Choose(fuzz::Text(data, size), Readers.size());
    Json stored;
    if (fuzz::Throws([&] { stored = ParseStoredValue(text); })) {
        return 0;
    }
    const Reading& read = Readers.at(index);
    for (const OnWrongType onWrongType : {OnWrongType::Throw, OnWrongType::KeepDefault}) {
        Json written;
        if (fuzz::Throws([&] { written = read(stored, onWrongType); })) {
            continue;
        }
        // Outside the try: a record that the writer wrote must read back, and the same.
        if (read(written, OnWrongType::Throw) != written) {
            std::abort();
        }
    }
    return 0;
}
