// Any bytes given to the save-record reader either decode or are refused with NrbfError:
// never a crash, an undefined operation, another exception or an allocation out of
// proportion to the input (the fuzzer's memory limit catches that). A record that decodes
// writes and reads back to itself, and its check of impossible values refuses it with
// ImpossibleRecord or lets it be. The same bytes read as a settings file either give values
// that write and read back to themselves or are refused, whatever their nesting.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/storage/SettingsJson.h"
#include "profile/ImpossibleRecord.h"
#include "profile/PlayerData.h"
#include "profile/SaveDailyReward.h"
#include "profile/StatisticData.h"

namespace {

template <typename Record>
void RoundTrip(std::span<const std::uint8_t> bytes) {
    Record record;
    try {
        record = Record::Deserialize(bytes);
    } catch (const Engine::Nrbf::NrbfError&) {
        return;
    }
    std::vector<std::uint8_t> written;
    record.Serialize(written);
    if (!(Record::Deserialize(written) == record)) __builtin_trap();
    try {
        record.CheckPossible();
    } catch (const ImpossibleRecord&) {
    }
}

void SettingsRoundTrip(std::span<const std::uint8_t> bytes) {
    std::string error;
    std::vector<std::string> dropped;
    const auto values = Engine::SettingsJson::Parse(bytes, error, dropped);
    if (!values) return;
    const std::string text = Engine::SettingsJson::Write(*values);
    const auto again = Engine::SettingsJson::Parse(
        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error, dropped);
    if (!again || *again != *values) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        (void)Engine::Nrbf::NrbfReader::ReadRoot(bytes);
    } catch (const Engine::Nrbf::NrbfError&) {
    }
    RoundTrip<PlayerData>(bytes);
    RoundTrip<StatisticData>(bytes);
    RoundTrip<SaveDailyReward>(bytes);
    SettingsRoundTrip(bytes);
    return 0;
}
