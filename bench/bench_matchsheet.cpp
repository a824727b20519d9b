// Time to produce one match-sheet PDF (target: under 100 ms), for an encounter of six matches and
// one with the doubles decider, in memory and written atomically to a file.
#include "sheet/MatchSheetDocument.h"
#include "sheet/PDFExportManager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Fixed, made-up data, so every run renders the same sheet. The flag adds a seventh record after
// the six singles.
MatchSheetDocument encounter(bool withDoubles)
{
    MatchSheetDocument document;
    MatchSheetData &data = document.data;
    data.abcTeamName = QStringLiteral("Club Tenis de Mesa Pinar");
    data.xyzTeamName = QStringLiteral("CTM Ribera Baja");
    data.abcPlayers = {QStringLiteral("Ana López"), QStringLiteral("Begoña Ruiz"),
                       QStringLiteral("Carla Gómez")};
    data.xyzPlayers = {QStringLiteral("Xana Pérez"), QStringLiteral("Yolanda Díaz"),
                       QStringLiteral("Zoe Martín")};
    data.date = QDateTime(QDate(2025, 3, 13), QTime(18, 30));
    data.info = MatchSheetInfo::defaultValue(data.date);
    data.info.city = QStringLiteral("Zaragoza");
    data.info.venue = QStringLiteral("Pabellón Siglo XXI");
    data.info.competition = QStringLiteral("Superdivisión Femenina");
    data.info.abcStaff.coach = {QStringLiteral("Carlos Entrenador"), QStringLiteral("12345")};
    data.info.referee = {QStringLiteral("Íñigo Árbitro"), QStringLiteral("A-77")};
    // Licences run from 10000 to 10299, and none of these names equals a player listed in the two
    // teams above.
    for (int i = 0; i < 300; ++i) {
        PlayerProfile player;
        player.fullName = QStringLiteral("Jugadora Número %1").arg(i);
        player.displayName = QStringLiteral("Jugadora %1").arg(i);
        player.license = QString::number(10000 + i);
        data.directory.append(player);
    }
    // Home letter first, away letter second. Each of the six letters plays twice and no pairing
    // repeats: A meets Y and X, B meets X and Z, C meets Z and Y.
    const char *letters[6][2]
        = {{"A", "Y"}, {"B", "X"}, {"C", "Z"}, {"A", "X"}, {"C", "Y"}, {"B", "Z"}};
    for (int i = 0; i < 6; ++i) {
        MatchRecord record;
        record.abcLetter = QLatin1String(letters[i][0]);
        record.xyzLetter = QLatin1String(letters[i][1]);
        record.abcSets = {11, 9, 11, 7, 11};
        record.xyzSets = {8, 11, 5, 11, 9};
        record.winner = QLatin1String(i % 2 ? "xyz" : "abc");
        data.records.append(record);
    }
    if (withDoubles) {
        MatchRecord record;
        // Both sides share the doubles letter, which singles out no player, so this record carries
        // the pair names itself.
        record.abcLetter = record.xyzLetter = MatchRecord::doublesLetter;
        record.abcPlayerName = QStringLiteral("Ana López / Begoña Ruiz");
        record.xyzPlayerName = QStringLiteral("Xana Pérez / Zoe Martín");
        record.abcSets = {11, 11, 11};
        record.xyzSets = {4, 6, 9};
        record.winner = MatchRecord::abcWinner;
        data.records.append(record);
    }
    return document;
}

void matchSheetPdf(benchmark::State &state)
{
    // Only 7 brings in the doubles; any other argument gives six matches. Building the document
    // before the loop keeps it out of the measured time.
    const MatchSheetDocument document = encounter(state.range(0) == 7);
    for (auto _ : state) {
        const QByteArray pdf = PDFExportManager::matchSheetPdf(document);
        // Keeps the compiler from discarding a result that nothing else reads.
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(matchSheetPdf)->ArgName("matches")->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

void matchSheetPdfWritten(benchmark::State &state)
{
    const MatchSheetDocument document = encounter(state.range(0) == 7);
    // The directory outlives the loop and is deleted with its contents on return. The path stays
    // the same, so iterations after the first replace an existing file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        if (!PDFExportManager::writeMatchSheetPdf(document, path)) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
}
BENCHMARK(matchSheetPdfWritten)->ArgName("matches")->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when constructed. A
    // value set by the caller wins, while an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The first sheet of a run also loads the fonts.
    QElapsedTimer timer;
    // The timed span includes building the document, as encounter(true) is evaluated after the
    // start.
    timer.start();
    const QByteArray first = PDFExportManager::matchSheetPdf(encounter(true));
    std::printf("first match sheet PDF of the run (fonts loaded cold): %.1f ms, %lld bytes\n",
                timer.nsecsElapsed() / 1e6, static_cast<long long>(first.size()));

    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so whatever remains is an error and ends
    // the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
