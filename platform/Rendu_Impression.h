#pragma once
// The jobs of the printer laid out on a Qt printer's pages, and written to a file through the
// file door.
#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class QPrinter;

namespace plateforme::impression {

struct Ligne {
    QString texte;
    QFont police;
    // Placed on the sheet (millimetres from the paper's corner) rather than in the flow.
    bool placee = false;
    QPointF mm;
};

// An ended job: its lines and its orientation.
struct Travail {
    std::vector<Ligne> lignes;
    bool paysage = false;
};

// Lays the jobs out on the printer's pages, each job from a new page in its own orientation,
// a new page when the next line does not fit. False when the printer failed.
bool rendre(QPrinter& imprimante, const std::vector<Travail>& travaux);
// Renders the jobs into `cible` through the file door: a scratch file beside it, read back whole,
// synced, then renamed over it. A failed job leaves no partial file and the file it would have
// replaced as it was.
bool rendreDansFichier(QPrinter& p, const std::vector<Travail>& travaux, const QString& cible);
// A new printer with the settings of `p`, as the printer dialog chose them.
std::unique_ptr<QPrinter> copieImprimante(const QPrinter& p);

} // namespace plateforme::impression
