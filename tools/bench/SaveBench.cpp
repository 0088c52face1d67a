// The game saves after every change, within the frame. A save should cost little more than the disk itself:
// at most twice the time of WriteAndSyncSameBytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include "core/record/SaveDataFields.h"
#include "core/record/SerializationManager.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"

namespace wm {
namespace {

/// A company that has made as many models as the benchmark's argument says.
std::unique_ptr<SaveData> Company(const benchmark::State& state) {
    auto record = std::make_unique<SaveData>();
    record->savedCompanyName = "Moorhen Cycles";
    record->createdBikesIndex = static_cast<int>(state.range(0));
    for (const SaveDataField& field : SaveDataFields()) {
        if (const auto* history = std::get_if<TextHistory SaveData::*>(&field.member)) {
            std::fill_n(((*record).**history).begin(), record->createdBikesIndex, "FFBB1F");
        }
    }
    return record;
}

void SaveRecord(benchmark::State& state) {
    const Services services({.simulated = true});
    const auto record = Company(state);
    for (auto _ : state) SerializationManager::Save("Moorhen Cycles", *record);
}

void WriteAndSyncSameBytes(benchmark::State& state) {
    const Services services({.simulated = true});
    const std::string bytes = RecordSerializer().Serialize(*Company(state));
    const std::string path = DataFolder() + "/bytes";
    for (auto _ : state) {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || fsync(file) != 0) {
            state.SkipWithError("the write failed");
        }
        close(file);
    }
}

void SerializeRecord(benchmark::State& state) {
    const auto record = Company(state);
    for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer().Serialize(*record));
}

void DeserializeRecord(benchmark::State& state) {
    const std::string bytes = RecordSerializer().Serialize(*Company(state));
    for (auto _ : state) benchmark::DoNotOptimize(RecordSerializer().Deserialize(bytes));
}

/// Reading the file, decoding it and keeping its values within the game's limits, as entering the game does.
void LoadRecord(benchmark::State& state) {
    const Services services({.simulated = true});
    SerializationManager::Save("Moorhen Cycles", *Company(state));
    const std::string path = SerializationManager::PathOf("Moorhen Cycles");
    for (auto _ : state) benchmark::DoNotOptimize(SerializationManager::Load(path));
}

void YoungAndOldCompany(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("models")->Arg(10)->Arg(historyLength)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(SaveRecord)->Apply(YoungAndOldCompany);
BENCHMARK(WriteAndSyncSameBytes)->Apply(YoungAndOldCompany);
BENCHMARK(SerializeRecord)->Apply(YoungAndOldCompany);
BENCHMARK(DeserializeRecord)->Apply(YoungAndOldCompany);
BENCHMARK(LoadRecord)->Apply(YoungAndOldCompany);

}  // namespace
}  // namespace wm
