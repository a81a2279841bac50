/*
 * Converts the player record to and from its NRBF bytes and tests what was read: CheckPossible
 * throws on negative values, while ClampLevel repairs a level past the end of the list.
 */
#include "profile/PlayerData.h"

#include <algorithm>
#include <string>

#include "engine/nrbf/NrbfClassLayout.h"
#include "engine/nrbf/NrbfReader.h"
#include "profile/ImpossibleRecord.h"
#include "profile/SaveRecord.h"

using Engine::Nrbf::NrbfClassLayout;
using Engine::Nrbf::NrbfReader;

void PlayerData::Serialize(std::vector<std::uint8_t>& out) const {
    using Engine::Nrbf::PrimitiveType;
    static const NrbfClassLayout layout(
        SaveRecordLibrary, "PlayerData",
        {{"Coin", PrimitiveType::Int64}, {"CurrentLevel", PrimitiveType::Int32}});
    // The values go in the order in which the layout names its members.
    layout.Write(out, {Coin, CurrentLevel});
}

PlayerData PlayerData::Deserialize(std::span<const std::uint8_t> bytes) {
    const auto record = NrbfReader::ReadClass(bytes, "PlayerData");
    return {record.GetInt64("Coin"), record.GetInt32("CurrentLevel")};
}

void PlayerData::CheckPossible() const {
    if (Coin < 0) throw ImpossibleRecord("the balance is negative (" + std::to_string(Coin) + ")");
    if (CurrentLevel < 0)
        throw ImpossibleRecord("the level is negative (" + std::to_string(CurrentLevel) + ")");
}

bool PlayerData::ClampLevel(std::int32_t totalLevel) {
    // With 10 levels a stored 12 becomes 9; with none, the floor of 0 keeps the level from going
    // negative.
    const std::int32_t lastLevel = std::max(totalLevel - 1, 0);
    if (CurrentLevel <= lastLevel) return false;
    CurrentLevel = lastLevel;
    return true;
}
