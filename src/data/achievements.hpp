#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/fwd.hpp"

namespace quorvane {

/// A goal that pays crystals once. Its code, its reward and its text are found in the tables by its number.
struct Achievement {
    int number = 0;
    /// It is earned when this reaches `goal`.
    int (*measure)(const PlayerData&) = nullptr;
    int goal = 1;
    /// Until it is earned, it is listed only after this one has been claimed; 0 for none.
    int predecessor = 0;

    /// In the order in which they are listed.
    static std::span<const Achievement> All();
    /// Null for a code that names none.
    static const Achievement* Find(std::string_view code, const Tables& tables = GameTables());

    const std::string& Code(const Tables& tables = GameTables()) const;
    int Crystals(const Tables& tables = GameTables()) const;

    bool IsEarned(const PlayerData& player = CurrentPlayer()) const { return measure(player) >= goal; }
    bool IsClaimed(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables()) const;
    bool CanBeClaimed(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables()) const;
    bool IsListed(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables()) const;
};

}  // namespace quorvane
