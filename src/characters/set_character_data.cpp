#include "characters/set_character_data.hpp"

#include "characters/create_character.hpp"
#include "engine/scene/registry.hpp"

namespace quorvane {
namespace SetCharacterData {

CharacterPtr nowRenderCharacter;
int nowRenderIndex = 0;
bool unlockPromotion = false;

// TODO(characters): everything in this file.
void LoadPanelFunction() {}
void LoadPanel() {}
void LoadPanelAndFirstIndexClick() {}
void Select(int /*characterIndex*/) {}
void RenderData() {}
void SaveCharacter() {}
void SuccessInitStat() {}
void UseItem(std::string_view /*itemCode*/) {}

const Handlers PanelHandlers{{"SetCharacterData.LoadPanel", LoadPanel}};

}  // namespace SetCharacterData

void Calculator::SetCreateCharacterButtonColor() {}
void CreateCharacter::NewCharacterButton() {}

}  // namespace quorvane
