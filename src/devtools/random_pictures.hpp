#pragma once

#include <string>

#include "engine/scene/component.hpp"

/// Fillers for laying out the portrait and equipment views: Space puts a random picture into every slot.
namespace quorvane {

/// The portraits of the children of "avatar Panel": each child's second child shows a random portrait.
class RandomFace : public Component {
public:
    void Update() override;
    void SetRandomFace();
    /// A random name of the set "Face"; empty when none qualifies.
    static std::string RandomName();
};

/// The same for "equip panel", with the pictures of the set "temporary equips".
class RandomEquipImage : public Component {
public:
    void Update() override;
    /// Named as the portrait filler's; it fills the equipment slots.
    void SetRandomFace();
    static std::string RandomName();
};

/// The two panels, with a few slots each, and their fillers.
void OpenRandomFace();
void OpenRandomEquipImage();

}  // namespace quorvane
