#pragma once

#include "engine/ScoreTypes.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// Reads one score entry of the set correction: the text trimmed at both ends of spaces, tabs and
// the other space separators (line breaks stay and spoil it), then an optional "+" or "-" and
// ASCII decimal digits only. Anything else, a lone sign, or a number beyond a 64-bit integer
// reads as nothing. A negative number reads; the engine is the one that refuses it.
std::optional<int64_t> readSetEntry(const QString &text);

// What the set correction sheet says and allows for two entries, given the set's old score, the
// points to win a set and the engine's verdict on a candidate score. The sheet asks this on every
// change of an entry; it holds no rule of its own.
class SetEditCheck final
{
    Q_DECLARE_TR_FUNCTIONS(SetEditCheck)

public:
    using Validate = std::function<std::optional<ScoreSetEditError>(int64_t left, int64_t right)>;

    SetEditCheck(int64_t initialLeft, int64_t initialRight, int64_t pointsToWin, Validate validate);

    // Empty when there is nothing to say: the old score typed back, or a score the engine
    // accepts. Otherwise why the score cannot be taken.
    QString message(const QString &leftText, const QString &rightText) const;
    // Both entries read, the engine accepts them, and they differ from the old score.
    bool canSave(const QString &leftText, const QString &rightText) const;

    // The text of one refusal of the engine.
    static QString messageFor(ScoreSetEditError error, int64_t pointsToWin);
    // The text for an entry that does not read, or a score that is not a finished set.
    static QString invalidResultMessage(int64_t pointsToWin);

private:
    bool isUnchanged(int64_t left, int64_t right) const;

    int64_t m_initialLeft;
    int64_t m_initialRight;
    int64_t m_pointsToWin;
    Validate m_validate;
};
