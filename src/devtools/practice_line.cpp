#include "devtools/practice.hpp"
#include "engine/effects/ribbon.hpp"
#include "engine/scene/scene.hpp"

// The two-point line: a line that joins two objects wherever they are.
namespace quorvane::Practice {
namespace {

constexpr const char* SceneXml = R"(
<node name="LineRendererPractice">
  <line name="Line" thickness="12" color="#60d0ff"/>
  <image name="startPos" sprite="shape/glow" size="80" anchor="center" pos="-700 -250"/>
  <image name="targetPos" sprite="shape/glow" size="80" anchor="center" pos="650 300"/>
</node>)";

/// Every frame, sets the two points of its object's line to where the two objects are.
class LineRendererPractice : public Component {
public:
    LineRendererPractice(Node start, Node target) : startPos(start), targetPos(target) {}

    void Update() override {
        Owner().Get<LineRenderer>().SetPoints({startPos.WorldPosition(), targetPos.WorldPosition()});
    }

    Node startPos;
    Node targetPos;
};

}  // namespace

void OpenLineRendererPractice() {
    const Node scene = Scene::Build(SceneXml);
    scene.Child("Line").Add<LineRendererPractice>(scene.Child("startPos"), scene.Child("targetPos"));
}

}  // namespace quorvane::Practice
