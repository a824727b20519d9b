#pragma once

#include "home/QuickMatchSettings.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class LinkButton;
class ProminentButton;
class QLabel;
class QPushButton;
class SegmentedPicker;

// The small sheet of the home screen's "Partido rápido" card: singles or doubles, points to win a
// set and best of how many sets, remembered between runs (each choice is stored the moment it is
// made, even when the sheet is then cancelled). It starts nothing itself: "Empezar" (Return)
// hands the choices on through one of two callbacks, and "Cancelar" (Escape) calls the dismiss
// callback; the owner closes the sheet.
class QuickMatchSetupView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 460;

    using StartDefault = std::function<void()>;
    using StartCustom
        = std::function<void(bool isDoubles, int64_t pointsToWin, int64_t bestOfSets)>;

    // Without a dismiss callback, "Cancelar" rejects the dialog. The choices are read from and
    // written to `defaults`, the program's settings store unless another is given.
    QuickMatchSetupView(StartDefault onStartDefault, StartCustom onStartCustom,
                        std::function<void()> dismiss = {}, QWidget *parent = nullptr,
                        UserDefaults *defaults = nullptr);

    // The line under the title, as shown.
    QString summaryText() const;
    SegmentedPicker *typePicker() const { return m_typePicker; }
    SegmentedPicker *pointsPicker() const { return m_pointsPicker; }
    SegmentedPicker *setsPicker() const { return m_setsPicker; }

    // "Cancelar" and Escape.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Shows the stored choices; `animated` lets the pickers' selections slide to them.
    void refresh(bool animated = false);
    void start();

    QuickMatchSettings m_settings;
    StartDefault m_onStartDefault;
    StartCustom m_onStartCustom;
    std::function<void()> m_dismiss;

    QLabel *m_title;
    QLabel *m_summary;
    QLabel *m_typeLabel;
    QLabel *m_pointsLabel;
    QLabel *m_setsLabel;
    SegmentedPicker *m_typePicker;
    SegmentedPicker *m_pointsPicker;
    SegmentedPicker *m_setsPicker;
    LinkButton *m_defaultsButton;
    QPushButton *m_cancelButton;
    ProminentButton *m_startButton;
};
