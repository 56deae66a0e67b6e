/*
 * Builds the "Informatie" dialog: an upper group with the program's name, version, a drawn picture
 * and two contact lines, and a lower group of selectable lines about the open competition. The
 * contact lines and the picture do nothing themselves. A click on them emits Hulp with a help
 * number (HelpContact or Help) for whoever listens. BestandsRegels reads back the lower lines in
 * the order the constructor added them.
 */
#include "ui/dialogs/algemeen/overkzo.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/records/datum.h"

namespace kzo {

namespace {

// The program's picture: a chequered flag with the program's name.
QPixmap Plaatje() {
  // The pixmap is 180 by 64 with a transparent background. The 60 by 40 flag has 6 columns and 4
  // rows, so each cell is 60/6 = 10 by 40/4 = 10 pixels.
  QPixmap pm(180, 64);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF vlag(8, 10, 60, 40);
  const qreal w = vlag.width() / 6, h = vlag.height() / 4;
  p.setPen(Qt::NoPen);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) {
      // An odd (r + c) gives white and an even one dark, so neighbouring cells always differ: cell
      // 0,0 is dark and cell 0,1 is white.
      p.setBrush((r + c) % 2 ? Qt::white : QColor(30, 30, 30));
      p.drawRect(QRectF(vlag.left() + c * w, vlag.top() + r * h, w, h));
    }
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(vlag);
  p.setPen(QPen(QColor(110, 80, 50), 3));
  // The brown pole runs just left of the flag's edge at x = 8 and reaches below it.
  p.drawLine(QPointF(6, 8), QPointF(6, 60));
  QFont f;
  f.setBold(true);
  f.setPixelSize(30);
  p.setFont(f);
  p.setPen(QColor(45, 110, 200));
  // The name fills the 106 pixels right of the flag, up to the pixmap's right edge at 74 + 106 =
  // 180.
  p.drawText(QRectF(74, 8, 106, 48), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KZO"));
  return pm;
}

}  // namespace

// The contact and web lines open the help page on contact: it is installed with the
// program (the package installs no README a user would find).
QLabel* ToverKzo::ContactRegel(const QString& tekst) {
  // The text is HTML-escaped, so markup characters in a translation show literally. The href is
  // never opened; only linkActivated is used.
  auto* l = new QLabel(QStringLiteral("<a href=\"contact\">%1</a>").arg(tekst.toHtmlEscaped()));
  l->setCursor(Qt::PointingHandCursor);
  connect(l, &QLabel::linkActivated, this, [this] { emit Hulp(HelpContact); });
  return l;
}

ToverKzo::ToverKzo(const TCompetitie& comp, int K, int R, QWidget* ouder)
    : TDialoog(T("Informatie"), Help, ouder) {
  auto* boven = new QGroupBox;
  auto* bovenLayout = new QVBoxLayout(boven);
  auto* naam = new QLabel(T("Kzobaan voor Windows"));
  QFont groot = naam->font();
  groot.setBold(true);
  groot.setPointSizeF(groot.pointSizeF() * 1.4);
  naam->setFont(groot);
  bovenLayout->addWidget(naam);
  bovenLayout->addWidget(new QLabel(T("Versie " KZO_VERSIE)));
  bovenLayout->addWidget(new QLabel(T("Standen van motorcross competities, door en voor clubs")));
  bovenLayout->addWidget(ContactRegel(T("Contact: vragen, problemen en wensen")));
  plaatje_ = new QLabel;
  plaatje_->setPixmap(Plaatje());
  plaatje_->setCursor(Qt::PointingHandCursor);
  plaatje_->installEventFilter(this);
  bovenLayout->addWidget(plaatje_);
  bovenLayout->addWidget(ContactRegel(T("Website: nieuws en nieuwe versies")));
  // findChildren searches recursively, so the picture and both contact lines are centred as well
  // as the plain labels.
  for (QLabel* l : boven->findChildren<QLabel*>()) l->setAlignment(Qt::AlignCenter);

  auto* onder = new QGroupBox;
  auto* onderLayout = new QVBoxLayout(onder);
  // This order, top to bottom, is the order BestandsRegels returns.
  const QString teksten[] = {
      T("Bestand : ") + Q(comp.Bestandsnaam),
      T("Aangemaakt op : ") + Q(BestandsDatumTekst(comp.Club.IDnummer, 0, true)),
      T("Laatste bewerkt : ") + Q(BestandsDatumTekst(comp.Club.UpDate, 0, true)),
      T("Aantal klassen : ") + QString::number(K),
      T("Aantal rijders : ") + QString::number(R),
  };
  for (const QString& t : teksten) {
    auto* l = new QLabel(t);
    // The lines can be selected so the file name and dates can be copied.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    regels_.append(l);
    onderLayout->addWidget(l);
  }

  QDialogButtonBox* knoppen = MaakKnoppen(KnopOk);
  knoppen->setCenterButtons(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(boven);
  layout->addWidget(onder);
  layout->addWidget(knoppen);
  setMinimumWidth(360);
}

QStringList ToverKzo::BestandsRegels() const {
  QStringList uit;
  for (const QLabel* l : regels_) uit << l->text();
  return uit;
}

bool ToverKzo::eventFilter(QObject* o, QEvent* e) {
  // Only a release over the picture counts, and returning true keeps the picture from handling it
  // further.
  if (o == plaatje_ && e->type() == QEvent::MouseButtonRelease) {
    emit Hulp(Help);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace kzo
