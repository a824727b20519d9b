#pragma once

#include "engine/ScoreSessionState.h"
#include "sheet/MatchRecord.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

// Pieces of the JSON documents the local server hands to the overlay and the remote pages. The
// documents are written by hand, member by member in a fixed order, so the pages can rely on the
// layout; every text is escaped as a JSON string, whatever it comes from.

// Writes one document: "{", then each member on a line of its own indented by two spaces and
// separated by ",", then a line feed and "}". Keys are fixed texts of this program.
class JsonMemberWriter final
{
public:
    explicit JsonMemberWriter(qsizetype reserve);

    // A member whose value is already JSON text (an array, an object, null).
    void raw(const char *key, const QString &json);
    void integer(const char *key, int64_t value);
    void boolean(const char *key, bool value);
    // A JSON string of any text.
    void text(const char *key, const QString &value);
    // The colour as "#RRGGBB", or `fallback` when it has no RGB form.
    void color(const char *key, const QColor &value, const char *fallback);
    // A line holding several members of its own making, written as it stands.
    void line(const QString &members);

    QByteArray finish();

private:
    void beginMember();

    QString m_text;
    bool m_empty = true;
};

// [[l,r],[l,r]] with no spaces.
QString setHistoryJSON(const QList<ScoreSetScore> &history);

// ["a","b"] with no spaces, each element a JSON string.
QString stringArrayJSON(const QStringList &texts);

// One match of a team encounter as the overlay lists it: {"left": …, "right": …, "letterLeft":
// …, "letterRight": …, "setsLeft": N, "setsRight": N, "history": [[a,b],…], "winner": "…"}.
// A record without a name takes the lineup name of its letter; only sets with a winner count.
// The side of the ABC team (`abcOnLeft`) decides which side each value goes to.
QString matchRecordJSON(const MatchRecord &record, const QStringList &abcPlayerNames,
                        const QStringList &xyzPlayerNames, bool abcOnLeft);

class PanelFlow;

// The lineup letters (left, right) of the encounter match under way; none outside a team
// encounter or past the end of the order.
std::optional<std::pair<QString, QString>> currentMatchLetters(const PanelFlow &flow);

// The overlay's list of the encounter's matches, one object per match record; [] outside a team
// encounter.
QString encounterMatchesJSON(const PanelFlow &flow);
