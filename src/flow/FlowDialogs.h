#pragma once

#include <QString>
#include <QStringList>

// The buttons of the flow's questions, as the panel's alerts show them. The alert's own call on
// PanelFlow runs the button's action; this only says how the button is labelled and drawn.
enum class DialogButtonRole {
    // A plain button.
    Normal,
    // Closes the question without acting (also Escape).
    Cancel,
    // Discards data; drawn in the destructive colour.
    Destructive,
};

struct DialogButton
{
    QString title;
    DialogButtonRole role = DialogButtonRole::Normal;

    bool operator==(const DialogButton &) const = default;
};

// One control of the match control column, top to bottom in the order the column lists them.
// The panel draws it; `PanelFlow::activateControl` runs its action.
struct MatchControl
{
    enum class Kind {
        LetterSwitch,
        InsertPlayers,
        QuickStart,
        NewEncounter,
        ChangeService,
        ChangeSides,
        BeginSet,
        WarmUpOrStart,
    };

    Kind kind = Kind::NewEncounter;
    // The label, one entry per line.
    QStringList lines;
    // What a screen reader calls the control: the label without its clock, or the help text of
    // a control drawn as a symbol only.
    QString name;
    // A second line drawn smaller, in digits of fixed width (the warm-up clock); empty for none.
    QString clockLine;
    // A symbol drawn with or instead of the label: "arrow.left", "arrow.right" or
    // "arrow.left.arrow.right"; empty for none.
    QString symbol;
    bool enabled = true;
    // Drawn in the primary colour (the control is the next step to take).
    bool highlighted = false;
    // Drawn with a thin border.
    bool bordered = false;
    QString helpText;

    bool operator==(const MatchControl &) const = default;
};
