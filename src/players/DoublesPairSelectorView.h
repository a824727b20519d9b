#pragma once

#include "players/DoublesPairSelection.h"
#include "players/PlayerSheet.h"

#include <QList>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class SheetButton;

// "Dobles de desempate" (760 × 520): two names chosen on each side for the doubles match that
// decides an encounter. It knows nothing of the match; "Continuar" hands back the two pairs in
// lineup order, exactly as they were passed in. The sheet never closes itself: "Cancelar",
// Escape and the close button call `onCancel`, and the caller closes it after either callback.
class DoublesPairSelectorView final : public PlayerSheet
{
    Q_OBJECT

public:
    DoublesPairSelectorView(const QStringList &homePlayers, const QStringList &visitorPlayers,
                            std::function<void()> onCancel,
                            std::function<void(const QStringList &, const QStringList &)> onConfirm,
                            QWidget *parent = nullptr);

    const DoublesPairSelection &selection() const { return m_selection; }

protected:
    void retranslate() override;

private:
    struct Column
    {
        DoublesPairSelection::Side side;
        QWidget *box = nullptr;
        QLabel *title = nullptr;
        QList<QPushButton *> rows;
    };

    Column makeColumn(DoublesPairSelection::Side side);
    void refresh();

    DoublesPairSelection m_selection;
    std::function<void(const QStringList &, const QStringList &)> m_onConfirm;

    QLabel *m_title;
    QLabel *m_subtitle;
    QList<Column> m_columns;
    SheetButton *m_cancel;
    SheetButton *m_continue;
};
