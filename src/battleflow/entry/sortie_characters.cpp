#include "battleflow/entry/sortie_characters.hpp"

namespace quorvane::SortieCharacters {

void ShowSortieCharacters() {
    // TODO(battleflow)
}

}  // namespace quorvane::SortieCharacters
