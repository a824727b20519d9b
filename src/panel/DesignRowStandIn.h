#pragma once

#include <QWidget>

class PanelLabel;
class SectionHeader;

// Stands in for the design row (the scoreboard previews and the design pickers) until those are
// built: it keeps the row's place, heading and look in the panel.
class DesignRowStandIn final : public QWidget
{
    Q_OBJECT

public:
    explicit DesignRowStandIn(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    SectionHeader *m_header;
    PanelLabel *m_note;
};
