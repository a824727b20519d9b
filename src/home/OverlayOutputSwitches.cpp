/*
 * Turns one press of a switch into a set of changes on the model, and derives the advertising
 * button's state and help from it. Nothing is stored here, so each call works from the model's
 * current values.
 */
#include "home/OverlayOutputSwitches.h"

#include "app/ScoreboardModel.h"

void OverlayOutputSwitches::toggleOverlay(ScoreboardModel &model)
{
    model.setOverlayEnabled(!model.overlayEnabled());
    // Read again after the change: the lines below run when the output has just gone off.
    if (model.overlayEnabled())
        return;
    model.setShowStartScreen(false);
    model.setIntermedioMode(IntermedioMode::Hidden);
}

void OverlayOutputSwitches::togglePresentation(ScoreboardModel &model)
{
    if (model.showStartScreen()) {
        model.setShowStartScreen(false);
        model.setIntermedioMode(IntermedioMode::Hidden);
        return;
    }
    model.setOverlayEnabled(true);
    model.setShowStartScreen(true);
    model.dismissAdPanel();
    model.setIntermedioMode(IntermedioMode::InicioPartido);
}

bool OverlayOutputSwitches::advertisingEnabled(const ScoreboardModel &model)
{
    return !model.slideFiles().isEmpty() && model.intermedioMode() != IntermedioMode::InicioPartido;
}

QString OverlayOutputSwitches::advertisingTip(const ScoreboardModel &model)
{
    // Tests the same two conditions as advertisingEnabled(). With no slides and the presentation
    // on, the missing slides are the reason given.
    if (model.slideFiles().isEmpty())
        return tr("Añade imágenes al pase con Editar, en la miniatura Multimedia");
    if (model.intermedioMode() == IntermedioMode::InicioPartido)
        return tr("Con la pantalla de presentación puesta no se pone la publi, para que no se "
                  "monten");
    return tr("Pone tus imágenes en OBS, junto a los datos que haya en pantalla");
}
