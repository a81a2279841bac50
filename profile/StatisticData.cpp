/*
 * Turns the statistics into a binary class record and back, and checks them for values that cannot
 * occur. Writing binds values to member names by position, while reading looks each one up by
 * name. Reading does not run the range check, so a caller that wants it calls CheckPossible on the
 * result.
 */
#include "profile/StatisticData.h"

#include <string>
#include <utility>

#include "engine/nrbf/NrbfClassLayout.h"
#include "engine/nrbf/NrbfReader.h"
#include "profile/ImpossibleRecord.h"
#include "profile/SaveRecord.h"

using Engine::Nrbf::NrbfClassLayout;
using Engine::Nrbf::NrbfReader;

void StatisticData::Serialize(std::vector<std::uint8_t>& out) const {
    using Engine::Nrbf::PrimitiveType;
    // Built on the first call and shared by later ones, since the names and types never change.
    static const NrbfClassLayout layout(SaveRecordLibrary, "StatisticData",
                                        {{"TotalTime", PrimitiveType::Int64},
                                         {"TotalWin", PrimitiveType::Int32},
                                         {"TotalLose", PrimitiveType::Int32},
                                         {"TotalPush", PrimitiveType::Int32},
                                         {"NumberBlackJack", PrimitiveType::Int32},
                                         {"NumberBusts", PrimitiveType::Int32},
                                         {"HighestBet", PrimitiveType::Int64},
                                         {"HighestGain", PrimitiveType::Int64}});
    // Must follow the layout's order exactly: with TotalWin and TotalLose exchanged here, each
    // would be stored under the other's name.
    layout.Write(out, {TotalTime, TotalWin, TotalLose, TotalPush, NumberBlackJack, NumberBusts, HighestBet,
                       HighestGain});
}

StatisticData StatisticData::Deserialize(std::span<const std::uint8_t> bytes) {
    const auto record = NrbfReader::ReadClass(bytes, "StatisticData");
    // Aggregate initialisation fills the members in declaration order, so reordering them in the
    // struct means reordering this list too.
    return {record.GetInt64("TotalTime"),  record.GetInt32("TotalWin"),        record.GetInt32("TotalLose"),
            record.GetInt32("TotalPush"),  record.GetInt32("NumberBlackJack"), record.GetInt32("NumberBusts"),
            record.GetInt64("HighestBet"), record.GetInt64("HighestGain")};
}

void StatisticData::CheckPossible() const {
    // The 32-bit counters widen to 64 bits here, so one loop can test them all.
    const std::pair<const char*, std::int64_t> values[] = {{"TotalTime", TotalTime},
                                                           {"TotalWin", TotalWin},
                                                           {"TotalLose", TotalLose},
                                                           {"TotalPush", TotalPush},
                                                           {"NumberBlackJack", NumberBlackJack},
                                                           {"NumberBusts", NumberBusts},
                                                           {"HighestBet", HighestBet},
                                                           {"HighestGain", HighestGain}};
    for (const auto& [name, value] : values) {
        // Zero passes. With TotalWin at -1 and HighestBet at -5, the message is "TotalWin is
        // negative (-1)".
        if (value < 0)
            throw ImpossibleRecord(std::string(name) + " is negative (" + std::to_string(value) + ")");
    }
}
