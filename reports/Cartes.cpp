/*
 * Connects the map windows to the main window. Three small functions each open one single-instance
 * window. Installer gives grille a painter for field maps and hooks three menu actions, doing the
 * hooks only once per main window. When that window is destroyed, the painter is removed and every
 * map window is destroyed.
 */
#include "reports/Cartes.h"

#include "logbook/Carnet_Grille.h"
#include "platform/Dialogues.h"
#include "reports/Carte.h"
#include "reports/Carte_Acti.h"
#include "reports/Carte_Champ.h"
#include "reports/Select_Locator.h"
#include "station/Controles_Carnet.h"

#include <QAction>
#include <QPointer>

namespace Cartes {

void Afficher_Carte() { Carte::afficher(false); }
void Afficher_Carte_Acti() { Carte_Acti::afficher(false); }
void Afficher_Select_Locator() { Select_Locator::afficher(false); }

void Installer()
{
    // This runs on every call, even when the menu wiring below is skipped. A field map is painted
    // only if a window already exists for that field.
    grille::definirPeintreCarteChamp([](const QString& champ, const QString& bande, const grille::Peinture& p) {
        if (Carte_Champ* carte = Carte_Champ::instance(champ))
            carte->peindre(bande, p.etats);
    });
    // Once per main window.
    static QPointer<QObject> installe;
    Controles_Carnet* c = carnet();
    // Wiring the same window twice would connect each menu action twice.
    if (!c || installe == c->fenetre())
        return;
    QObject* fenetre = c->fenetre();
    installe = fenetre;
    const auto brancher = [fenetre](QAction* article, void (*ouvrir)()) {
        if (article)
            QObject::connect(article, &QAction::triggered, fenetre, [ouvrir] { ouvrir(); });
    };
    brancher(c->Mnu_Carte_Dpt, &Afficher_Carte);
    brancher(c->Mnu_Carte_Loc, &Afficher_Select_Locator);
    brancher(c->Mnu_Carte_Activation, &Afficher_Carte_Acti);
    QObject::connect(fenetre, &QObject::destroyed, [] {
        // The painter is removed before the windows it would paint are destroyed.
        grille::definirPeintreCarteChamp(nullptr);
        Detruire_Fenetres();
    });
}

void Detruire_Fenetres()
{
    Carte::detruireInstance();
    Carte_Acti::detruireInstance();
    Select_Locator::detruireInstance();
    // Field maps can have several instances, hence the plural call.
    Carte_Champ::detruireInstances();
}

} // namespace Cartes
