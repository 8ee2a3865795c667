// The journal of a set of files replaced together: its form, written and read back.
#include "platform/fichiers/Ensemble.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <xxhash.h>

namespace plateforme::interne {

namespace {

// Checksums guard against accidents (a file changed or made again since), not against an
// adversary: XXH3 (128 bits) sums a full log (20 MB) in about 2.5 ms here, at the speed of the
// memory, where BLAKE2b, which the journals of earlier versions hold, took longer than the
// synced write of that log.
QByteArray sommeXxh3(XXH128_hash_t h)
{
    XXH128_canonical_t c;
    XXH128_canonicalFromHash(&c, h);
    return 'x' + QByteArray(reinterpret_cast<const char*>(c.digest), sizeof c.digest).toHex();
}

bool estBlake2b(const QByteArray& somme)
{
    return somme.size() == 64;
}

} // namespace

Empreinte empreinte(const QByteArray& octets)
{
    return {octets.size(), sommeXxh3(XXH3_128bits(octets.constData(), size_t(octets.size())))};
}

Empreinte empreinteFichier(const QByteArray& nom, const Empreinte& modele)
{
    if (modele.identite())
        return {};
    QFile f(QFile::decodeName(nom));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (estBlake2b(modele.somme)) {
        QCryptographicHash h(QCryptographicHash::Blake2b_256);
        if (!h.addData(&f))
            return {};
        return {f.size(), h.result().toHex()};
    }
    XXH3_state_t* etat = XXH3_createState();
    if (!etat || XXH3_128bits_reset(etat) != XXH_OK) {
        XXH3_freeState(etat);
        return {};
    }
    QByteArray tampon(1 << 20, Qt::Uninitialized);
    qint64 taille = 0;
    qint64 lu = 0;
    while ((lu = f.read(tampon.data(), tampon.size())) > 0) {
        XXH3_128bits_update(etat, tampon.constData(), size_t(lu));
        taille += lu;
    }
    const XXH128_hash_t h = XXH3_128bits_digest(etat);
    XXH3_freeState(etat);
    if (lu < 0)
        return {};
    return {taille, sommeXxh3(h)};
}

QByteArray texteJournal(const std::vector<MembreEnsemble>& membres)
{
    QByteArray t = QByteArray(EnteteJournal) + '\n';
    for (const MembreEnsemble& m : membres) {
        t += m.cible.toHex() + ' ' + m.nouveau.toHex() + ' ' + (m.ancien.isEmpty() ? QByteArray("-") : m.ancien.toHex());
        t += ' ' + QByteArray::number(m.neuf.taille) + ' ' + m.neuf.somme;
        t += m.vieux.existe() ? ' ' + QByteArray::number(m.vieux.taille) + ' ' + m.vieux.somme : QByteArray(" - -");
        t += '\n';
    }
    return t + "fin\n";
}

// Whether the journal was written whole: its end mark is there. One cut short by a kill was
// never obeyed (nothing is renamed before it is synced).
bool journalEntier(const QByteArray& t)
{
    return t.endsWith("\nfin\n");
}

// The members of a whole journal (journalEntier); false when it is not of the form the door
// writes.
bool lireJournal(const QByteArray& t, std::vector<MembreEnsemble>& membres)
{
    const QList<QByteArray> lignes = t.split('\n');
    if (lignes.size() < 4 || lignes.first() != EnteteJournal)
        return false;
    for (qsizetype i = 1; i < lignes.size() - 2; ++i) {
        const QList<QByteArray> c = lignes.at(i).split(' ');
        if (c.size() != 7)
            return false;
        bool ok = true;
        MembreEnsemble m{QByteArray::fromHex(c[0]), QByteArray::fromHex(c[1]),
                         c[2] == "-" ? QByteArray() : QByteArray::fromHex(c[2]), {c[3].toLongLong(&ok), c[4]}, {}};
        if (!ok)
            return false;
        if (c[5] != "-") {
            m.vieux = {c[5].toLongLong(&ok), c[6]};
            if (!ok)
                return false;
        }
        membres.push_back(m);
    }
    return true;
}

bool estJournal(const QString& n, const QString& debut)
{
    return n.size() == debut.size() + 6 && n.startsWith(debut) && finitParSixSignes(n);
}

// The journal written and synced in the program folder; its name. Errors name `premier`, the
// set's first file.
QByteArray ecrireJournal(const QString& premier, const QByteArray& texte)
{
    const QString dossier = dossierProgramme();
    QByteArray nom = nomSysteme(dossier + QLatin1Char('/') + JournalEnsemble) + "XXXXXX";
    const int fd = ::mkostemp(nom.data(), O_CLOEXEC);
    if (fd < 0)
        leverErrno(premier, errno, true);
    int e = 0;
    if (!toutEcrire(fd, texte.constData(), texte.size()) || synchroniserFichier(fd) != 0)
        e = errno;
    if (sys().close(fd) != 0 && !e)
        e = errno;
    if (!e)
        e = synchroniserDossier(dossier);
    if (e) {
        ::unlink(nom.constData());
        leverErrno(premier, e);
    }
    return nom;
}

} // namespace plateforme::interne
