#include "profile/PlayerData.h"

#include "engine/nrbf/NrbfClassLayout.h"
#include "engine/nrbf/NrbfReader.h"
#include "profile/SaveRecord.h"

using Engine::Nrbf::NrbfClassLayout;
using Engine::Nrbf::NrbfReader;

void PlayerData::Serialize(std::vector<std::uint8_t>& out) const {
    using Engine::Nrbf::PrimitiveType;
    static const NrbfClassLayout layout(
        SaveRecordLibrary, "PlayerData",
        {{"Coin", PrimitiveType::Int64}, {"CurrentLevel", PrimitiveType::Int32}});
    layout.Write(out, {Coin, CurrentLevel});
}

PlayerData PlayerData::Deserialize(std::span<const std::uint8_t> bytes) {
    const auto record = NrbfReader::ReadClass(bytes, "PlayerData");
    return {record.GetInt64("Coin"), record.GetInt32("CurrentLevel")};
}
