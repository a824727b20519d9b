// Import and export of a large player list, and the store's merge and save of the same.
// Run: build/bench/bench_playercsv

#include "players/PlayerCSV.h"
#include "players/PlayerStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype playerCount = 10'000;

QList<PlayerProfile> samplePlayers(qsizetype count)
{
    const QStringList given {u"Ana"_s,      u"José María"_s, u"Íñigo"_s, u"Lucía"_s,
                             u"François"_s, u"Zoë"_s,        u"Pablo"_s};
    const QStringList surnames {u"García"_s, u"Núñez"_s,  u"de la Torre"_s, u"Peña-Sáez"_s,
                                u"Ruiz"_s,   u"Ibáñez"_s, u"Müller"_s};
    QList<PlayerProfile> players;
    players.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        PlayerProfile p;
        p.fullName = given[i % given.size()] + u' ' + surnames[i % surnames.size()] + u' '
            + surnames[(i / 7) % surnames.size()] + u' ' + QString::number(i);
        p.displayName = u"N. %1"_s.arg(i);
        p.license = QString::number(100000 + i);
        p.gender = allGenders[size_t(i) % allGenders.size()];
        p.category = allPlayerCategories[size_t(i) % allPlayerCategories.size()];
        p.status = allPlayerStatuses[size_t(i) % allPlayerStatuses.size()];
        p.club = i % 5 ? u"Club Tenis de Mesa, Cádiz %1"_s.arg(i % 40) : QString();
        players.append(p);
    }
    return players;
}

void importTenThousand(benchmark::State &state)
{
    const QByteArray bytes = PlayerCSV::csvText(samplePlayers(playerCount));
    for (auto _ : state) {
        auto outcome = PlayerCSV::importBytes(bytes);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["players"] = double(playerCount);
    state.counters["bytes"] = double(bytes.size());
}

void exportTenThousand(benchmark::State &state)
{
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
        state.PauseTiming();
        PlayerStore store(u"players.json"_s, dir.path());
        store.setPlayers(players);
        state.ResumeTiming();
        auto summary = store.merge(players, false, {});
        benchmark::DoNotOptimize(summary);
    }
}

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
        benchmark::DoNotOptimize(store.players().size());
    }
}

} // namespace

BENCHMARK(importTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(exportTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(mergeTenThousandIntoTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(loadTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
