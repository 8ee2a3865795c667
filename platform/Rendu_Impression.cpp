/*
 * Lays ended print jobs out as lines on a Qt printer's pages, and writes them to a file by handing
 * a render and pdfEntier to remplacerParEcrivain. rendreDansFichier points the printer at the
 * scratch name, renders with rendre, then points it back at the target; copieImprimante rebuilds a
 * printer with the same settings.
 */
#include "platform/Rendu_Impression.h"

#include "platform/Fichiers.h"
#include "platform/Relecture_Pdf.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace plateforme::impression {

namespace {

QPageLayout::Orientation orientation(const Travail& t)
{
    return t.paysage ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

bool rendre(QPrinter& imprimante, const std::vector<Travail>& travaux)
{
    if (travaux.empty())
        return true;
    // Set before begin opens the first page; later jobs change it only just before their newPage.
    imprimante.setPageOrientation(orientation(travaux.front()));
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    const int resolution = imprimante.resolution();
    // The painter starts at the printable area's corner; placed lines count from the paper's.
    const double pointsParMm = resolution / 25.4;
    for (size_t t = 0; t < travaux.size(); ++t) {
        if (t > 0) {
            imprimante.setPageOrientation(orientation(travaux[t]));
            if (!imprimante.newPage())
                return false;
        }
        const QRect zone = imprimante.pageLayout().paintRectPixels(resolution);
        double y = 0;
        for (const Ligne& l : travaux[t].lignes) {
            const QFontMetricsF mesures(l.police, &imprimante);
            if (l.placee) {
                peintre.setFont(l.police);
                // At 1200 dpi, a line placed 20 mm in with a 5 mm printable margin lands at 944.9
                // − 236.2 ≈ 709 pixels; the ascent puts the text's top at the given height, and
                // the flow's y is left unchanged.
                peintre.drawText(QPointF(l.mm.x() * pointsParMm - zone.left(),
                                         l.mm.y() * pointsParMm - zone.top() + mesures.ascent()),
                                 l.texte);
                continue;
            }
            const double pas = mesures.lineSpacing();
            // y > 0 keeps a line taller than the page from making blank pages: a fresh page always
            // takes one line.
            if (y > 0 && y + pas > zone.height()) {
                if (!imprimante.newPage())
                    return false;
                y = 0;
            }
            if (!l.texte.isEmpty()) {
                peintre.setFont(l.police);
                peintre.drawText(QPointF(0, y + mesures.ascent()), l.texte);
            }
            y += pas;
        }
    }
    return peintre.end();
}

bool rendreDansFichier(QPrinter& p, const std::vector<Travail>& travaux, const QString& cible)
{
    bool rendu = true;
    try {
        remplacerParEcrivain(
            cible,
            [&](const QString& brouillon) {
                p.setOutputFileName(brouillon);
                return rendre(p, travaux);
            },
            pdfEntier);
    } catch (const ErreurFichier&) {
        rendu = false;
    }
    // Pointed back at the target whether the render failed or not, so the printer's output name
    // stays the file asked for.
    p.setOutputFileName(cible);
    return rendu;
}

std::unique_ptr<QPrinter> copieImprimante(const QPrinter& p)
{
    auto n = std::make_unique<QPrinter>(QPrinter::HighResolution);
    n->setOutputFormat(p.outputFormat());
    if (p.outputFormat() == QPrinter::NativeFormat)
        n->setPrinterName(p.printerName());
    n->setOutputFileName(p.outputFileName());
    n->setPageLayout(p.pageLayout());
    n->setResolution(p.resolution());
    n->setFullPage(p.fullPage());
    n->setCopyCount(p.copyCount());
    n->setCollateCopies(p.collateCopies());
    n->setDuplex(p.duplex());
    n->setColorMode(p.colorMode());
    n->setPageOrder(p.pageOrder());
    n->setPrintRange(p.printRange());
    n->setFromTo(p.fromPage(), p.toPage());
    n->setDocName(p.docName());
    n->setCreator(p.creator());
    return n;
}

} // namespace plateforme::impression
