#include "profile/PlayerData.h"

#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "profile/SaveRecord.h"

using Engine::Nrbf::NrbfReader;
using Engine::Nrbf::NrbfWriter;

void PlayerData::Serialize(std::vector<std::uint8_t>& out) const {
    NrbfWriter::WriteClass(out, SaveRecordLibrary, "PlayerData",
                           {{"Coin", Coin}, {"CurrentLevel", CurrentLevel}});
}

PlayerData PlayerData::Deserialize(std::span<const std::uint8_t> bytes) {
    const auto record = NrbfReader::ReadClass(bytes, "PlayerData");
    return {record.GetInt64("Coin"), record.GetInt32("CurrentLevel")};
}
