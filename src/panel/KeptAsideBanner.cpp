/*
 * Shows the flow's text about files kept aside and hides itself when that text is empty.
 * Everything shown is read again from the flow in refresh(), which runs at construction and on
 * keptAsideFilesChanged.
 */
#include "panel/KeptAsideBanner.h"

#include "flow/PanelFlow.h"
#include "panel/PanelButton.h"
#include "panel/PanelLabel.h"

#include <QDir>

KeptAsideBanner::KeptAsideBanner(PanelFlow &flow, QWidget *parent)
    : PanelNoticeBanner(Look {PanelPalette::orange, PanelPalette::orangeSoft, PanelPalette::text,
                              PanelPalette::warningButtonText,
                              QStringLiteral("exclamationmark.circle.fill")},
                        parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("keptAsideBanner"));
    // A path is one long word: the paragraphs wrap between words rather than widen the window.
    message()->setWordWrap(true);
    // The click only tells the flow; the banner goes when refresh() next finds the text empty.
    connect(hideButton(), &PanelButton::clicked, &m_flow, &PanelFlow::dismissKeptAsideFiles);
    connect(&m_flow, &PanelFlow::keptAsideFilesChanged, this, &KeptAsideBanner::refresh);
    refresh();
}

void KeptAsideBanner::refresh()
{
    setHideText(tr("Entendido"));
    const QString text = m_flow.keptAsideText();
    message()->setText(text);
    QStringList copies;
    for (const KeptAsideFile &file : m_flow.keptAsideFiles())
        copies.append(QDir::toNativeSeparators(file.keptAs));
    // The tooltip lists one copy per line, with the platform's own path separators.
    message()->setToolTip(copies.join(u'\n'));
    setVisible(!text.isEmpty());
}
