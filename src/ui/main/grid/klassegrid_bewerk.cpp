/*
 * Edits one cell of the active class's grid in place with a QLineEdit laid over the cell. A key or
 * click on the grid opens the editor through StartBewerken, which records the cell and its field
 * kind. Enter, Tab, the arrows, a focus loss or a click end the edit through Edit1Exit, which
 * stores the text as a change through the context. The key handlers move the grid cursor only
 * after a store has cleared colMode_. The validator caps typing per field kind, and GeldigeUitslag
 * checks typed points against the club's points table.
 */
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QValidator>

#include "core/file/meldingen.h"
#include "core/records/cp1252.h"
#include "core/records/getal.h"
#include "core/records/punten.h"
#include "ui/main/grid/klassegrid.h"
#include "ui/widgets/tekens.h"
#include "ui/widgets/tekst.h"

namespace kzo {

namespace {

// The editor's maximum length limits typing only: a longer text put in by the program
// (a "dns" in a two-character result cell) is shown whole and may only shrink.
class TLengteGrens final : public QValidator {
 public:
  TLengteGrens(QLineEdit* edit, IGebruiker& gebruiker)
      : QValidator(edit), edit_(edit), gebruiker_(gebruiker) {}
  // Must be called before each setText: setText does not pass through the validator, so laatste_
  // has to be given the program's text length here.
  void Begin(int max, int lengte) {
    max_ = max;
    laatste_ = lengte;
  }
  State validate(QString& tekst, int& pos) const override {
    // HaalWeg gets the growth since the last accepted text as its third argument; when it refuses,
    // the edit is refused.
    if (HaalWeg(tekst, pos, tekst.length() - laatste_, edit_, gebruiker_) == Invalid)
      return Invalid;
    // A text may exceed max_ only if it did not grow. With max 2 and "dns" (laatste_ 3), deleting
    // to "dn" is accepted, but typing a fourth character is refused.
    if (tekst.length() > max_ && tekst.length() > laatste_) return Invalid;
    laatste_ = static_cast<int>(tekst.length());
    return Acceptable;
  }

 private:
  QLineEdit* edit_;
  IGebruiker& gebruiker_;
  int max_ = 32767;
  mutable int laatste_ = 0;
};

int MaxLengte(int kind, const TClubInfo& club) {
  switch (kind) {
    case VeldNaam:
      return 30;
    case VeldStartnr:
      return 5;
    case VeldUitslag:
      // Points go up to 500; places stay within two digits.
      return SlaatPlaatsenOp(club) ? 2 : 3;
    default:
      return 40;
  }
}

}  // namespace

bool TKlasseGrid::Bewerkt() const { return !Edit1->isHidden(); }

void TKlasseGrid::SluitBewerking(bool doorTabwissel) {
  Edit1Exit(doorTabwissel ? TAanleiding::Tabblad : TAanleiding::Hoofdvenster);
}

bool TKlasseGrid::DQToegestaan() const { return kzo::DQToegestaan(ctx_); }

bool TKlasseGrid::LaatToe(QChar c) const {
  if (colMode_ != VeldUitslag || c.unicode() < 32) return true;
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('x');
}

void TKlasseGrid::NaarCel(int c, int r) {
  if (c != grid_->Col() || r != grid_->Row()) grid_->SetCurrentCell(c, r);
}

// Keys on the grid itself, before the grid moves its cursor.
bool TKlasseGrid::FormKeyPress(QKeyEvent* e) {
  // Keys the editor left alone must not move the grid under it.
  if (Bewerkt()) return true;
  // On the header row or column, or with no class shown, the key is left to the grid.
  if (!klasse_ || grid_->Row() < 1 || grid_->Col() < 1) return false;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // In columns 1 and 2, with the rider data window shown, Enter moves the focus there instead of
    // opening the editor.
    if (grid_->Col() < 3 && rijderDataZichtbaar_)
      emit RijderDataFocus();
    else
      StartBewerken(QChar());
    return true;
  }
  const auto mod = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl+Alt together still types a character; any other Ctrl, Alt or Meta combination is left to
  // the grid.
  if (e->text().isEmpty() || (mod && mod != (Qt::ControlModifier | Qt::AltModifier))) return false;
  const QChar ch = e->text().at(0);
  // Control characters and DEL do not start an edit.
  if (ch.unicode() <= 27 || ch.unicode() == 127) return false;
  StartBewerken(ch);
  return true;
}

void TKlasseGrid::StartBewerken(QChar c) {
  if (!klasse_ || Bewerkt()) return;
  TTabel& sg = klasse_->SG;
  {
    const TRijder* rd = sg.Rijder(sg.Row);
    const TColData* cd = sg.Kolom(sg.Col);
    // DQ, dnf and dns change only through the DQ dialog.
    if (DQToegestaan() && rd && cd && rd->Uwaarde(cd->Data) < -2) {
      emit DQGevraagd(0);
      return;
    }
  }
  if (klasse_->BN != 0) {
    // Standings are no data: their removal shows, but is no step.
    const int kol = sg.Col;
    // The column is saved and put back only while it still exists, since removing the standing may
    // change the column count.
    ctx_.Wijzig({}, voor::Niets, [&] {
      VerwijderEindstand(*klasse_);
      if (kol < sg.ColCount()) sg.Col = kol;
      return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
    });
  }

  // With DQ allowed, a typed D or Q, F or S (in either case) opens the DQ dialog with the matching
  // preset instead of the editor.
  if (DQToegestaan() && !c.isNull()) {
    char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z') u = static_cast<char16_t>(u - 'a' + 'A');
    const int preset = (u == 'D' || u == 'Q') ? UitDQ : u == 'F' ? UitDnf : u == 'S' ? UitDns : 0;
    if (preset) {
      emit DQGevraagd(preset);
      return;
    }
  }

  TRijder* rd = sg.Rijder(sg.Row);
  const TColData* cd = sg.Kolom(sg.Col);
  const int kind = cd ? cd->mode : VeldNaam;
  // Only rider fields can be typed; a row without a rider has nothing to store into.
  if (!rd || kind < VeldNaam || kind > VeldExtra3) return;

  // The edited cell is kept in bewerkKol_/bewerkRij_, so Edit1Exit stores into that cell even
  // after the grid cursor has moved. Edit1Exit clears colMode_ only after it stores.
  grid_->MaakZichtbaar(sg.Col, sg.Row);
  Edit1->setGeometry(grid_->CellRect(sg.Col, sg.Row));
  Edit1->setFont(grid_->font());
  bewerkKol_ = sg.Col;
  bewerkRij_ = sg.Row;
  colMode_ = kind;
  QString tekst;
  switch (kind) {
    case VeldNaam:
      tekst = Q(rd->Rijder.Naam.Get());
      break;
    case VeldStartnr:
      tekst = Q(rd->Rijder.RijNr.Get());
      break;
    case VeldUitslag:
      tekst = Q(rd->VeldStr(VeldUitslag, cd->Data, comp_.Club, ctx_.Decimaal()));
      break;
    default:
      tekst = Q(rd->Rijder.Extra[kind - VeldExtra1].Get());
      break;
  }
  // One validator is made per editor and reused for later edits; it has Edit1 as its parent.
  auto* grens = dynamic_cast<TLengteGrens*>(const_cast<QValidator*>(Edit1->validator()));
  if (!grens) {
    grens = new TLengteGrens(Edit1, gebruiker_);
    Edit1->setValidator(grens);
  }
  grens->Begin(MaxLengte(kind, comp_.Club), static_cast<int>(tekst.length()));
  Edit1->setText(tekst);
  bool eenTeken = false;
  // For a result cell or an empty field, an allowed typed character replaces the text. Otherwise
  // the character is dropped and the current text opens fully selected.
  if ((kind == VeldUitslag || tekst.isEmpty()) && !c.isNull() && c.unicode() >= 32 && LaatToe(c)) {
    grens->Begin(MaxLengte(kind, comp_.Club), 1);
    Edit1->setText(QString(c));
    Edit1->setCursorPosition(1);
    Edit1->setModified(true);
    eenTeken = true;
  }
  Edit1->show();
  Edit1->raise();
  Edit1->setFocus(Qt::OtherFocusReason);
  if (!eenTeken) Edit1->selectAll();
}

bool TKlasseGrid::Edit1KeyPress(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      Edit1Exit(TAanleiding::Hoofdvenster);
      // colMode_ is still set when nothing was stored (unchanged text, refused value). The cursor
      // then stays where it is.
      if (colMode_ == 0) {
        const int c = grid_->Col(), r = grid_->Row();
        // Moves right, then to the next row at LeftCol. Past the last row, a new rider row is
        // tried.
        if (c < grid_->ColCount() - 1)
          NaarCel(c + 1, r);
        else if (r < grid_->RowCount() - 1)
          NaarCel(grid_->LeftCol(), r + 1);
        else
          NieuweRij(grid_->LeftCol());
      }
      return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      // As in a spreadsheet: stored, and the next field is typed into the grid. Leaving the
      // grid for the tab bar would swallow the next value without a word.
      const bool terug = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
      Edit1Exit(TAanleiding::Hoofdvenster);
      if (colMode_ == 0) {
        const int c = grid_->Col(), r = grid_->Row();
        if (!terug && c < grid_->ColCount() - 1)
          NaarCel(c + 1, r);
        else if (terug && c > grid_->FixedCols())
          NaarCel(c - 1, r);
      }
      return true;
    }
    case Qt::Key_Escape:
      Edit1->setModified(false);
      Edit1Exit(TAanleiding::Hoofdvenster);
      return true;
    default:
      break;
  }
  // Printable characters that LaatToe refuses are swallowed, e.g. a letter other than 'x' in a
  // result cell. Everything else goes on to the editor.
  if (e->text().isEmpty() || e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
    return false;
  const QChar ch = e->text().at(0);
  return ch.unicode() >= 32 && !LaatToe(ch);
}

bool TKlasseGrid::Edit1KeyDown(QKeyEvent* e) {
  if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) return false;
  Edit1Exit(TAanleiding::Editor);
  if (colMode_ == 0) {
    // Wraps around: with FixedRows 1 and RowCount 10, Up from row 1 goes to row 9. Down from row 9
    // first tries a new row and wraps to row 1 only when none is made.
    const int eerste = grid_->FixedRows(), laatste = grid_->RowCount() - 1;
    int r = grid_->Row();
    if (e->key() == Qt::Key_Up)
      r = r <= eerste ? laatste : r - 1;
    else if (r >= laatste && NieuweRij(grid_->Col()))
      return true;
    else
      r = r >= laatste ? eerste : r + 1;
    NaarCel(grid_->Col(), r);
  }
  return true;
}

bool TKlasseGrid::NieuweRij(int col) {
  const TRijder* rd = klasse_ ? klasse_->SG.Rijder(grid_->Row()) : nullptr;
  // A missing or empty rider in the current row gives false, so Down wraps instead of adding a
  // row.
  if (!rd || rd->IsLeeg()) return false;
  const auto w =
      ctx_.Wijzig(T("Rijder toevoegen"), voor::Niets, [&]() -> std::optional<TWijziging> {
        const int rij = NieuweRijderRij(*klasse_, comp_.Club.IDCounter);
        if (rij < 0) return std::nullopt;
        klasse_->SG.Col = col;
        klasse_->SG.Row = rij;
        // An empty rider is no data yet.
        return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab, false};
      });
  if (!w) {
    // Still true: a full class only beeps and the cursor stays.
    gebruiker_.Piep();  // the class is full
    return true;
  }
  StartBewerken(QChar());
  return true;
}

void TKlasseGrid::Edit1Exit(TAanleiding aanleiding) {
  // inExit_ blocks the second call that hiding the editor or moving the focus would make through
  // FocusOut. Bezig clears it on every way out, the early return included.
  if (!Bewerkt() || inExit_ || !klasse_) return;
  struct Bezig {
    bool& b;
    explicit Bezig(bool& v) : b(v) { b = true; }
    ~Bezig() { b = false; }
  } bezig(inExit_);

  TTabel& sg = klasse_->SG;
  const TClubInfo& club = comp_.Club;
  TRijder* rd = sg.Rijder(bewerkRij_);
  // bewerkKol_ is checked because the layout may have changed while the editor was open.
  if (Edit1->isModified() && rd && bewerkKol_ < sg.ColCount()) {
    const QString tekst = Edit1->text();
    const TColData* cd = sg.Kolom(bewerkKol_);
    auto bewaar = [&](int kind, int un) {
      ctx_.Wijzig(T("Cel wijzigen"), voor::Niets, [&] {
        rd->SetVeld(S(tekst), kind, un, club);
        return TWijziging{TWijziging::TSoort::Cellen, comp_.ActieveTab};
      });
      colMode_ = 0;
    };
    switch (colMode_) {
      case VeldNaam:
        bewaar(VeldNaam, 0);
        // The name stays even when another rider has it.
        ControleerUniek(Q(rd->Rijder.Naam.Get()), VeldNaam, bewerkRij_);
        break;
      case VeldStartnr:
        // A refused duplicate start number keeps the editor open and focused. A tab switch drops
        // it instead.
        if (ControleerUniek(tekst, VeldStartnr, bewerkRij_)) {
          bewaar(VeldStartnr, 0);
        } else if (aanleiding != TAanleiding::Tabblad) {
          Edit1->setFocus(Qt::OtherFocusReason);
          return;
        }
        break;
      case VeldUitslag:
        // An invalid result shows a message, and the editor closes without storing.
        if (cd && GeldigeUitslag(club, StrNaarGetal(S(tekst))))
          bewaar(VeldUitslag, cd->Data);
        else
          gebruiker_.Melding(meld::OngeldigeWaarde);
        break;
      case VeldExtra1:
      case VeldExtra2:
      case VeldExtra3:
        bewaar(colMode_, 0);
        break;
      default:
        break;
    }
  }
  // When the focus already went to another control, leave it there.
  const bool focusTerug = Edit1->hasFocus() || aanleiding != TAanleiding::Editor;
  Edit1->hide();
  if (grid_->isVisible() && focusTerug) grid_->setFocus(Qt::OtherFocusReason);
  grid_->InvalidateGrid();
}

bool TKlasseGrid::ControleerUniek(const QString& tekst, int kind, int skip) {
  return kzo::ControleerUniek(ctx_, tekst, kind, skip);
}

bool GeldigeUitslag(const TClubInfo& club, int v) {
  // Values below 1, or a club not showing points, are not checked.
  if (v < 1 || !ToontPunten(club)) return true;
  const int aantal = std::min<int>(club.punttel[0], 10);
  const int laatste = aantal > 0 ? club.punttel[aantal] : 0;
  // Up to the table's last entry, v must survive the round trip points to place to points. Above
  // it, v must equal one of the entries before the last. E.g. punttel[0]=3 with entries 10, 8, 6
  // gives laatste 6: v=8 matches entry 2 and is valid, while v=7 matches none.
  if (laatste >= v) return PlaatsNaarPunten(club, PuntenNaarPlaats(club, v)) == v;
  if (aantal < 2) return false;
  for (int i = 1; i < aantal; ++i)
    if (club.punttel[i] == v) return true;
  return false;
}

bool TKlasseGrid::eventFilter(QObject* obj, QEvent* e) {
  if (obj == Edit1) {
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      // The arrow handler comes first; either handler returning true swallows the key.
      return Edit1KeyDown(ke) || Edit1KeyPress(ke);
    }
    if (e->type() == QEvent::FocusOut) {
      const auto reden = static_cast<QFocusEvent*>(e)->reason();
      // Another window or a context menu taking the focus does not end the edit.
      if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason)
        Edit1Exit(TAanleiding::Editor);
    }
    return false;
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      // A click or wheel on the grid ends the edit first. If the editor stays open after a refused
      // value, the event is swallowed.
      if (Bewerkt()) Edit1Exit(TAanleiding::Editor);
      return Bewerkt();  // a refused value keeps the grid where it is
    case QEvent::MouseButtonRelease:
      return Bewerkt();
    default:
      return false;
  }
}

void TKlasseGrid::ToonEditorMenu(const QPoint& pos) {
  QMenu menu(Edit1);
  // The menu owns the actions made here, so they go with it when exec returns. Their shortcuts are
  // only shown, and each calls the matching QLineEdit slot.
  auto actie = [&](const char* tekst, QKeySequence::StandardKey toets, auto doe, bool aan) {
    QAction* a = menu.addAction(tekst);
    a->setShortcut(toets);
    a->setEnabled(aan);
    connect(a, &QAction::triggered, Edit1, [this, doe] { (Edit1->*doe)(); });
  };
  actie("Knippen", QKeySequence::Cut, &QLineEdit::cut, Edit1->hasSelectedText());
  actie("Kopieren", QKeySequence::Copy, &QLineEdit::copy, Edit1->hasSelectedText());
  actie("&Pakken", QKeySequence::Paste, &QLineEdit::paste, true);
  if (dqActie_) {
    menu.addSeparator();
    // dqActie_ is not owned by the menu; its enabled state is refreshed on each showing.
    dqActie_->setEnabled(DQToegestaan());
    menu.addAction(dqActie_);
  }
  menu.exec(Edit1->mapToGlobal(pos));
}

}  // namespace kzo
