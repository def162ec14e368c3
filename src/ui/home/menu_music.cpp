// The home screen's two tracks, which take turns.

#include "engine/scene/registry.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// While the home screen shows, follows either menu track with the other.
class BgmChanger : public Component {
public:
    void Start() override { Owner().Start(Alternate()); }

private:
    static Routine Alternate() {
        using namespace SoundManager;
        while (true) {
            co_await WaitSeconds{1};
            const Track ended = CurrentBgm();
            if (Objects::mainPanel.IsShown() && HasBgmEnded() && (ended == menuBgm || ended == mainBgm)) {
                BGM(ended == menuBgm ? mainBgm : menuBgm);
            }
        }
    }
};

const ComponentType<BgmChanger> BgmChangerType{"BgmChanger"};

}  // namespace
}  // namespace quorvane
