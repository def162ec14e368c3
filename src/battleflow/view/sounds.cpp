// Which clip answers which event of a battle.

#include "battleflow/view/card_view.hpp"
#include "platform/random.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::TrailEffect;
using namespace SoundManager;

// Picks through VisualRandom, so repeats of one event can sound different. A single clip goes
// straight to Add.
void AddOneOf(std::initializer_list<std::string_view> clips) {
    Add(VisualRandom().Pick(clips));
}

}  // namespace

void CardView::PlaySound(std::string_view role) {
    Add(role);
}

/// Most elements are heard only as they fly.
void CardView::HitSound(TrailEffect effect) {
    switch (effect) {
        case TrailEffect::Normal:
            return AddOneOf({hit1, hit2, hit3});
        case TrailEffect::Frost:
            return Add(frostHit);
        case TrailEffect::Holy:
            return Add(holyHit);
        case TrailEffect::Base:
            return Add(hit6);
        // Debuff, Flame, Wind, Nature, Lightning and Dark end here in silence. An effect added to
        // the enumeration stays silent on a hit until it gets a case above.
        default:
            return;
    }
}

void CardView::TrailSound(TrailEffect effect) {
    switch (effect) {
        case TrailEffect::Debuff:
            return Add(debuffTrail);
        case TrailEffect::Flame:
            return Add(flameTrail);
        case TrailEffect::Wind:
            return Add(windTrail);
        case TrailEffect::Nature:
            return Add(natureTrail);
        case TrailEffect::Lightning:
            return Add(lightningTrail);
        case TrailEffect::Dark:
            return Add(darkTrail);
        // Normal, Frost, Holy and Base have no trail clip of their own and share these two, so no
        // effect flies in silence.
        default:
            return AddOneOf({hush3, hush4});
    }
}

void CardView::CriticalSound() {
    Add(critical1);
}

void CardView::MissSound() {
    AddOneOf({miss1, miss2, miss3});
}

void CardView::ImpactHitSound() {
    AddOneOf({impact1, impact2, impact3, impact4});
}

// The second clip is added only after the wait, so a routine stopped within that tenth of a second
// plays just the first.
Routine CardView::KillSound() {
    constexpr float Echo = 0.1F;

    Add(dieSound);
    co_await WaitSeconds{Echo};
    Add(disappear);
}

void CardView::VictorySound() {
    Add(victory);
}

// The qualifier is needed: the bare name would find this method first and call it without end.
void CardView::OffBGM() {
    SoundManager::OffBGM();
}

}  // namespace quorvane
