// TODO(modes): the home screen binds these. Register each beside its window, then delete this file.

#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

const Handlers Entrances{
    {"Quest.OnClick", [] {}},
    {"DailyQuestPanelButton.OnClick", [] {}},
    {"GetDailyTicket.OnClick", [] {}},
};

}  // namespace
}  // namespace quorvane
