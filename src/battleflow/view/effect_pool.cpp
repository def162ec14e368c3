/*
 * Lends out copies of effect templates, keeps a shown copy on a battler's head, and empties the
 * pools in one go. Hiding a copy is what gives it back.
 */
#include "battleflow/view/effect_pool.hpp"

#include "battleflow/view/battler_card.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"

namespace quorvane::Battle {
namespace {

Node Pool() {
    return Objects::battleEffects.Child("Pool");
}

/// Runs on the effect, and so ends when that hides. An effect goes with its card.
Routine Follow(Node effect, Node head) {
    while (head) {
        effect.SetWorldPosition(head.WorldPosition());
        // By the end of the frame the card has made its move, so the effect does not lag a frame
        // behind it.
        co_await WaitEndOfFrame{};
    }
    effect.Hide();
}

}  // namespace

Node EffectNamed(std::string_view name) {
    return Objects::battleEffects.Child(name);
}

Node TakeEffect(Node original) {
    return Calculator::MyObjectPulling(original, Pool());
}

Node ShowEffectOn(Battler& battler, Node original) {
    const Node head = CardOf(battler).head;
    if (!head || !ShowsEffects()) {
        return {};
    }
    const Node effect = TakeEffect(original).Show();
    effect.Start(Follow(effect, head));
    return effect;
}

void ClearEffects() {
    for (const Node pool : {Pool(), Objects::dealTexts, Objects::skillNameTexts}) {
        pool.DestroyChildren();
    }
}

}  // namespace quorvane::Battle
