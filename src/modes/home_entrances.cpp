// TODO(modes): the home screen binds these. Register each beside its window, then delete this file.

#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

const Handlers Entrances{
    {"BountyButton.OnClick", [] {}},
    {"RaidPanelButton.OnClick", [] {}},
    {"MonsterCastlePanelButton.OnClick", [] {}},
    {"LabyrinthPanelButton.OnClick", [] {}},
    {"TowerPanelButton.OnClick", [] {}},
    {"ArenaPanelButton.OnClick", [] {}},
    {"DungeonButtonOnCondition.JewelDungeonButton", [] {}},
    {"DungeonButtonOnCondition.ExpDungeonButton", [] {}},
    {"DungeonButtonOnCondition.GoldDungeonButton", [] {}},
    {"DungeonButtonOnCondition.WitchDungeonButton", [] {}},
};

}  // namespace
}  // namespace quorvane
