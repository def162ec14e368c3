// Dragging a used skill: within its list to another place in the order, out of it to put the skill away.

#include <algorithm>
#include <vector>

#include "characters/panel_parts.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "characters/skills/skill_button.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/image.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr float LeftBehindOpacity = 0.3F;

/// The row stays in its list, dimmed. A stand-in follows the pointer, and a line shows where it would land.
class DragSkill : public Component {
public:
    void OnBeginDrag(const Event& event) {
        dragging_ = true;
        Owner().SetOpacity(LeftBehindOpacity);
        const Node ghost = Ghost().Show();
        ghost.Child("icon").SetSprite(Owner().Child("icon").Get<Image>().GetSprite());
        ghost.Child("text").SetText(Owner().Child("text").GetText());
        OnDrag(event);
    }

    void OnDrag(const Event& event) const {
        const bool inside = IsInsideList(event.pointer);
        Ghost().SetScreenPosition(event.pointer).Child("discard").SetShown(!inside);

        const std::vector<Node> others = OtherRows();
        if (DropLine().SetShown(inside && !others.empty()).IsShown()) {
            const std::size_t place = PlaceAt(event.pointer);
            const Vec2 edge = place == 0 ? others.front().CanvasRect().At({0.5F, 1})
                                         : others.at(place - 1).CanvasRect().At({0.5F, 0});
            DropLine().SetScreenPosition(Canvas::ToScreen(edge));
        }
    }

    void OnEndDrag(const Event& event) {
        LetGo();
        if (IsInsideList(event.pointer)) {
            MoveSkill(PlaceAt(event.pointer));
        } else {
            Owner().Get<SkillButton>().DeleteSkill();
        }
    }

    /// The back key or a reload can take the row away from under the pointer.
    void OnHide() override { LetGo(); }

private:
    static Node Ghost() { return Objects::skillPanel.Child("DraggedSkill"); }
    static Node DropLine() { return Objects::skillPanel.Child("DropLine"); }

    static bool IsInsideList(Vec2 pointer) {
        return Objects::skillPanel.Descendant("UsedSkillView").CanvasRect().Contains(Canvas::FromScreen(pointer));
    }

    [[nodiscard]] std::vector<Node> OtherRows() const {
        std::vector<Node> rows = Owner().Parent().Children();
        std::erase_if(rows, [this](Node row) { return row == Owner() || !row.IsShown() || row.IsBeingDestroyed(); });
        return rows;
    }

    /// The skill's place in the order when it is dropped there: after every other row whose centre lies above.
    [[nodiscard]] std::size_t PlaceAt(Vec2 pointer) const {
        const float height = Canvas::FromScreen(pointer).y;
        const auto isAbove = [height](Node row) { return row.CanvasRect().Center().y > height; };
        return static_cast<std::size_t>(std::ranges::count_if(OtherRows(), isAbove));
    }

    void MoveSkill(std::size_t place) const {
        std::vector<std::string>& skills = SetCharacterData::Current().skills;
        const std::string& code = Owner().Get<SkillButton>().skill->name;
        if (skills.at(place) == code) {
            return;
        }
        std::erase(skills, code);
        skills.insert(skills.begin() + static_cast<std::ptrdiff_t>(place), code);
        SoundManager::Click();
        RenderSkillList::Edited();
    }

    void LetGo() {
        if (dragging_) {
            dragging_ = false;
            Owner().SetOpacity(1);
            Ghost().Hide();
            DropLine().Hide();
        }
    }

    bool dragging_ = false;
};

const ComponentType<DragSkill> DragSkillType{"DragSkill"};
const Handlers DragHandlers{{"DragSkill.OnBeginDrag", &DragSkill::OnBeginDrag},
                            {"DragSkill.OnDrag", &DragSkill::OnDrag},
                            {"DragSkill.OnEndDrag", &DragSkill::OnEndDrag}};

}  // namespace
}  // namespace quorvane
