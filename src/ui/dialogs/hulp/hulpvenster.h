#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace kzo {

class IGebruiker;

// "Kzobaan - Help": the modeless window that shows the program's help pages, with back
// and forward, the contents page and a search in the page shown. One per main window,
// reused; links outside the help go to the desktop through the prompt interface.
class THulpVenster : public QWidget {
  Q_OBJECT

 public:
  THulpVenster(IGebruiker& gebruiker, QWidget* eigenaar);

  // The window of this owner, made on first use.
  static THulpVenster& Van(IGebruiker& gebruiker, QWidget* eigenaar);

  // Shows the window at this page, in front. While a modal dialog runs, the window
  // belongs to that dialog so that it can be used; afterwards to its owner again.
  void Toon(const QUrl& pagina);

  // The page shown, with its anchor.
  QUrl Pagina() const;
  // The contents page: index.html beside the page shown.
  void NaarInhoud();
  // From the cursor to the next (or previous) occurrence, round past the end; false
  // when the page does not have it.
  bool Zoek(const QString& tekst, bool terug = false);

  QToolButton* TerugKnop = nullptr;    // "&Terug"
  QToolButton* VooruitKnop = nullptr;  // "&Vooruit"
  QToolButton* InhoudKnop = nullptr;   // "&Inhoud"
  QLineEdit* ZoekVeld = nullptr;       // "&Zoeken in pagina:"
  QToolButton* VolgendeKnop = nullptr;
  QToolButton* VorigeKnop = nullptr;
  QLabel* ZoekMelding = nullptr;  // "Niet gevonden" or empty
  QTextBrowser* Browser = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void LinkGekozen(const QUrl& link);
  void ZetTitel();
  void ZoekVanuitVeld(bool terug);
  void KiesEigenaar();
  void Plaats();

  IGebruiker& gebruiker_;
  QWidget* eigenaar_;
  QWidget* dialoog_ = nullptr;  // the modal dialog the window now belongs to
  bool geplaatst_ = false;      // placed on its first showing
  bool gesloten_ = false;       // by the user, so a dialog that ends does not show it again
};

}  // namespace kzo
