#pragma once

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On the buttons of the class groups, on the used-skill rows and on the confirm button of the purchase window.
class SkillButton : public Component {
public:
    /// Offers the skill for sale, equips it or puts it away, whichever is next, or says why not.
    void OnClick() const;
    /// Puts the skill away.
    void DeleteSkill() const;
    /// Acts once for each opening of the purchase window.
    void SkillPurchaseConfirmButtonOnClick();

    SkillPtr skill;

private:
    void PurchaseSkill() const;
};

}  // namespace quorvane
