// Typing in the search field of the player database window over 10,000 players, offscreen: each
// keystroke of a few words, typed and then deleted, timed until the table, the count line and
// the screen are updated. Target: p99 under 16 ms (one frame at 60 Hz).
// Run: build/bench/bench_playersearch   (VELMORA_BENCH_STRICT=1 fails when the target is missed)

#include "players/PlayerFilterBar.h"
#include "players/PlayerManagerView.h"
#include "players/PlayerStore.h"

#include "Percentile.h"
#include "SamplePlayers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double targetMilliseconds = 16.0;

// Counts the paints of a widget, so each keystroke is timed up to the repaint it causes.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QTemporaryDir data;
    PlayerStore store(QStringLiteral("players.json"), data.path());
    store.setPlayers(bench::samplePlayers(bench::playerCount));

    QElapsedTimer opening;
    opening.start();
    PlayerManagerView window(store, [] {});
    window.show();
    QCoreApplication::processEvents();
    const double openingMs = double(opening.nsecsElapsed()) / 1e6;

    QLineEdit *search = window.filterBar()->searchField();
    search->setFocus();
    PaintCounter counter;
    window.installEventFilter(&counter);
    window.table()->viewport()->installEventFilter(&counter);

    // Names with accents typed with and without them, clubs, licences, scoreboard names, texts
    // that match few players and texts that match nobody.
    const QStringList words {
        QStringLiteral("nunez"),      QStringLiteral("cadiz 3"), QStringLiteral("10042"),
        QStringLiteral("müller 12"),  QStringLiteral("xyz"),     QStringLiteral("ana"),
        QStringLiteral("peña"),       QStringLiteral("torre 5"), QStringLiteral("club"),
        QStringLiteral("josé maría"), QStringLiteral("zoe 99"),  QStringLiteral("lucia ruiz"),
        QStringLiteral("n. 77"),      QStringLiteral("104"),     QStringLiteral("ibanez"),
    };
    // Up to the key handled (filter, table model, count line), and up to the repaint.
    std::vector<double> handledSamples;
    std::vector<double> samples;
    int unpainted = 0;
    const auto stroke = [&](QKeyEvent &key) {
        const int paintsBefore = counter.paints;
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(search, &key);
        handledSamples.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (counter.paints == paintsBefore)
            ++unpainted;
    };
    for (const QString &word : words) {
        for (const QChar c : word) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            stroke(key);
        }
        for (qsizetype i = 0; i < word.size(); ++i) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            stroke(key);
        }
    }

    const double p50 = percentile(samples, 0.50);
    const double p99 = percentile(samples, 0.99);
    const double worst = *std::max_element(samples.cbegin(), samples.cend());
    std::printf("players: %lld, keystrokes: %zu (%lld words, each typed and deleted)\n",
                static_cast<long long>(bench::playerCount), samples.size(),
                static_cast<long long>(words.size()));
    std::printf("window opening (sort and first paint): %.1f ms\n", openingMs);
    std::printf("keystroke handled (filter, table model, count line): p50 %.2f ms, p99 %.2f ms\n",
                percentile(handledSamples, 0.50), percentile(handledSamples, 0.99));
    std::printf("keystroke to repaint: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", p50, p99, worst);
    std::printf("keystrokes without a repaint: %d\n", unpainted);
    const bool met = p99 < targetMilliseconds && unpainted == 0;
    std::printf("target p99 < %.0f ms: %s\n", targetMilliseconds, met ? "met" : "MISSED");
    if (!met && qEnvironmentVariable("VELMORA_BENCH_STRICT") == QStringLiteral("1"))
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
