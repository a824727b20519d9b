#pragma once

#include "engine/StrictJson.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class UserDefaults;

// One person named on the match sheet.
struct SheetPerson
{
    QString name;
    QString license;

    bool operator==(const SheetPerson &) const = default;
    strictjson::Json toJson() const;
    // Both members are required.
    static SheetPerson fromJson(const strictjson::Json &json);
};

// The staff of one team on the match sheet.
struct SheetTeamStaff
{
    SheetPerson delegate;
    SheetPerson coach;
    SheetPerson reserve1;
    SheetPerson reserve2;

    bool operator==(const SheetTeamStaff &) const = default;
    strictjson::Json toJson() const;
    // All four members are required.
    static SheetTeamStaff fromJson(const strictjson::Json &json);
};

// The header data of a team encounter's match sheet: place, competition, date, staff, referees
// and recipients. Kept in the settings store across encounters; the fields of one match are
// emptied only on demand.
struct MatchSheetInfo
{
    QString city;
    QString venue;
    QString competition;
    QString group;
    QString round;
    QString season;
    std::optional<QDateTime> date;
    // True: the ABC team plays at home; false: the XYZ team; absent: the sheet's own default.
    std::optional<bool> localIsABC;
    SheetTeamStaff abcStaff;
    SheetTeamStaff xyzStaff;
    SheetPerson referee;
    SheetPerson assistantReferee;
    QString protestedBy;
    QString emailRecipients;

    bool operator==(const MatchSheetInfo &) const = default;

    static inline const QString settingsKey = QStringLiteral("matchSheetInfo");

    // Empty texts and persons, no date, no home team, and the season of `now`.
    static MatchSheetInfo defaultValue(const QDateTime &now = QDateTime::currentDateTime());

    // The stored record, or the default one when nothing readable is stored. Never writes.
    static MatchSheetInfo load(const UserDefaults &defaults,
                               const QDateTime &now = QDateTime::currentDateTime());
    static MatchSheetInfo load();
    // Replaces the stored record; false when the store could not be written.
    bool save(UserDefaults &defaults) const;
    bool save() const;

    // Empties what belongs to one match: round, date, referees, reserves and the protest.
    void clearMatchData();

    // The addresses found in `emailRecipients`, in their order.
    QStringList recipientList() const;
    // The translated labels of the required fields left blank, in the form's order.
    QStringList missingFields() const;

    // Members in field order; "date" and "localIsABC" only when present.
    strictjson::Json toJson() const;
    // A missing or null member takes its field from `defaults`; a present member of the wrong
    // type, or an incomplete staff or person, fails the whole record.
    static MatchSheetInfo fromJson(const strictjson::Json &json, const MatchSheetInfo &defaults);
};

// The season containing the instant, in local time: "2024/2025" from 1 July 2024 to 30 June 2025.
QString defaultSeason(const QDateTime &instant);

// Seconds since 1 January 2001 00:00:00 UTC, the stored form of the sheet's date.
double secondsSinceReferenceDate(const QDateTime &instant);
// Nothing when the number lies outside the dates this program can represent.
std::optional<QDateTime> dateFromReferenceSeconds(double seconds);
