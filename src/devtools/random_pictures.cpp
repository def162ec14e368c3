/*
 * Shows five random portraits or equipment pictures in a row and draws new ones whenever Space is
 * pressed. Each of the two components polls the key in Update and fills its panel through
 * FillSlots, which calls the given picture source for every slot. Both take their names by way of
 * DrawQualifyingName, so the same names are left out in both scenes.
 */
#include "devtools/random_pictures.hpp"

#include <vector>

#include "devtools/random_battler.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/scene.hpp"
#include "platform/log.hpp"
#include "ui/portraits.hpp"

namespace quorvane {
namespace {

constexpr const char* EquipSet = "temporary equips";
// The scene is built with this name and FillSlots finds the row by it, so both uses must share the
// constant.
constexpr const char* AvatarPanel = "avatar Panel";
constexpr const char* EquipPanel = "equip panel";

/// A row of five slots, each a frame and the picture on it.
std::string SlotsXml(std::string_view panelName) {
    return std::string{R"(<row name=")"} + std::string{panelName} +
           R"(" size="1800 360" anchor="center" gap="40" align="center">
  <for n="1..5">
    <node name="Slot {n}" size="300 300"><image color="#2a3044"/><image name="Picture" margin="20"/></node>
  </for>
</row>)";
}

/// The picture names of a set, read once for the process.
std::vector<std::string> LoadNames(std::string_view set) {
    std::vector<std::string> names;
    for (const Sprite& picture : Sprite::LoadAll(set)) {
        names.push_back(picture.Name());
    }
    return names;
}

/// The picture at `path`, or none with a log line naming it.
Sprite GetIcon(const std::string& path, const std::string& name) {
    // The path is checked before loading, so a missing picture gives an empty sprite and a log
    // line.
    const Sprite icon = Sprite::Exists(path) ? Sprite::Load(path) : Sprite{};
    if (!icon) {
        Log::Developer("faceName is wrong : {}", name);
    }
    return icon;
}

/// Sets the picture of each child's second child.
template <typename Picture>
void FillSlots(std::string_view panelName, Picture picture) {
    for (const Node slot : Named(panelName).Children()) {
        // Child 0 is the frame and child 1 the picture; a child without both is passed over.
        if (slot.ChildCount() > 1) {
            // The source is called anew for each slot, so the five draws are independent and a
            // picture can repeat.
            slot.ChildAt(1).SetSprite(picture());
        }
    }
}

}  // namespace

void RandomFace::Update() {
    if (Input::KeyPressed(Key::Space)) {
        SetRandomFace();
    }
}

void RandomFace::SetRandomFace() {
    FillSlots(AvatarPanel, [] { return Calculator::GetFace(RandomName()); });
}

std::string RandomFace::RandomName() {
    return Battle::GetRandomFace();
}

void RandomEquipImage::Update() {
    if (Input::KeyPressed(Key::Space)) {
        SetRandomFace();
    }
}

void RandomEquipImage::SetRandomFace() {
    FillSlots(EquipPanel, [] {
        // Drawn once and kept, so that the path and the log line speak of the same picture.
        const std::string name = RandomName();
        return GetIcon(std::string{EquipSet} + "/" + name, name);
    });
}

std::string RandomEquipImage::RandomName() {
    // Filled on the first call only; unlike the portrait names, an empty result is kept and not
    // read again.
    static const std::vector<std::string> names = LoadNames(EquipSet);
    return Battle::DrawQualifyingName(names);
}

void OpenRandomFace() {
    Scene::Build(SlotsXml(AvatarPanel)).Add<RandomFace>();
}

void OpenRandomEquipImage() {
    Scene::Build(SlotsXml(EquipPanel)).Add<RandomEquipImage>();
}

}  // namespace quorvane
