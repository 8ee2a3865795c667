// The rules the QSL windows follow (which QSOs the multiple window lists, the labels of a
// status) and what both windows share.
#include "qsl/Fenetres_QSL.h"

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "qsl/Fenetres_QSL_Commun.h"
#include "station/Controles_Carnet.h"
#include "station/Champs_Ansi.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Variables_Programme.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qsl::fenetres {

namespace {

// A column of the item (1-based start, width), without its blanks.
QString champ(const QString& item, int debut, int largeur)
{
    // The start is 1-based, so it becomes debut - 1. A column past the item's end gives a shorter
    // or empty text. For example, dateQSO reads characters 7 to 14.
    return station::sansBlancs(QStringView(item).mid(debut - 1, largeur)).toString();
}

} // namespace

QString dateQSO(const QString& item) { return champ(item, 7, 8); }
QString indicatifQSO(const QString& item) { return champ(item, 17, 12); }
QString departementQSO(const QString& item) { return champ(item, 43, 2); }
QString etatQSL(const QString& item) { return champ(item, 141, 1); }
// These two take 0-based offsets into the item and keep their blanks, unlike champ. The sent date
// is characters 143 to 150, and the received date is characters 152 to 159.
QString dateEnvoi(const QString& item) { return item.mid(142, 8); }
QString dateReception(const QString& item) { return item.mid(151, 8); }

QLabel* etiquette(const char* nom, const QString& texte)
{
    return plateforme::nomme(new QLabel(texte), QString::fromLatin1(nom));
}

QVBoxLayout* disposerSousEntete(Fenetre_Chargee* fenetre, const QString& titre, const QString& entete,
                                QGroupBox*& Frame1, QLabel*& Label2)
{
    // Qt::Window makes the widget a top-level window even when it has a parent.
    fenetre->setWindowFlags(Qt::Window);
    fenetre->setWindowTitle(titre);
    // The heading frame goes first in this layout, and callers add their rows below it.
    auto* principal = new QVBoxLayout(fenetre);
    Frame1 = plateforme::nomme(new QGroupBox, QStringLiteral("Frame1"));
    auto* cadre = new QVBoxLayout(Frame1);
    Label2 = etiquette("Label2", entete);
    Label2->setAlignment(Qt::AlignCenter);
    cadre->addWidget(Label2);
    principal->addWidget(Frame1);
    return principal;
}

void rafraichirCarnet()
{
    Controles_Carnet* c = carnet();
    if (!c)
        return;
    Variables_Programme& v = Prog();
    c->Affiche_Departements(v.Bande_Affichee, v.Compteur_Carte);
    if (c->Option1[1])
        c->Option1[1]->setChecked(true);
    try {
        // A loading error is shown, not thrown, so the last-row selection still runs. On an empty
        // list count() - 1 is -1, which leaves no current row.
        Charge_Liste_QSO(v.Indicatif_Station);
    } catch (const plateforme::ErreurFichier& e) {
        plateforme::MsgBox(e.messageFrancais(QStringLiteral("Chargement du journal")));
    }
    c->Liste_QSO->setCurrentRow(c->Liste_QSO->count() - 1);
}

} // namespace qsl::fenetres

namespace qsl {

// The fields are read as raw bytes from the log's column table. An empty callsign and status "4"
// are never listed. Status "3" (received only) is listed for sending but not for receipt. A blank
// status is never listed, since it matches none of 1, 2 or 3.
bool qsoAListerMulti(QByteArrayView ligne, QByteArrayView recherche, bool envoi)
{
    using station::Champ;
    const station::Colonne colonneIndicatif = station::colonne(Champ::Indicatif_QSO);
    const station::ChampAnsi indicatif(ligne, colonneIndicatif.debut, colonneIndicatif.largeur);
    const QByteArrayView c = indicatif.sansBlancs();
    const station::ChampAnsi etat(ligne, station::colonne(Champ::Etat_QSL).debut, 1);
    const QByteArrayView e = etat.sansBlancs();
    if (c.isEmpty() || !c.contains(recherche) || e == "4")
        return false;
    if (envoi)
        return e == "1" || e == "3";
    return e == "1" || e == "2";
}

bool etatConnu(int code)
{
    return code >= 1 && code <= 4;
}

QString messageEtatInconnu()
{
    return QStringLiteral("L'état QSL de ce QSO est inconnu : la QSL ne peut pas être enregistrée.");
}

QString etatEnvoi(int code, const QString& item)
{
    // For example, code 2 gives " le : " and the sent date, while code 3 gives " : non".
    return (code == 2 || code == 4) ? QStringLiteral(" le : ") + fenetres::dateEnvoi(item) : QStringLiteral(" : non");
}

QString etatReception(int code, const QString& item)
{
    return (code == 3 || code == 4) ? QStringLiteral(" le : ") + fenetres::dateReception(item) : QStringLiteral(" : non");
}

} // namespace qsl

void Detruire_Fenetres_QSL()
{
    Fenetre_Multi_QSL::detruireInstance();
    Fenetre_QSL::detruireInstance();
}
