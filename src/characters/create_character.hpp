#pragma once

namespace quorvane::CreateCharacter {

/// Opens the new-character screen, unless the roster is full or the gold is short.
void NewCharacterButton();

}  // namespace quorvane::CreateCharacter
