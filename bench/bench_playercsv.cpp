// Import and export of a large player list, and the store's merge and save of the same.
// Run: build/bench/bench_playercsv

#include "players/PlayerCSV.h"
#include "players/PlayerStore.h"

#include "SamplePlayers.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using bench::playerCount;
using bench::samplePlayers;

// The CSV text is built once, before the timed loop, so only parsing it back is measured.
void importTenThousand(benchmark::State &state)
{
    const QByteArray bytes = PlayerCSV::csvText(samplePlayers(playerCount));
    for (auto _ : state) {
        // The outcome is created and destroyed inside the loop, so freeing the parsed players
        // counts in the time too.
        auto outcome = PlayerCSV::importBytes(bytes);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["players"] = double(playerCount);
    state.counters["bytes"] = double(bytes.size());
}

void exportTenThousand(benchmark::State &state)
{
    // Built outside the loop so that making the sample players is not timed with the export.
    const QList<PlayerProfile> players = samplePlayers(playerCount);
    for (auto _ : state) {
        QByteArray bytes = PlayerCSV::csvText(players);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["players"] = double(playerCount);
}

// Re-importing the whole list into a store that already holds it: every row is an update.
void mergeTenThousandIntoTenThousand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QList<PlayerProfile> players = samplePlayers(playerCount);
    for (auto _ : state) {
        // Each pass gets a new store filled with the same players, so no merge starts from the
        // result of an earlier one; the clock is stopped during that setup.
        state.PauseTiming();
        PlayerStore store(u"players.json"_s, dir.path());
        store.setPlayers(players);
        state.ResumeTiming();
        auto summary = store.merge(players, false, {});
        benchmark::DoNotOptimize(summary);
    }
}

// One store writes the file and goes out of scope; each timed pass then opens a new store on the
// same name and folder.
void loadTenThousand(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        PlayerStore store(u"players.json"_s, dir.path());
        store.setPlayers(samplePlayers(playerCount));
        store.save();
    }
    for (auto _ : state) {
        PlayerStore store(u"players.json"_s, dir.path());
        // Asking for the size makes the timed pass include getting the player list.
        benchmark::DoNotOptimize(store.players().size());
    }
}

} // namespace

BENCHMARK(importTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(exportTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(mergeTenThousandIntoTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(loadTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
