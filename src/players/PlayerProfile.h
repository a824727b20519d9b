#pragma once

#include "engine/StrictJson.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// One player of the player database and the three classifications by which players are filtered
// and picked. Raw values are the texts stored in "players.json".

enum class Gender { Male, Female };

enum class PlayerCategory {
    Benjamin,
    Alevin,
    Infantil,
    Juvenil,
    Sub21,
    Senior,
    Veterano40,
    Veterano50,
    Veterano60,
    Veterano65,
    Veterano70,
    Veterano75,
    None,
};

enum class PlayerStatus { Sum, Suf, Dhm, Dhf, Pdm, Pdf, Sdm, Sdf, Otros };

inline constexpr std::array<Gender, 2> allGenders {Gender::Male, Gender::Female};
inline constexpr std::array<PlayerCategory, 13> allPlayerCategories {
    PlayerCategory::Benjamin,   PlayerCategory::Alevin,     PlayerCategory::Infantil,
    PlayerCategory::Juvenil,    PlayerCategory::Sub21,      PlayerCategory::Senior,
    PlayerCategory::Veterano40, PlayerCategory::Veterano50, PlayerCategory::Veterano60,
    PlayerCategory::Veterano65, PlayerCategory::Veterano70, PlayerCategory::Veterano75,
    PlayerCategory::None};
inline constexpr std::array<PlayerStatus, 9> allPlayerStatuses {
    PlayerStatus::Sum, PlayerStatus::Suf, PlayerStatus::Dhm, PlayerStatus::Dhf,  PlayerStatus::Pdm,
    PlayerStatus::Pdf, PlayerStatus::Sdm, PlayerStatus::Sdf, PlayerStatus::Otros};

// "Masculino", "Benjamín", "SUM", ...: the stored texts, never translated.
QString rawValue(Gender gender);
QString rawValue(PlayerCategory category);
QString rawValue(PlayerStatus status);

// Exact lookups (case-sensitive; a decomposed "é" equals a precomposed one).
std::optional<Gender> genderFromRaw(const QString &text);
std::optional<PlayerCategory> playerCategoryFromRaw(const QString &text);
std::optional<PlayerStatus> playerStatusFromRaw(const QString &text);

// Texts for the user, in the current language (looked up on every call).
QString title(Gender gender);
QString title(PlayerCategory category);
QString shortLabel(PlayerStatus status);
QString divisionName(PlayerStatus status);

// Tolerant readers of stored values: unknown texts fall back to None and Otros, and the older
// texts "Sub-23" and "Absoluto" still read. A value that is not text throws JsonReadError.
PlayerCategory decodePlayerCategory(const strictjson::Json &value);
PlayerStatus decodePlayerStatus(const strictjson::Json &value);

struct PlayerProfile
{
    QUuid id = QUuid::createUuid();
    QString fullName;
    QString displayName;
    QString license;
    Gender gender = Gender::Male;
    PlayerCategory category = PlayerCategory::None;
    PlayerStatus status = PlayerStatus::Otros;
    QString club;

    // Field by field; texts compare by canonical equivalence.
    bool operator==(const PlayerProfile &other) const;

    int categorySortIndex() const { return static_cast<int>(category); }
    int statusSortIndex() const { return static_cast<int>(status); }
    QString genderSortText() const { return rawValue(gender); }

    // The record's JSON form. fromJson throws JsonReadError when the record is unreadable; a
    // missing id gives a fresh one, missing optional fields give their defaults.
    strictjson::Json toJson() const;
    static PlayerProfile fromJson(const strictjson::Json &json);

    // The whole database: a compact JSON array of records. Reading gives nothing when any
    // element is unreadable.
    static QByteArray listToJsonBytes(const QList<PlayerProfile> &players);
    static std::optional<QList<PlayerProfile>> listFromJsonBytes(const QByteArray &bytes);
};

size_t qHash(const PlayerProfile &player, size_t seed = 0);

// The canonical text of an id: 36 upper-case hexadecimal digits and hyphens.
QString uuidText(const QUuid &id);
