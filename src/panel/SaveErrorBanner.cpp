/*
 * Shows the flow's current save error as a red notice. A change in the flow runs refresh(), which
 * reads the text anew and hides the banner when it is empty; the hide button only asks the flow to
 * dismiss the error.
 */
#include "panel/SaveErrorBanner.h"

#include "flow/PanelFlow.h"
#include "panel/PanelButton.h"
#include "panel/PanelLabel.h"

SaveErrorBanner::SaveErrorBanner(PanelFlow &flow, QWidget *parent)
    : PanelNoticeBanner(Look {PanelPalette::red, PanelPalette::redSoft, PanelPalette::red,
                              PanelPalette::destructiveButtonText,
                              QStringLiteral("exclamationmark.triangle.fill")},
                        parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("saveErrorBanner"));
    connect(hideButton(), &PanelButton::clicked, &m_flow, &PanelFlow::dismissSaveError);
    connect(&m_flow, &PanelFlow::saveErrorChanged, this, &SaveErrorBanner::refresh);
    // No signal tells of an error the flow already held before this banner was built.
    refresh();
}

void SaveErrorBanner::refresh()
{
    setHideText(tr("Ocultar aviso"));
    const QString text = m_flow.saveErrorText();
    message()->setText(text);
    message()->setToolTip(m_flow.saveError() ? m_flow.saveError()->path : QString());
    setVisible(!text.isEmpty());
}
