#pragma once

#include <QDialog>

class PanelFlow;

// "Fin del encuentro": the winning team's shield (or a trophy), "Ha ganado" and its name, and
// "Aceptar".
class EncounterFinishedPopup final : public QDialog
{
    Q_OBJECT

public:
    explicit EncounterFinishedPopup(PanelFlow &flow, QWidget *parent = nullptr);

    // Its title, also where it is announced before it opens.
    static QString title();

protected:
    void paintEvent(QPaintEvent *event) override;
};
