// The points table of the club settings: one row of ten places, edited cell by cell
// with a borderless edit laid over the cell.
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

#include "core/file/meldingen.h"
#include "ui/dialogs/club/clubdata.h"
#include "ui/widgets/gebruiker.h"
#include "ui/widgets/stringgrid.h"

namespace kzo {

// Builds an 11 by 2 grid. Column 0 and row 0 are fixed labels, and cells (1..10, 1) hold the
// points for places 1 to 10. The grid is sized to fit exactly, so no scroll bars are needed.
void TClubData::MaakPuntenTabel() {
  StringGrid1 = new TStringGrid;
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->SetColCount(11);
  StringGrid1->SetRowCount(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetFixedRows(1);
  StringGrid1->SetRowMoving(false);

  const QFontMetrics fm(StringGrid1->font());
  // Column 0 fits its own header text plus 4 px. Each place column fits a four-character sample,
  // matching the edit's maximum length of 4.
  StringGrid1->SetColWidth(0, fm.horizontalAdvance(QStringLiteral("Uitslag volgorde :")) + 4);
  for (int c = 1; c <= 10; ++c)
    StringGrid1->SetColWidth(c, fm.horizontalAdvance(QStringLiteral("1888")));
  StringGrid1->SetDefaultRowHeight(fm.height() + 4);
  int breedte = 0;
  // Each column counts once with one grid line; the fixed size below is derived from this sum, the
  // frame on both sides and two rows.
  for (int c = 0; c <= 10; ++c) breedte += StringGrid1->ColWidth(c) + StringGrid1->GridLineWidth();
  const int rand = 2 * StringGrid1->frameWidth();
  StringGrid1->setFixedSize(breedte + rand + 14 - 2 * StringGrid1->GridLineWidth(),
                            2 * (StringGrid1->DefaultRowHeight() + StringGrid1->GridLineWidth()) +
                                rand + 5 - 2 * StringGrid1->GridLineWidth());
  StringGrid1->SetCurrentCell(1, 1);

  StringGrid1->ZetTekenFunctie([this](QPainter& p, int c, int r, const QRect& rect, TCelStaat s) {
    TekenPuntCel(p, c, r, rect, s.vast, s.geselecteerd);
  });
  // Runs only while the cell edit is hidden. Enter opens the current cell with its stored text. A
  // single character above code 27 other than DEL opens the cell with that character as new,
  // changed text; for example, typing '5' opens it with "5". Returning true keeps the key from the
  // grid.
  StringGrid1->ZetToetsVoorvertoning([this](QKeyEvent* e) {
    if (CelOpen()) return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      TabelToets(QLatin1Char('\r'));
      return true;
    }
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() > 27 && t.at(0).unicode() != 127) {
      TabelToets(t.at(0));
      return true;
    }
    return false;
  });

  // A hidden, frameless child of the grid's viewport. The dialog filters its events so that Enter,
  // Escape and focus loss reach CelKlaar and CelAnnuleren.
  EditSG = new QLineEdit(StringGrid1->viewport());
  EditSG->setFrame(false);
  EditSG->setMaxLength(4);
  EditSG->setAlignment(Qt::AlignCenter);
  EditSG->hide();
  EditSG->installEventFilter(this);
  // textEdited fires only on user input, not on setText, so opening a cell with its stored text
  // does not mark it changed.
  connect(EditSG, &QLineEdit::textEdited, this, [this] { celGewijzigd_ = true; });
  // The order is checked when the table is left, not while the user types its row.
  focusVerbinding_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* oud, QWidget* nieuw) {
        // The check runs only when focus moves from the grid or its edit to another widget inside
        // this dialog. Focus going to another window or to no widget does not trigger it.
        const auto inTabel = [this](const QWidget* w) { return w == StringGrid1 || w == EditSG; };
        if (inTabel(oud) && nieuw && !inTabel(nieuw) && isAncestorOf(nieuw)) ControleerVolgorde();
      });
}

// Fixed cells use the button colour. The current cell is highlighted only while the grid itself
// has focus, so it shows plain while the edit over it holds the focus. A disabled grid draws with
// the Disabled colour group.
void TClubData::TekenPuntCel(QPainter& p, int c, int r, const QRect& rect, bool vast, bool huidig) {
  const QPalette& pal = StringGrid1->palette();
  const QPalette::ColorGroup groep =
      StringGrid1->isEnabled() ? QPalette::Active : QPalette::Disabled;
  const bool markeer = huidig && StringGrid1->hasFocus();
  p.fillRect(rect, vast      ? pal.color(groep, QPalette::Button)
                   : markeer ? pal.color(groep, QPalette::Highlight)
                             : pal.color(groep, QPalette::Base));
  QString tekst;
  // Column 0 names the two rows, row 0 shows "1e".."10e", and row 1 shows the stored text from
  // cellen_.
  if (c == 0)
    tekst = r == 0 ? QStringLiteral("Uitslag volgorde :") : QStringLiteral("Punten :");
  else if (r == 0)
    tekst = QStringLiteral("%1e").arg(c);
  else
    tekst = cellen_[static_cast<std::size_t>(c)];
  p.setPen(pal.color(groep, markeer ? QPalette::HighlightedText : QPalette::Text));
  p.drawText(rect.adjusted(2, 0, -2, 0),
             (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, tekst);
}

bool TClubData::CelOpen() const { return !EditSG->isHidden(); }

// Does nothing while the edit is open or the grid is disabled. Enter opens the cell unchanged, so
// a second Enter closes it without any check.
void TClubData::TabelToets(QChar c) {
  if (CelOpen() || !StringGrid1->isEnabled()) return;
  if (c == QLatin1Char('\r'))
    OpenCel(cellen_[static_cast<std::size_t>(StringGrid1->Col())], false);
  else if (c.unicode() > 27)
    OpenCel(QString(c), true);
}

void TClubData::OpenCel(const QString& tekst, bool gewijzigd) {
  // The clamp keeps the edit on a place column even when the current column is the fixed column 0.
  celKol_ = std::clamp(StringGrid1->Col(), 1, 10);
  EditSG->setGeometry(StringGrid1->CellRect(celKol_, 1).adjusted(2, 2, -2, -2));
  EditSG->setText(tekst);
  EditSG->setCursorPosition(static_cast<int>(tekst.size()));
  celGewijzigd_ = gewijzigd;
  EditSG->show();
  EditSG->setFocus();
}

// Moves to the next place and wraps from 10 back to 1; for example, celKol_ 3 gives 4, and 10
// gives 10 % 10 + 1 = 1. The grid is repainted and the label is recounted.
void TClubData::VerlaatCel() {
  // Ended with Enter the table keeps the keyboard; ended by a click elsewhere it goes there.
  if (EditSG->hasFocus()) StringGrid1->setFocus();
  EditSG->hide();
  celGewijzigd_ = false;
  StringGrid1->SetCurrentCell(celKol_ % 10 + 1, 1);
  StringGrid1->InvalidateGrid();
  ZetLabel11();
}

// Discards the typed text. cellen_ and the current cell stay as they were.
void TClubData::CelAnnuleren() {
  StringGrid1->setFocus();
  EditSG->hide();
  celGewijzigd_ = false;
}

bool TClubData::CelKlaar() {
  // Nothing is open, or an ending is already under way because a message box took the focus and
  // caused a FocusOut.
  if (!CelOpen() || celBezig_) return true;
  if (!celGewijzigd_) {
    VerlaatCel();
    return true;
  }
  celBezig_ = true;
  const auto cel = [this](int c) -> QString& { return cellen_[static_cast<std::size_t>(c)]; };
  const QString tekst = EditSG->text().trimmed();
  bool getal = true;
  // Empty text counts as 0, which clears the place. Text that is not a number leaves getal false.
  const int a = tekst.isEmpty() ? 0 : tekst.toInt(&getal);
  const int k = celKol_;

  if (getal && (a > 500 || a < 0 || a > MaxPuntenPerPlaats)) {
    // The table holds one byte a place: more than 255 is refused like more than 500,
    // never stored cut off.
    if (a > 500 || a < 0)
      gebruiker_.Melding(meld::PuntenBuitenBereik);
    else
      gebruiker_.Fout(QStringLiteral("De punten voor een plaats kunnen niet hoger zijn dan %1!")
                          .arg(MaxPuntenPerPlaats));
    // On refusal the edit shows the stored value again and is marked unchanged, so the next Enter
    // closes it without a new message.
    EditSG->setText(cel(k));
    EditSG->setCursorPosition(static_cast<int>(cel(k).size()));
    celGewijzigd_ = false;
    EditSG->show();
    EditSG->setFocus();
    celBezig_ = false;
    return false;
  }
  // Text that is not a number gives a message, but the edit still closes and the stored value
  // stays.
  if (!getal) {
    gebruiker_.Melding(meld::OngeldigeWaarde);
  } else {
    // A first place lowered by a multiple of 10 lowers the places after it by as much.
    const int e = cel(k).toInt() - a;
    // The new first value must stay below the old second value. Example: 50, 40, 30 with the first
    // set to 30 gives e = 20; place 2 becomes 40-20 = 20 and place 3 becomes 30-20 = 10. Empty
    // places are skipped, and a place is lowered only if it stays above 0.
    if (k == 1 && !cel(2).isEmpty() && a < cel(2).toInt() && e >= 10 && e % 10 == 0) {
      int voor = a;
      for (int c = 2; c <= 10; ++c) {
        if (cel(c).isEmpty()) continue;
        const int f = cel(c).toInt();
        if (f > voor && f - e > 0) cel(c) = QString::number(f - e);
        voor = f - e;
      }
    }
    // 0 is stored as an empty place.
    cel(k) = a == 0 ? QString() : QString::number(a);
    // Any accepted number disables RadioGroup4; nothing in this file enables it again.
    RadioGroup4->setEnabled(false);
  }
  VerlaatCel();
  celBezig_ = false;
  return true;
}

// Walks cellen_ and skips empty entries. Any value higher than the last filled value before it
// fails the check; for example, 10, empty, 12 fails. The warning is shown once for each identical
// table, so a second "&Ok" on the same table passes.
bool TClubData::ControleerVolgorde() {
  int voor = -1;
  bool goed = true;
  for (const QString& cel : cellen_) {
    if (cel.isEmpty()) continue;  // an empty place closes up on "&Ok"
    const int p = cel.toInt();
    if (voor >= 0 && p > voor) goed = false;
    voor = p;
  }
  if (goed || gewaarschuwd_ == cellen_) return true;
  gewaarschuwd_ = cellen_;
  gebruiker_.Melding(meld::LagerMeerPunten);
  return false;
}

void TClubData::ZetLabel11() {
  int n = 0;
  for (int c = 1; c <= 10; ++c)
    if (!cellen_[static_cast<std::size_t>(c)].isEmpty()) ++n;
  // Counts the filled places and shows 1 when there are none; for example, three filled places
  // give "na plaats 3".
  Label11->setText(QStringLiteral("Aftrek punten na plaats %1").arg(n == 0 ? 1 : n));
}

bool TClubData::eventFilter(QObject* o, QEvent* e) {
  // Enter in the class name box chooses the class and is consumed, so it goes no further.
  if (o == EditKL && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      KlasseKiezen();
      return true;
    }
  }
  if (o == EditSG) {
    if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        CelKlaar();
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        CelAnnuleren();
        return true;
      }
      const QString t = k->text();
      // Only digits are typed into a points cell.
      if (t.size() == 1 && t.at(0).isPrint() && !t.at(0).isDigit()) return true;
    } else if (e->type() == QEvent::FocusOut) {
      // Focus lost to another window or to a popup leaves the edit open. Any other focus loss ends
      // the edit as Enter does, unless an ending is already in progress.
      const auto reden = static_cast<QFocusEvent*>(e)->reason();
      if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason && !celBezig_ &&
          !EditSG->isHidden())
        CelKlaar();
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace kzo
