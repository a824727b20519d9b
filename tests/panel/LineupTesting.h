#pragma once

#include "players/PlayerDatabaseSelectionView.h"
#include "players/PlayerProfile.h"
#include "players/PlayerStore.h"

#include <QListView>
#include <QtTest>

namespace paneltest {

// The club's database the lineup pickers list: six players, with their scoreboard names.
inline void storeClubPlayers(PlayerStore &store)
{
    const QList<std::pair<QString, QString>> players {
        {QStringLiteral("Ana Rivas"), QStringLiteral("A. Rivas")},
        {QStringLiteral("Bea Pons"), QStringLiteral("B. Pons")},
        {QStringLiteral("Carla Gil"), QStringLiteral("C. Gil")},
        {QStringLiteral("Xenia Mas"), QStringLiteral("X. Mas")},
        {QStringLiteral("Yoli Sanz"), QStringLiteral("Y. Sanz")},
        {QStringLiteral("Zoe Vidal"), QStringLiteral("Z. Vidal")},
    };
    for (const auto &[fullName, displayName] : players) {
        PlayerProfile profile;
        profile.fullName = fullName;
        profile.displayName = displayName;
        QVERIFY(store.upsert(profile));
    }
}

// Taps the players (by full name) in the picker's list, in this order, as the operator does.
inline void tapPlayers(PlayerDatabaseSelectionView *picker, const QStringList &fullNames)
{
    QListView *list = picker->playerList();
    for (const QString &name : fullNames) {
        const QList<PlayerProfile> visible = picker->list().visiblePlayers();
        qsizetype row = -1;
        for (qsizetype i = 0; i < visible.size(); ++i) {
            if (visible.at(i).fullName == name)
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(int(row), 0)).center());
    }
}

} // namespace paneltest
