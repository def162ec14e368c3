#pragma once

namespace quorvane::SortieCharacters {

/// Rebuilds the party view of the sortie panel.
void ShowSortieCharacters();

}  // namespace quorvane::SortieCharacters
