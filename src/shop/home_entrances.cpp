// TODO(shop): the home screen binds these. Register each beside its window, then delete this file.

#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

const Handlers Entrances{
    {"ShopPanelButton.OnClick", [] {}},
    {"SpecialShopPanelButton.OnClick", [] {}},
    {"AdOrMoneyPanel.GoldDungeonTicket", [] {}},
};

}  // namespace
}  // namespace quorvane
