#pragma once

#include <memory>

#include "battle/types.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// Ties a card to its battler. A click on the card lists the effects on that battler in the status panel.
class ViewCc : public Component {
public:
    void OnClick() const;

    /// Brings the status panel up to date, if it is open on this battler.
    static void RenderViewCc(const Battler& changed);

    std::weak_ptr<Battler> battler;
};

}  // namespace quorvane
