#include "app/help_text.h"

namespace biblija {

// Plain lines of at most about 65 characters; the memo wraps them further
// where its width requires.
QString helpText() {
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

Upisite reci koje trazite i pritisnite taster Enter ili
dugme za pretrazivanje. U svako polje mozete upisati jednu
rec ili tacan deo stiha, cirilicom. Polja su rasporedjena u
tri kolone, a svaka kolona ima svoje pravilo:

Stih mora da sadrzi
  - stih sadrzi svaku rec upisanu u ovoj koloni.

Stih moze da sadrzi
  - stih sadrzi jednu ili drugu rec iz ove kolone, ako su
    upisane, i ispunjava ostala dva pravila.

Stih ne sadrzi
  - stih ne sadrzi nijednu rec upisanu u ovoj koloni.

Svaka kolona ima dva polja. Polje u koje je upisano vise
reci pronalazi ih samo tacno tim redom.

Pretrazuju se knjige koje su stiklirane u spisku knjiga
desno. Dugmad na vrhu prozora i meni "Selekcija knjiga"
biraju sve knjige, nijednu, Stari ili Novi Zavet.

Da biste procitali pronadjeni stih, izaberite red sa
nazivom knjige, glavom i stihom ispod njegovog teksta i
pritisnite Enter ili ga dva puta kliknite: otvara se glava
Biblije na tom stihu.

Dve napomene:
  - Posto reci u srpskom jeziku menjaju nastavke, trazite
    koren reci (na primer "благослов" umesto
    "благословени").
  - Rec moze biti deo neke duze reci: DAN se nalazi i u reci
    DANAS. To izbegavate tako sto pre ili posle reci
    upisete razmak.

3. SISTEMSKI ZAHTEVI

Za rad programa potrebno je:
  - Linux sa grafickim okruzenjem (GNOME, KDE, Xfce ili
    slicno);
  - oko 15 MB slobodnog prostora na disku;
  - fontovi sa cirilicnim slovima (na primer Liberation ili
    DejaVu, koji se obicno vec nalaze u sistemu);
  - srpski cirilicni raspored tastature za upisivanje reci.

Dodavanje srpskog cirilicnog rasporeda tastature:
  1. Otvorite podesavanja sistema (Settings).
  2. Izaberite "Tastatura" (Keyboard), odnosno "Region i
     jezik" (Region & Language).
  3. U delu "Izvori unosa" (Input Sources) ili "Rasporedi"
     (Layouts) kliknite na "+" i izaberite "Srpski"
     (Serbian), raspored "Srpski (cirilica)".
  4. Izmedju rasporeda prelazite precicom koju sistem
     prikazuje, najcesce Super+Space ili Alt+Shift.

Program se pokrece iz svoje fascikle: u njoj se nalaze
fascikla Biblija sa tekstom Svetog Pisma i animacije
Stop.swf i Versokalmin.swf. Program ih pronalazi po
imenima, zato fascikle i fajlovi moraju ostati na svojim
mestima i pod svojim imenima.

Zelimo vam blagosloveno citanje!
)help";
  return QString::fromUtf8(text);
}

}  // namespace biblija
