#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// An enumeration's written forms as a table of (case, text) pairs, read both ways. Texts are
// compared exactly (case-sensitive); an unknown text gives no case.
template<typename Enum, std::size_t Count>
using RawValueTable = std::array<std::pair<Enum, const char *>, Count>;

template<typename Enum, std::size_t Count>
QString rawValueIn(const RawValueTable<Enum, Count> &table, Enum value)
{
    for (const auto &[candidate, raw] : table) {
        if (candidate == value)
            return QString::fromUtf8(raw);
    }
    return {};
}

template<typename Enum, std::size_t Count>
std::optional<Enum> valueFromRaw(const RawValueTable<Enum, Count> &table, const QString &text)
{
    for (const auto &[candidate, raw] : table) {
        if (text == QString::fromUtf8(raw))
            return candidate;
    }
    return std::nullopt;
}
