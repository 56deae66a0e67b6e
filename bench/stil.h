#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "ui/widgets/gebruiker.h"

namespace kzo {

// Prompts answer "no" and show nothing; nothing should ask during the benchmark. A dialog
// goes to toon when one is set (a benchmark that works its own dialog).
class TStil final : public IGebruiker {
 public:
  std::function<int(QDialog&)> toon;

  void Melding(std::uint32_t) override {}
  Antwoord Vraag(const QString&, Knoppen) override { return Antwoord::Nee; }
  Antwoord VraagMetTitel(const QString&, const QString&, Knoppen, Icoon) override {
    return Antwoord::Nee;
  }
  void Fout(const QString&) override {}
  void Informatie(const QString&) override {}
  std::optional<QString> OpenBestand(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> BewaarBestand(const QString&, const QString&, const QString&,
                                       const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> KiesMap(const QString&, const QString&) override { return std::nullopt; }
  std::optional<QFont> KiesLettertype(const QFont&) override { return std::nullopt; }
  std::optional<QColor> KiesKleur(const QColor&) override { return std::nullopt; }
  void Piep() override {}
  int Toon(QDialog& d) override { return toon ? toon(d) : 0; }
  bool OpenLink(const QUrl&) override { return false; }
};

}  // namespace kzo
