/*
 * Keeps one rest position and scale per object and tweens back to them.
 */
#include "ui/object_information.hpp"

#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"

namespace quorvane {
namespace {

const ComponentType<ObjectInformation> ObjectInformationType{"ObjectInformation"};

}  // namespace

void ObjectInformation::Record() {
    beforePosition = Owner().Position();
    beforeScale = Owner().Scale();
    recorded_ = true;
}

void ObjectInformation::RecordOnce() {
    if (!recorded_) {
        Record();
    }
}

void ObjectInformation::GoBack(float seconds) {
    // With nothing recorded yet, the present place becomes the rest, so the object stays put
    // instead of moving to the default values.
    RecordOnce();
    Tween::Move(Owner(), beforePosition, seconds);
    Tween::Scale(Owner(), beforeScale, seconds);
}

}  // namespace quorvane
