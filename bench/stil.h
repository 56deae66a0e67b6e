#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <optional>

#include "ui/widgets/gebruiker.h"

namespace kzo {

// Prompts answer "no" and show nothing; nothing should ask during the benchmark.
class TStil final : public IGebruiker {
 public:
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
  int Toon(QDialog&) override { return 0; }
  bool OpenLink(const QUrl&) override { return false; }
};

}  // namespace kzo
