#include "profile/StatisticData.h"

#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "profile/SaveRecord.h"

using Engine::Nrbf::NrbfReader;
using Engine::Nrbf::NrbfWriter;

void StatisticData::Serialize(std::vector<std::uint8_t>& out) const {
    NrbfWriter::WriteClass(out, SaveRecordLibrary, "StatisticData",
                           {{"TotalTime", TotalTime},
                            {"TotalWin", TotalWin},
                            {"TotalLose", TotalLose},
                            {"TotalPush", TotalPush},
                            {"NumberBlackJack", NumberBlackJack},
                            {"NumberBusts", NumberBusts},
                            {"HighestBet", HighestBet},
                            {"HighestGain", HighestGain}});
}

StatisticData StatisticData::Deserialize(std::span<const std::uint8_t> bytes) {
    const auto record = NrbfReader::ReadClass(bytes, "StatisticData");
    return {record.GetInt64("TotalTime"),  record.GetInt32("TotalWin"),        record.GetInt32("TotalLose"),
            record.GetInt32("TotalPush"),  record.GetInt32("NumberBlackJack"), record.GetInt32("NumberBusts"),
            record.GetInt64("HighestBet"), record.GetInt64("HighestGain")};
}
