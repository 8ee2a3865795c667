// The rebuilds of the award status files as the menus and the imports run them: the refusal
// for the placeholder station, the announcement, the progress window, the errors said.
#include "station/Mises_A_Jour.h"

#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Fenetre_Progression.h"
#include "station/Journal.h"
#include "station/Retenue_Actions.h"
#include "station/Variables_Programme.h"

#include <QFileInfo>

// Created on the first call and shared by every rebuild, so receivers connect to this one object.
Avis_Mises_A_Jour& Avis_Mises_A_Jour::instance()
{
    static Avis_Mises_A_Jour avis;
    return avis;
}

using namespace station;

namespace {

enum class Sorte { Prefixe, Departement, Locator };

QString nomFichier(Sorte s)
{
    // The name is spliced into the announcement and the error titles.
    switch (s) {
    case Sorte::Prefixe:
        return QStringLiteral("Prefixe");
    case Sorte::Departement:
        return QStringLiteral("Departement");
    case Sorte::Locator:
        break;
    }
    return QStringLiteral("Locator");
}

// One rebuild with its window. `journal`: the log already read by the caller, or null.
bool miseAJour(Sorte sorte, const QStringList* journal)
{
    // Checked before anything is shown or held, so a refusal leaves no progress window open.
    if (Station_Modele()) {
        plateforme::MsgBox(Message_Station_Modele());
        return false;
    }
    plateforme::MsgBox(QStringLiteral("Le fichier ") + nomFichier(sorte) +
                       QStringLiteral(" va etre mis a jour a partir du fichier log"));

    // Held until this function returns, on the error path too.
    const Retenue_Actions retenue;
    Fenetre_Progression& progression = Fenetre_Progression::instance();
    progression.Ouvrir();
    progression.Afficher_Ligne(1);
    plateforme::ceder();
    const Avancement avancement = [&progression](int lues) {
        // The window shows one more than the lines read: after 2000 lines it shows 2001. The ceder
        // call keeps the window painted during the loop.
        progression.Afficher_Ligne(lues + 1);
        plateforme::ceder();
    };

    QString avertissement;
    try {
        // The log is read here only when no caller gave it; `lignes` refers to whichever one is in
        // use.
        const QStringList lu = journal ? QStringList() : lireJournal();
        const QStringList& lignes = journal ? *journal : lu;
        switch (sorte) {
        case Sorte::Prefixe:
            avertissement = prefixesDepuis(lignes, avancement);
            break;
        case Sorte::Departement:
            departementsDepuis(lignes, avancement);
            break;
        case Sorte::Locator:
            locatorsDepuis(lignes, avancement);
            break;
        }
    } catch (const plateforme::ErreurFichier& e) {
        // On error the window is unloaded rather than finished, and no repaint signal is sent.
        progression.decharger();
        const QString gabaritCarres = modele(QStringLiteral("_Locator.txt"));
        // A missing square template gets its own message, matched on the file name without regard
        // to case.
        if (sorte == Sorte::Locator && e.numero == plateforme::ErreurFichierIntrouvable &&
            QFileInfo(e.fichier).fileName().compare(gabaritCarres, Qt::CaseInsensitive) == 0)
            plateforme::MsgBox(QStringLiteral("Fichier ") + gabaritCarres + QStringLiteral(" Absent du repertoire"));
        else
            plateforme::MsgBox(e.messageFrancais(QStringLiteral("Mise a jour du fichier ") + nomFichier(sorte)));
        return false;
    }
    if (!avertissement.isEmpty())
        plateforme::MsgBox(avertissement);

    // The prefix file is not drawn by the grid, so only the other two rebuilds ask for a repaint,
    // before Terminer closes the window.
    if (sorte != Sorte::Prefixe)
        Q_EMIT Avis_Mises_A_Jour::instance().grilleAPeindre(sorte == Sorte::Locator);
    progression.Terminer();
    return true;
}

} // namespace

bool MAJ_Prefixe()
{
    return miseAJour(Sorte::Prefixe, nullptr);
}

bool MAJ_Departement()
{
    return miseAJour(Sorte::Departement, nullptr);
}

bool MAJ_Locator()
{
    return miseAJour(Sorte::Locator, nullptr);
}

bool MAJ_Fichiers_Etat()
{
    if (Station_Modele()) {
        plateforme::MsgBox(Message_Station_Modele());
        return false;
    }
    // Held across all three rebuilds, so the actions stay blocked between them.
    const Retenue_Actions retenue;
    QStringList journal;
    try {
        // The log is read once and shared. A read failure is reported, and no rebuild runs.
        journal = plateforme::lireLignes(nomJournal(Prog().Indicatif_Station));
    } catch (const plateforme::ErreurFichier& e) {
        plateforme::MsgBox(e.messageFrancais(QStringLiteral("Mise a jour des fichiers de la station")));
        return false;
    }
    // && stops at the first rebuild that returns false. Each call still repeats the placeholder
    // check and shows its own announcement.
    return miseAJour(Sorte::Prefixe, &journal) && miseAJour(Sorte::Departement, &journal) &&
           miseAJour(Sorte::Locator, &journal);
}
