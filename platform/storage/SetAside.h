// Keeping a damaged file of the player's aside, named with the time it was found, instead of deleting it.
#pragma once

#include <filesystem>
#include <string>

namespace wl {

// How many set-aside copies of one file are kept; the oldest go first.
inline constexpr int kSetAsideCopies = 5;

// Renames file to "<file>.<UTC time>.corrupt" (for example "settings.json.20261230T064115.123Z.corrupt"),
// moving "<file>-wal" along with it when there is one, so a later corruption never overwrites an earlier copy,
// which may hold the real progress. Then removes the oldest copies past kSetAsideCopies (a copy of an earlier
// version, plain "<file>.corrupt", counts as the oldest). The new name, or an empty path with error set.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

}  // namespace wl
