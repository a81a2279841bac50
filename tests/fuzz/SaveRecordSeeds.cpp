// Writes one good file of each save record into the folder named on the command line, a
// record of impossible values and a settings file: the fuzzer starts from what the game
// really writes and from what it refuses.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "profile/PlayerData.h"
#include "profile/SaveDailyReward.h"
#include "profile/StatisticData.h"

namespace {

template <typename Record>
bool Write(const std::filesystem::path& path, const Record& record) {
    std::vector<std::uint8_t> bytes;
    record.Serialize(bytes);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool WriteText(const std::filesystem::path& path, const char* text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_record_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool written =
        Write(folder / "PlayerData.dat", PlayerData{5000, 3}) &&
        Write(folder / "StatisticData.dat", StatisticData{3600, 12, 9, 2, 1, 4, 500, 1250}) &&
        Write(folder / "SaveDailyReward.dat", SaveDailyReward{"03/09/2024 13:00:00", 2, true}) &&
        Write(folder / "ImpossiblePlayerData.dat", PlayerData{-5000, -3}) &&
        Write(folder / "ImpossibleDailyReward.dat", SaveDailyReward{"02/30/2026 10:00:00", -1, true}) &&
        WriteText(
            folder / "settings.json",
            R"({"MuteSound":1,"MuteBg":0,"RatingDate":"03/09/2024 13:00:00","Volume":0.5,"Deep":[[[1]]]})");
    if (!written) std::cerr << "save_record_seeds: cannot write into " << folder << "\n";
    return written ? 0 : 1;
}
