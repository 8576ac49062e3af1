/*
 * Checks VAT numbers, card numbers and fiscal codes as pure functions on text, with no state but
 * constant tables. Each kind has a lenient calculation, which lets unexpected characters count as
 * nothing, and a strict function that refuses them: esitoPartitaIva and codiceFiscaleCorretto test
 * the form before they trust the check character. For cards the two stay separate: ControlloLuhn
 * tests the sum and TipoCarta reads the leading digits, and neither calls the other.
 */
#include "app/core/Controlli.h"

#include <array>

namespace {

// Gives 0 for a non-digit, so the sums below need no error path; callers that must refuse such
// characters test with cifra first.
int valoreCifra(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0; }
// Tests the ASCII range rather than QChar::isDigit, which also accepts the digits of other
// scripts.
bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool letteraAZ(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
// Upper case for ASCII letters only: "ı" and "ſ" stay what they are (refused
// characters), never read as I and S.
QString maiuscoleAscii(QString t)
{
    for (QChar &c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return t;
}

// The code is kept as text because its leading zeros count: "015" is matched as written. The name
// is UTF-8, as in "Forlì", and is read back with fromUtf8.
struct Ufficio {
    const char *codice;
    const char *nome;
};

// The provincial VAT offices, by the three digits at places 8 to 10.
const std::array<Ufficio, 104> kUffici = {{
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forlì"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "L'Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"}, {"101", "Bologna 2"}, {"102", "Napoli 2"}, {"120", "Bologna 2"},
    {"121", "Napoli 2"},
}};

} // namespace

int cifraControlloPartitaIva(const QString &numero)
{
    int somma = 0;
    // Takes the ten digits in pairs: the first of a pair counts as it is, the second is doubled
    // and the digits of the result added. For 1234567015 the pairs give 5, 11, 8, 7 and 2, in all
    // 33, so the check digit is 7. Places past the end of a short text count 0.
    for (int i = 0; i < 10; i += 2) {
        const int a = i < numero.size() ? valoreCifra(numero.at(i)) : 0;
        const int b = i + 1 < numero.size() ? valoreCifra(numero.at(i + 1)) : 0;
        somma += a + (2 * b) / 10 + (2 * b) % 10;
    }
    const int c = 10 - somma % 10;
    // A sum that is a multiple of ten would give 10, which is not a digit, so it becomes 0.
    return c == 10 ? 0 : c;
}

QString ufficioPartitaIva(const QString &codice)
{
    for (const Ufficio &u : kUffici)
        if (codice == QLatin1String(u.codice))
            return QString::fromUtf8(u.nome);
    return QString();
}

// The tests run from the plainest fault to the finest, and the first that fails decides the
// answer. *ufficio is written only on Esatta; on the other results it keeps the caller's value.
EsitoPartitaIva esitoPartitaIva(const QString &testo, QString *ufficio)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return EsitoPartitaIva::Vuota;
    if (t.size() != 11)
        return EsitoPartitaIva::NonUndiciCifre;
    // Only digits make a VAT number: a letter or sign slipped in by pasting or
    // by a caller's preset is refused as a wrong length would be.
    for (QChar c : t)
        if (!cifra(c))
            return EsitoPartitaIva::NonUndiciCifre;
    if (cifraControlloPartitaIva(t) != valoreCifra(t.at(10)))
        return EsitoPartitaIva::CifraErrata;
    // Index 7 is the eighth place: 12345670157 gives "015".
    const QString nome = ufficioPartitaIva(t.mid(7, 3));
    if (nome.isEmpty())
        return EsitoPartitaIva::UfficioSconosciuto;
    if (ufficio)
        *ufficio = nome;
    return EsitoPartitaIva::Esatta;
}

bool Pari(long long n) { return n % 2 == 0; }

bool ControlloLuhn(const QString &testo)
{
    const qsizetype n = testo.size();
    int somma = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        int v = valoreCifra(testo.at(i - 1));
        // Places are counted from the left, so the length decides which ones double. Either way
        // the last digit is left as it is and the one before it doubles: "18" gives 2 + 8 = 10 and
        // passes.
        const bool raddoppia = Pari(n) ? !Pari(i) : Pari(i);
        if (raddoppia) {
            v *= 2;
            // Taking 9 away equals adding the two digits: 7 doubles to 14, and 14 - 9 = 5 = 1 + 4.
            if (v > 9)
                v -= 9;
        }
        somma += v;
    }
    return somma % 10 == 0;
}

QString TipoCarta(const QString &testo)
{
    const QString sconosciuto = QStringLiteral("sconosciuto");
    // Only a plain string of digits is a card number: a sign, blanks or
    // separators make the type unknown.
    if (testo.isEmpty())
        return sconosciuto;
    for (QChar c : testo)
        if (!cifra(c))
            return sconosciuto;
    // From here on there are at least 14 digits, so the prefixes below have their full length and
    // toInt cannot fail.
    if (testo.size() < 14)
        return sconosciuto;
    const int due = testo.left(2).toInt();
    const int tre = testo.left(3).toInt();
    const int quattro = testo.left(4).toInt();
    const int uno = testo.left(1).toInt();
    if (due == 34 || due == 37)
        return QStringLiteral("American Express");
    if (due == 36)
        return QStringLiteral("Diners Club");
    if (due == 38)
        return QStringLiteral("Carte Blanche");
    if (due >= 51 && due <= 55)
        return QStringLiteral("Master Card");
    if (quattro == 2014 || quattro == 2149)
        return QStringLiteral("EnRoute");
    if (quattro == 1800 || quattro == 2131)
        return QStringLiteral("JCB");
    // The one prefix that also fixes the length. It does not clash with the range 51 to 55 tested
    // earlier.
    if (quattro == 5610)
        return testo.size() == 16 ? QStringLiteral("Australian BankCard") : sconosciuto;
    if (quattro == 6011)
        return QStringLiteral("Discover");
    if (tre >= 300 && tre <= 305)
        return QStringLiteral("American Diners Club");
    // This must stay below the longer prefixes that begin with 3, or it would take them all; it is
    // left with the others, such as 35.
    if (uno == 3)
        return QStringLiteral("JCB");
    if (uno == 4)
        return QStringLiteral("Visa");
    return sconosciuto;
}

bool carattereVietatoCF(QChar c)
{
    static const QString vietati =
        QStringLiteral("/<>?!\\|*:'=^|%&$,;.#°§àìùèéòç-()+£[]@_ ");
    return vietati.contains(c);
}

// Replaces one character by one, so length and positions stay the same. The asterisk is itself in
// the forbidden set, so filtering twice changes nothing more.
QString FiltraCaratteri(const QString &testo)
{
    QString r = testo;
    for (qsizetype i = 0; i < r.size(); ++i)
        if (carattereVietatoCF(r.at(i)))
            r[i] = QLatin1Char('*');
    return r;
}

QChar carattereControlloCF(const QString &codice)
{
    static const QString pari = QStringLiteral("0123456789");
    static const QString lettere = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // A letter's value at an odd place is its position in this string: B is 0, A is 1, K is 2.
    // Reordering it changes the check characters.
    static const QString dispariLettere = QStringLiteral("BAKPLCQDREVOSFTGUHMINJWZYX");
    // Odd places: 0 -> 1, 1 -> 0, 2 -> 5, 3 -> 7, 4 -> 9, 5 -> 13, 6 -> 15,
    // 7 -> 17, 8 -> 19, 9 -> 21 (the values of the letters A to J).
    static const int dispariCifre[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};

    const QString t = maiuscoleAscii(codice);
    int somma = 0;
    // Stops after 15 characters, so a whole code can be passed in and its 16th does not enter the
    // sum.
    for (int i = 0; i < 15 && i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!cifra(c) && !letteraAZ(c))
            continue; // adds nothing: counts as -1 against the 15 below
        const bool posizionePari = (i + 1) % 2 == 0;
        int v;
        if (posizionePari)
            v = cifra(c) ? pari.indexOf(c) : lettere.indexOf(c);
        else
            v = cifra(c) ? dispariCifre[c.unicode() - '0'] : dispariLettere.indexOf(c);
        // The extra 1 per counted character is taken back by the 15 below. For AAAAAA11A11A111 the
        // values add up to 7, somma is 22, and 22 - 15 = 7 gives H.
        somma += v + 1;
    }
    // The remainder takes the sign of the dividend, as the original rule does.
    const int resto = (somma - 15) % 26;
    // When all 15 places count, somma is at least 15 and the result lies between A and Z;
    // codiceFiscaleCorretto makes sure of that before it compares.
    return QChar(65 + resto);
}

bool codiceFiscaleCorretto(const QString &codice)
{
    const QString t = maiuscoleAscii(codice);
    // The length comes first because the tests below read fixed places up to index 15.
    if (t.size() != 16)
        return false;
    for (int i = 0; i < 15; ++i)
        if (!cifra(t.at(i)) && !letteraAZ(t.at(i)))
            return false;
    if (!letteraAZ(t.at(15)))
        return false;
    return carattereControlloCF(t) == t.at(15);
}
