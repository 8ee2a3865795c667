// Several files replaced as one, and the steps that finish or undo such a set.
#include "platform/fichiers/Ensemble.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <future>
#include <unistd.h>

namespace plateforme {

namespace interne {

namespace {

// The real paths of the files of the sets left for the next start by this run.
QSet<QString>& enSuspens()
{
    static QSet<QString> fichiers;
    return fichiers;
}

} // namespace

bool fichierEnSuspens(const QString& chemin)
{
    return !enSuspens().isEmpty() && enSuspens().contains(cheminReel(chemin));
}

void marquerEnSuspens(const std::vector<MembreEnsemble>& membres)
{
    for (const MembreEnsemble& m : membres)
        enSuspens().insert(cheminReel(QFile::decodeName(m.cible)));
}

void oublierEnSuspens()
{
    enSuspens().clear();
}

// Syncs the folders of the set; 0, or the first error.
int synchroniserDossiers(const std::vector<MembreEnsemble>& membres)
{
    QStringList dossiers;
    int erreur = 0;
    for (const MembreEnsemble& m : membres) {
        const QString d = dossierDe(QFile::decodeName(m.cible));
        if (dossiers.contains(d))
            continue;
        dossiers.append(d);
        if (const int e = synchroniserDossier(d); e && !erreur)
            erreur = e;
    }
    return erreur;
}

// Every new content not yet in place is renamed over its target; false at the first refused.
bool finirEnsemble(const std::vector<MembreEnsemble>& membres, int& erreur, qsizetype& fautif)
{
    for (qsizetype i = 0; i < qsizetype(membres.size()); ++i) {
        const MembreEnsemble& m = membres[size_t(i)];
        if (existeFichier(m.nouveau) && sys().rename(m.nouveau.constData(), m.cible.constData()) != 0) {
            erreur = errno;
            fautif = i;
            return false;
        }
    }
    return true;
}

// Each target gets its old content back; errno of the first that could not. An old content is
// removed only once it is back in place: one that could not be put back keeps its second name.
int remettreAnciens(const std::vector<MembreEnsemble>& membres)
{
    int erreur = 0;
    for (const MembreEnsemble& m : membres) {
        if (m.ancien.isEmpty() || !existeFichier(m.ancien))
            continue;
        if (sys().rename(m.ancien.constData(), m.cible.constData()) != 0) {
            if (!erreur)
                erreur = errno;
            continue;
        }
        ::unlink(m.ancien.constData());  // a second name of the very file still in place
    }
    return erreur;
}

// Once every old content is back: a target that had none is removed when its new content is in
// place, and the new contents are dropped.
void oterNouveaux(const std::vector<MembreEnsemble>& membres)
{
    for (const MembreEnsemble& m : membres) {
        if (m.ancien.isEmpty() && !existeFichier(m.nouveau))
            ::unlink(m.cible.constData());
        ::unlink(m.nouveau.constData());
    }
}

// The set is in place and durable: the old contents and the journal go. Their removal needs no
// sync: a journal that a power cut brings back finds its set whole, and the next start only
// removes it.
void conclureEnsemble(const QByteArray& journal, const std::vector<MembreEnsemble>& membres)
{
    for (const MembreEnsemble& m : membres) {
        if (!m.ancien.isEmpty())
            ::unlink(m.ancien.constData());
    }
    ::unlink(journal.constData());
}

// Undoes the set. The journal is first given the undo name, so that a run killed during the
// undo is undone too by the next start. When an old content cannot be put back, nothing more
// is removed: the journal, the new contents and the old ones stay for the next start, which
// finishes or undoes the set whole; errno of the failure then, 0 when the set is undone.
int annulerEnsemble(QByteArray journal, const std::vector<MembreEnsemble>& membres)
{
    const QString nom = QFile::decodeName(journal);
    const QString dossier = dossierDe(nom);
    if (QFileInfo(nom).fileName().startsWith(JournalEnsemble)) {
        const QByteArray annulation = nomSysteme(dossier + QLatin1Char('/') + JournalAnnulation + nom.right(6));
        if (sys().rename(journal.constData(), annulation.constData()) == 0) {
            journal = annulation;
            synchroniserDossier(dossier);
        }
    }
    if (const int e = remettreAnciens(membres))
        return e;
    if (const int e = synchroniserDossiers(membres))
        return e;
    oterNouveaux(membres);
    ::unlink(journal.constData());
    synchroniserDossier(dossier);
    return 0;
}

// A set whose first rename failed, nothing replaced: its new contents go first, so that a journal
// the system brings back has nothing to finish, then the journal, then the second names and
// copies of the old contents. A journal that cannot be removed is harmless: the next start
// undoes a set whose renames had not begun.
void abandonnerEnsemble(const QByteArray& journal, const std::vector<MembreEnsemble>& membres)
{
    for (const MembreEnsemble& m : membres)
        ::unlink(m.nouveau.constData());
    synchroniserDossiers(membres);
    if (::unlink(journal.constData()) == 0)
        synchroniserDossier(dossierDe(QFile::decodeName(journal)));
    for (const MembreEnsemble& m : membres) {
        if (!m.ancien.isEmpty())
            ::unlink(m.ancien.constData());
    }
}

namespace {

// The error of a set that could be neither finished nor undone: it stays for the next start.
[[noreturn]] void leverEnSuspens(const QString& fichier, int e)
{
    const int numero = numeroErrno(e);
    ErreurFichier erreur(fichier, numero, raisonErrno(e, false));
    erreur.enSuspens = true;
    throw erreur;
}

} // namespace

// The new contents written and synced beside their targets (a link to a target followed), and
// each old file kept by a second name until the whole set is in place, so that a failed rename
// can put back those already replaced; a copy where the folder makes no links. Every content is
// known by the checksum of its bytes: a new one from the bytes in memory, an old one read once
// through its second name (or for its copy). The sums are made while the new contents are
// written and synced, which leaves the processor idle. On failure `membres` names what to remove.
void preparerMembres(const QVector<NouveauContenu>& fichiers, QStringList& cibles, std::vector<MembreEnsemble>& membres)
{
    QList<QByteArray> liens;
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        cibles[i] = cibleSuivie(cibles.at(i));
        membres.push_back({nomSysteme(cibles.at(i)), {}, {}, {}, {}});
        MembreEnsemble& m = membres.back();
        if (existeFichier(m.cible))
            m.ancien = secondNom(cibles.at(i));
        liens.append(m.ancien);
    }
    auto sommes = std::async(std::launch::async, [&fichiers, liens] {
        std::vector<std::pair<Empreinte, Empreinte>> s;
        for (qsizetype i = 0; i < fichiers.size(); ++i) {
            const Empreinte neuf = empreinte(fichiers.at(i).octets);
            s.emplace_back(neuf, liens.at(i).isEmpty() ? Empreinte{} : empreinteFichier(liens.at(i), neuf));
        }
        return s;
    });
    for (qsizetype i = 0; i < fichiers.size(); ++i)
        membres[size_t(i)].nouveau = ecrireBrouillon(cibles.at(i), fichiers.at(i).octets).nom;
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        MembreEnsemble& m = membres[size_t(i)];
        if (!m.ancien.isEmpty() || !existeFichier(m.cible))
            continue;
        const QByteArray ancien = lireOctetsFichier(cibles.at(i));
        m.vieux = empreinte(ancien);
        m.ancien = ecrireBrouillon(cibles.at(i), ancien).nom;
    }
    const auto s = sommes.get();
    for (qsizetype i = 0; i < fichiers.size(); ++i) {
        MembreEnsemble& m = membres[size_t(i)];
        m.neuf = s[size_t(i)].first;
        if (liens.at(i).isEmpty())
            continue;
        m.vieux = s[size_t(i)].second;
        if (!m.vieux.existe())
            leverErrno(cibles.at(i), EIO);
    }
}

} // namespace interne

using namespace interne;

void ecrireEnsemble(const QVector<NouveauContenu>& fichiers)
{
    if (fichiers.isEmpty())
        return;
    // Every refusal is met before anything is written.
    QStringList cibles;
    for (const NouveauContenu& f : fichiers) {
        cibles.append(chemin(f.nom));
        verifierCible(cibles.last());
    }
    std::vector<MembreEnsemble> membres;
    QByteArray journal;
    try {
        preparerMembres(fichiers, cibles, membres);
        if (const int e = synchroniserDossiers(membres))
            leverErrno(cibles.first(), e);
        journal = ecrireJournal(cibles.first(), texteJournal(membres));
    } catch (const ErreurFichier&) {
        for (const MembreEnsemble& m : membres) {
            ::unlink(m.nouveau.constData());
            if (!m.ancien.isEmpty())
                ::unlink(m.ancien.constData());
        }
        throw;
    }
    int erreur = 0;
    qsizetype fautif = 0;
    const bool enPlace = finirEnsemble(membres, erreur, fautif);
    if (enPlace)
        erreur = synchroniserDossiers(membres);
    // The first rename refused (a disk turned read-only, a lasting fault), its new content still
    // under its own name: nothing was replaced, and nothing needs putting back.
    if (!enPlace && fautif == 0 && existeFichier(membres.front().nouveau)) {
        abandonnerEnsemble(journal, membres);
        leverErrno(cibles.first(), erreur);
    }
    if (erreur) {
        if (const int e = annulerEnsemble(journal, membres)) {
            marquerEnSuspens(membres);
            leverEnSuspens(cibles.at(fautif), e);
        }
        leverErrno(cibles.at(fautif), erreur);
    }
    conclureEnsemble(journal, membres);
}

} // namespace plateforme
