#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"

namespace quorvane::server {

/// The things that a player holds by the number, besides the item codes.
namespace Resource {
inline constexpr std::string_view Gold = "gold";
inline constexpr std::string_view Crystal = "crystal";
inline constexpr std::string_view ArenaCoin = "arenaCoin";
inline constexpr std::string_view BountyTicket = "bountyTicket";
inline constexpr std::string_view ArenaKey = "arenaKey";
inline constexpr std::string_view LabyrinthKey = "labyrinthKey";
}  // namespace Resource

/// Something that a player is given.
struct Gain {
    enum class Kind : std::uint8_t { Resource, Item, Equipment, Jewel, Face };

    Kind kind = Kind::Item;
    /// The resource, the item, equipment or face code, or a jewel's grade.
    std::string code;
    int count = 1;
    /// The jewel that was rolled, once it has been given.
    EquipmentPtr jewel;
};

using Gains = std::vector<Gain>;

/// How many of `code` the gains hold.
int CountOf(const Gains& gains, std::string_view code);

/// A reward as the tables write it: parts joined by ",", each `what[-count][@percent]`.
///
/// `what` is a resource, an item code, "equip:<code>", "jewel:<grade>" or "face:<code>". The count is 1 unless given,
/// and may be a range such as "100~200". "a|b" within a part is one of the two, evenly. The empty text is nothing.
///
///     gold-400~600,crystal-20,statFruit-2@5,equip:sword2|equip:bow2@10,jewel:3
class Reward {
public:
    /// Throws `DataError` for a malformed text or an unknown code.
    Reward(std::string_view text, const Tables& tables);

    /// Makes the draws: what is given this time.
    [[nodiscard]] Gains Roll() const;

private:
    struct Choice {
        Gain least;
        int most = 1;
    };
    struct Part {
        std::vector<Choice> choices;
        double percent = 0;
    };

    static Choice ParseChoice(std::string_view text, const Tables& tables);

    std::vector<Part> parts_;
};

}  // namespace quorvane::server
