/*
 * Supplies the user guide as one block of plain text, built from a constant and dependent on no
 * program state. The guide opens with a list of its three sections, and each title is repeated
 * where its section starts, so adding or renaming a section means editing both places. Its prose
 * is in Latin letters without diacritics, while the examples of search words and verse references
 * also use Cyrillic. It quotes keys and menu captions that are set elsewhere, such as Ctrl+L and
 * "Idi na stih...", and nothing ties the two together: changing a shortcut or caption there calls
 * for the same change here.
 */
#include "app/help_text.h"

namespace biblija {

// Plain lines of at most about 65 characters; the memo wraps them further
// where its width requires.
QString helpText() {
  // A raw literal, so line breaks, indents and quotes reach the reader exactly as typed, and a
  // backslash would be shown rather than start an escape. The word "help" in the delimiters is
  // needed: the text itself contains a closing parenthesis followed by a quote, as after "(Јован
  // 3,16)", and a literal without that word would end right there. The text begins with a line
  // break, since the first title stands on the line after the opening delimiter. Anything written
  // between the delimiters, a code comment included, would appear in the guide.
  static const char text[] = R"help(
1. O PROGRAMU
2. UPUTSTVO
3. SISTEMSKI ZAHTEVI

1. O PROGRAMU

Versokalmin Biblije je program za pretrazivanje i citanje
Svetog Pisma na srpskom jeziku. Po zadatim kriterijumima
program pronalazi sve stihove Biblije koji ih ispunjavaju,
a pronadjeni stih mozete odmah procitati u njegovoj glavi,
bez listanja knjige.

Zahvaljujemo se svima koji su ceo tekst Biblije strpljivo
uneli u racunar i tako omogucili nastanak ovog programa.

2. UPUTSTVO

Program ima tri nacina rada: pretrazivanje (F1), citanje
(F2, sadrzaj F3) i informacije (F4). Funkcijski tasteri
rade u svakom nacinu rada.

Pretrazivanje

Upisite reci koje trazite i pritisnite taster Enter ili
dugme za pretrazivanje. U svako polje mozete upisati jednu
rec ili tacan deo stiha. Polja su rasporedjena u tri
kolone, a svaka kolona ima svoje pravilo:

Stih mora da sadrzi
  - stih sadrzi svaku rec upisanu u ovoj koloni.

Stih moze da sadrzi
  - stih sadrzi jednu ili drugu rec iz ove kolone, ako su
    upisane, i ispunjava ostala dva pravila.

Stih ne sadrzi
  - stih ne sadrzi nijednu rec upisanu u ovoj koloni.

Svaka kolona ima dva polja. Polje u koje je upisano vise
reci pronalazi ih samo tacno tim redom. F8 brise svih
sest polja.

Bez slobodne pretrage reci se traze tacno onako kako su
upisane, cirilicnim slovima, a velika i mala slova se
razlikuju.

Slobodna pretraga (polje za stikliranje ispod polja za
reci, ili "Slobodna pretraga" u meniju "Program") ne pravi
razliku izmedju velikih i malih slova, cirilice i
latinice, slova sa kvacicama i bez njih, ni izmedju
ekavskog i ijekavskog izgovora: "ljubav", "LJUBAV" i
"љубав" nalaze iste stihove, "covjek" nalazi "човјек",
a "човек" nalazi i "човјек".
Program pamti izbor i kada ga zatvorite.

Pretrazuju se knjige koje su stiklirane u spisku knjiga
desno. Dugmad na vrhu prozora, meni "Selekcija knjiga" i
tasteri F9, F10, F11 i F12 biraju sve knjige, nijednu,
Stari ili Novi Zavet. Posle pretrage svaka knjiga u
spisku pokazuje broj pronadjenih stihova.

Dve napomene:
  - Posto reci u srpskom jeziku menjaju nastavke, trazite
    koren reci (na primer "благослов" umesto
    "благословени").
  - Rec moze biti deo neke duze reci: DAN se nalazi i u reci
    DANAS. To izbegavate tako sto pre ili posle reci
    upisete razmak.

Rezultat

Ispod teksta svakog pronadjenog stiha je red sa nazivom
knjige, glavom i stihom. Meni "Rezultat" kopira izabrane
redove (i Ctrl+C), snima ceo rezultat ili izabrane redove
u tekstualni fajl, stampa ih ili ih cuva kao PDF.

Citanje

Da biste procitali pronadjeni stih, izaberite neki red
njegovog teksta ili red sa nazivom knjige, glavom i
stihom ispod njega i pritisnite Enter ili F2, ili ga dva
puta kliknite: otvara se glava Biblije na tom stihu.
"Prikazi knjigu" u meniju spiska knjiga otvara prvu glavu
knjige.

Iznad teksta su Biblija, knjiga i glava koje citate (i
druga Biblija, kada je uporedo). Svaka je spisak: izbor
knjige otvara njenu prvu glavu, izbor glave tu glavu, a
izbor Biblije cita dalje iz nje.

Ctrl+L (ili "Idi na stih..." u meniju "Program") otvara
polje za upis mesta u Bibliji, na primer "Јн 3,16",
"1 Kor 13,4-7" ili "Рим 5,8; 8,28". Enter otvara glavu
na tim stihovima (cela glava, "Пс 119", otvara se bez
oznacenih stihova); mesta iz vise glava dolaze u spisak
rezultata. Esc zatvara polje.

Meni "Prikaz":
  - Ctrl+plus, Ctrl+minus i Ctrl+0 (ili Ctrl i tockic
    misa) uvecavaju slova, smanjuju ih ili vracaju
    obicnu velicinu, u citanju i u spisku rezultata;
  - Ctrl+PgDown i Ctrl+PgUp vode na sledecu i
    prethodnu glavu, a Alt+Strelica levo i Alt+Strelica
    desno kroz procitane strane;
  - "Uporedo sa" prikazuje drugu Bibliju sa police uporedo
    sa ovom: svaku glavu u dve kolone, stih pored stiha;
  - Ctrl+P ("Stampaj glavu...") stampa glavu koja se
    cita, a "Sacuvaj glavu kao PDF..." je cuva kao PDF.
Tekst izabran u citanju i kopiran (Ctrl+C) nosi i mesto
svojih stihova, na primer "(Јован 3,16)".

Biblioteka i police

Tekst Biblije je biblioteka programa. "Biblioteka..." u
meniju "Program" otvara upravljanje bibliotekom, koje
pravi biblioteku iz Biblije instalirane za SWORD na ovom
racunaru, iz Biblije preuzete sa interneta (program se
povezuje tek kada to dozvolite) ili iz tekstualnog fajla.
Program ga otvara sam kada jos nema biblioteku.

Svaka napravljena Biblija ostaje na polici. Na kartici
"Biblije" upravljanja bibliotekom Biblija se bira za
citanje, preimenuje ili uklanja, a meni "Program" >
"Biblije" bira Bibliju i bez njega. Naslov prozora kaze
koja se Biblija cita.

3. SISTEMSKI ZAHTEVI

Za rad programa potrebno je:
  - Linux sa grafickim okruzenjem (GNOME, KDE, Xfce ili
    slicno);
  - oko 15 MB slobodnog prostora na disku;
  - fontovi sa cirilicnim slovima (na primer Liberation ili
    DejaVu, koji se obicno vec nalaze u sistemu);
  - za upisivanje cirilicnih slova srpski cirilicni
    raspored tastature (uz slobodnu pretragu dovoljna je
    i latinica).

Dodavanje srpskog cirilicnog rasporeda tastature:
  1. Otvorite podesavanja sistema (Settings).
  2. Izaberite "Tastatura" (Keyboard), odnosno "Region i
     jezik" (Region & Language).
  3. U delu "Izvori unosa" (Input Sources) ili "Rasporedi"
     (Layouts) kliknite na "+" i izaberite "Srpski"
     (Serbian), raspored "Srpski (cirilica)".
  4. Izmedju rasporeda prelazite precicom koju sistem
     prikazuje, najcesce Super+Space ili Alt+Shift.

Program pokrecete iz menija programa vaseg okruzenja ili
komandom versokalmin, iz bilo koje fascikle. Biblioteku i
policu drzi u vasoj fascikli ~/.local/share/versokalmin,
a podesavanja u ~/.config/Versokalmin.

Zelimo vam blagosloveno citanje!
)help";
  // The Cyrillic examples make the decoding matter: "љубав" is 5 letters but 10 bytes in UTF-8,
  // and reading it byte by byte as Latin-1 would show 10 wrong characters. This source must
  // therefore stay saved as UTF-8. The length is not passed, so Qt reads up to the terminating
  // zero of the array. Each call decodes the text anew and returns a string of its own, which the
  // caller may change without touching the constant.
  return QString::fromUtf8(text);
}

}  // namespace biblija
