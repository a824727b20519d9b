/*
 * Copies one snapshot out of the model, so that drawing needs no further access to it; missing
 * team names are replaced here, in the language active at that moment.
 */
#include "projector/GeneralScoreData.h"

#include "app/ScoreboardModel.h"

#include <QCoreApplication>

GeneralScoreData GeneralScoreData::fromModel(const ScoreboardModel &model)
{
    GeneralScoreData data;
    data.leftTeam = model.teamNameLeft().isEmpty()
        ? QCoreApplication::translate("GeneralScoreData", "Local")
        : model.teamNameLeft();
    data.rightTeam = model.teamNameRight().isEmpty()
        ? QCoreApplication::translate("GeneralScoreData", "Visitante")
        : model.teamNameRight();
    data.leftScore = model.matchesWonLeft();
    data.rightScore = model.matchesWonRight();
    data.leftLogo = model.leftLogo();
    data.rightLogo = model.rightLogo();
    return data;
}
