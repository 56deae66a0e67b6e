#pragma once

#include <QStringList>

#include "core/model/competitie.h"
#include "ui/widgets/dialoog.h"

class QLabel;

namespace kzo {

// "Informatie": the program's name and version above, the open competition below.
class ToverKzo : public TDialoog {
  Q_OBJECT

 public:
  static constexpr int Help = 1;
  static constexpr int HelpContact = 2;  // the contact and web lines

  // K classes and R riders, as the main window counts them. The contact lines and the
  // picture ask for their help pages through Hulp.
  ToverKzo(const TCompetitie& comp, int K, int R, QWidget* ouder = nullptr);

  // The lines of the lower group, top to bottom.
  QStringList BestandsRegels() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLabel* ContactRegel(const QString& tekst);

  QLabel* plaatje_ = nullptr;
  QList<QLabel*> regels_;
};

}  // namespace kzo
